/*
 * Draws each tile with its own sheet and blend function, and recolours its quad on each draw, so a
 * change of the layer's colour or opacity needs no other update.
 */
#include "engine/scene/TileLayer.h"

#include "engine/render/Renderer.h"

namespace vellory {

void TileLayer::draw(Renderer& renderer, const Mat4& transform)
{
    for (Tile& tile : m_tiles) {
        const bool premultiplied = tile.sheet->hasPremultipliedAlpha();
        tile.quad.setColor(vertexColor(getDisplayedColor(), getDisplayedOpacity(), premultiplied));
        const BlendFunc blend = premultiplied ? kBlendPremultiplied : kBlendStraight;
        renderer.drawQuad({tile.sheet, blend, getProgramState()}, tile.quad, transform);
    }
}

} // namespace vellory
