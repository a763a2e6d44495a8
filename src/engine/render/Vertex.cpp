/*
 * Builds the corner vertices and colours of quads.
 */
#include "engine/render/Vertex.h"

namespace vellory {

Quad Quad::over(const Rect& area, Color4 color, Vec2 uvTopLeft, Vec2 uvBottomRight)
{
    // Positions grow upwards but v grows downwards, so the bottom corners take the lower edge of
    // the picture: by default the bottom left gets (0, 1).
    return {{{area.minX(), area.minY()}, color, {uvTopLeft.x, uvBottomRight.y}},
            {{area.maxX(), area.minY()}, color, uvBottomRight},
            {{area.minX(), area.maxY()}, color, uvTopLeft},
            {{area.maxX(), area.maxY()}, color, {uvBottomRight.x, uvTopLeft.y}}};
}

Color4 vertexColor(Color3 tint, std::uint8_t opacity, bool premultiplied)
{
    return withAlpha(premultiplied ? modulate(tint, {opacity, opacity, opacity}) : tint, opacity);
}

} // namespace vellory
