// How design units map onto the window's pixels.
#pragma once

#include "engine/core/Geometry.h"

namespace vellory {

struct RenderTarget;

class View {
public:
    /// Starts afresh on a frame of that many pixels, one design unit to a pixel.
    void reset(const Size& frameSize);
    /// The design area fills the frame and is cropped on one axis.
    void setDesignResolution(const Size& designSize);
    /// The window changed size. Screens are laid out once, so the visible rectangle stays, fitted between black bars.
    void resizeFrame(const Size& frameSize);

    const Size& getFrameSize() const { return m_frameSize; }
    const Size& getDesignSize() const { return m_designSize; }
    const Rect& getVisibleRect() const { return m_visibleRect; }
    /// Where the whole design area lies in the frame, in pixels from the bottom left; it may overhang.
    Rect getViewport() const;
    /// Pixels per design unit.
    float getScaleX() const { return m_scale; }
    float getScaleY() const { return m_scale; }

    /// From pixels counted from the frame's top left, as input devices do, to a world point; and back.
    Vec2 frameToWorld(Vec2 pixel) const;
    Vec2 worldToFrame(Vec2 world) const;
    /// The same from a share of the frame's width and height.
    Vec2 fractionToWorld(Vec2 fraction) const { return frameToWorld(fraction * m_frameSize.toVec2()); }
    RenderTarget getRenderTarget() const;

private:
    Size m_frameSize{1, 1};
    Size m_designSize{1, 1};
    Rect m_visibleRect{0, 0, 1, 1};
    float m_scale = 1;
};

} // namespace vellory
