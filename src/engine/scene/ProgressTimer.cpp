/*
 * Draws the part of a sprite's picture that the percentage uncovers, growing from the left or the
 * bottom edge. The percentage is read at each draw, so setting it rebuilds nothing.
 */
#include "engine/scene/ProgressTimer.h"

#include "engine/render/Renderer.h"

#include <algorithm>

namespace vellory {

namespace {
constexpr float kFull = 100;
}

ProgressTimer* ProgressTimer::create(const Sprite* source, Direction direction)
{
    const auto bar = makeRef<ProgressTimer>();
    if (!source ||
        !bar->initWithTexture(source->getTexture(), source->getTextureRect(), source->isTextureRectRotated()))
        return nullptr;
    bar->m_direction = direction;
    return autorelease(bar);
}

void ProgressTimer::setPercentage(float percentage)
{
    m_percentage = std::clamp(percentage, 0.0f, kFull);
}

void ProgressTimer::draw(Renderer& renderer, const Mat4& transform)
{
    if (m_percentage == 0 || getDisplayedOpacity() == 0)
        return;
    const float share = m_percentage / kFull;
    const Vec2 shown = m_direction == Direction::LeftToRight ? Vec2(share, 1) : Vec2(1, share);
    const Rect picture = getPictureArea();
    // The same fraction cuts both the area and the texture, so the picture is cropped, not
    // squeezed: 25 percent from the left gives `shown` (0.25, 1).
    renderer.drawQuad(getMaterial(), makeQuad(Rect::spanning(picture.origin, picture.at(shown)), {0, 0}, shown),
                      transform);
}

} // namespace vellory
