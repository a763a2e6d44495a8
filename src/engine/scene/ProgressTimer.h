// A bar: a picture of which only a percentage shows.
#pragma once

#include "engine/scene/Sprite.h"

namespace vellory {

class ProgressTimer : public Sprite {
public:
    enum class Direction { LeftToRight, BottomToTop };

    /// An empty bar with the picture of `source`, anchored at its centre. Null without a source.
    static ProgressTimer* create(const Sprite* source, Direction direction);

    /// Clamped to 0..100.
    void setPercentage(float percentage);
    float getPercentage() const { return m_percentage; }

    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    Direction m_direction = Direction::LeftToRight;
    float m_percentage = 0;
};

} // namespace vellory
