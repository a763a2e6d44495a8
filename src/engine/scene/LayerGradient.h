// A layer whose colour runs from a start to an end along a direction.
#pragma once

#include "engine/scene/LayerColor.h"

namespace vellory {

class LayerGradient : public LayerColor {
public:
    /// Of the window's size; by default from the top down.
    static LayerGradient* create(Color4 start, Color4 end, Vec2 direction = {0, -1});

    /// The start's red, green and blue are the node's colour.
    Color4 getStartColor() const;
    Color4 getEndColor() const { return m_end; }
    Vec2 getVector() const { return m_direction; }

protected:
    void paint(Quad& quad) const override;

private:
    std::uint8_t m_startOpacity = 255;
    Color4 m_end;
    Vec2 m_direction{0, -1};
};

} // namespace vellory
