/*
 * Keeps one scale for both axes and one visible rectangle, and derives the other mappings from
 * these and the two sizes. Setting a design resolution computes both, while a window resize
 * changes the scale alone. Input conversion and the render target both go through getViewport, so
 * touches land where things are drawn.
 */
#include "engine/app/View.h"

#include "engine/render/Renderer.h"

#include <cmath>

namespace vellory {

namespace {

PixelRect snapToPixels(const Rect& rect)
{
    const auto snap = [](float pixels) { return static_cast<int>(std::lround(pixels)); };
    return {snap(rect.minX()), snap(rect.minY()), snap(rect.size.width), snap(rect.size.height)};
}

Rect centered(Size inner, Size outer)
{
    return {outer.center() - inner.center(), inner};
}

} // namespace

void View::reset(const Size& frameSize)
{
    m_frameSize = frameSize;
    setDesignResolution(frameSize);
}

void View::setDesignResolution(const Size& designSize)
{
    m_designSize = designSize;
    const Vec2 scales = m_frameSize.toVec2() / designSize.toVec2();
    m_scale = std::max(scales.x, scales.y);
    // A 1000x2000 frame and a 500x800 design give scales 2 and 2.5. At 2.5 the height fits exactly
    // and 400 of the 500 units of width stay visible.
    const Size visible = scales.x >= scales.y ? Size{designSize.width, m_frameSize.height / m_scale}
                                              : Size{m_frameSize.width / m_scale, designSize.height};
    m_visibleRect = centered(visible, designSize);
}

void View::resizeFrame(const Size& frameSize)
{
    // A side of zero would make the scale zero, and frameToWorld divides by it.
    if (frameSize == m_frameSize || frameSize.width < 1 || frameSize.height < 1)
        return;
    m_frameSize = frameSize;
    // The smaller ratio keeps the whole visible rectangle in the frame: 400x800 units in 1000x1600
    // pixels get scale 2 and side bars of 100 pixels.
    m_scale = std::min(frameSize.width / m_visibleRect.size.width, frameSize.height / m_visibleRect.size.height);
}

Rect View::getViewport() const
{
    return centered(m_designSize * m_scale, m_frameSize);
}

Vec2 View::frameToWorld(Vec2 pixel) const
{
    return (Vec2(pixel.x, m_frameSize.height - pixel.y) - getViewport().origin) / m_scale;
}

Vec2 View::worldToFrame(Vec2 world) const
{
    const Vec2 pixel = getViewport().origin + world * m_scale;
    return {pixel.x, m_frameSize.height - pixel.y};
}

RenderTarget View::getRenderTarget() const
{
    return {.extent = snapToPixels({{}, m_frameSize}),
            .clip = snapToPixels(centered(m_visibleRect.size * m_scale, m_frameSize)),
            .worldSize = m_designSize,
            .viewport = snapToPixels(getViewport())};
}

} // namespace vellory
