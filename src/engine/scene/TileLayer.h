// One layer of a tile map: many small quads and no nodes of their own.
#pragma once

#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

namespace vellory {

class TileLayer : public Node {
public:
    void addTile(Texture& sheet, const Quad& quad) { m_tiles.push_back({&sheet, quad}); }

    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    struct Tile {
        RefPtr<Texture> sheet;
        Quad quad;
    };

    std::vector<Tile> m_tiles;
};

} // namespace vellory
