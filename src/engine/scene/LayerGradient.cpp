/*
 * Overrides paint to give each corner its own mix of two colours. The start's colour is the node's
 * own, while both alphas are kept apart from the node's opacity, which then fades the two ends
 * together.
 */
#include "engine/scene/LayerGradient.h"

#include <cmath>

namespace vellory {

namespace {

Color4 mix(Color4 from, Color4 to, float share)
{
    // The cast truncates, so adding 0.5 rounds to the nearest: halfway from 0 to 255 is 127.5,
    // which becomes 128.
    const auto channel = [share](float a, float b) { return static_cast<std::uint8_t>(std::lerp(a, b, share) + 0.5f); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

} // namespace

LayerGradient* LayerGradient::create(Color4 start, Color4 end, Vec2 direction)
{
    auto* layer = makeInitialised<LayerGradient>();
    layer->setColor(start.rgb());
    layer->m_startOpacity = start.a;
    layer->m_end = end;
    layer->m_direction = direction;
    return layer;
}

Color4 LayerGradient::getStartColor() const
{
    return withAlpha(getColor(), m_startOpacity);
}

// The corner that lies furthest along the direction has the end colour, and the opposite one the start colour.
void LayerGradient::paint(Quad& quad) const
{
    const Color4 start = vertexColor(getDisplayedColor(), modulate(m_startOpacity, getDisplayedOpacity()));
    const Color4 end = vertexColor(m_end.rgb(), modulate(m_end.a, getDisplayedOpacity()));
    // Dividing by this keeps the share between 0 and 1. For (0, -1) the top corners get 0 and the
    // bottom ones 1; for (1, 1) the other two corners get 0.5. A zero direction paints the start
    // colour everywhere.
    const float reach = std::abs(m_direction.x) + std::abs(m_direction.y);
    const auto colorAt = [&](Vec2 corner) {
        return reach > 0 ? mix(start, end, 0.5f + glm::dot(corner - Anchor::kCenter, m_direction) / reach) : start;
    };
    quad.bottomLeft.color = colorAt(Anchor::kBottomLeft);
    quad.bottomRight.color = colorAt(Anchor::kBottomRight);
    quad.topLeft.color = colorAt(Anchor::kTopLeft);
    quad.topRight.color = colorAt(Anchor::kTopRight);
}

} // namespace vellory
