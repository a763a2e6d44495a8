/*
 * Turns the XML of a tile map into a map node with its layers. create() loads the text and hands
 * it to a reader that lives for that one call and takes the map's measures first, then the child
 * elements in file order. A layer looks its cells up in the tile sets read so far, so a set has to
 * stand before the layers that use it. The first failure ends the reading, and the half-built map
 * is dropped.
 */
#include "engine/scene/TileMap.h"

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/TileLayer.h"

#include <tinyxml2.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vellory {

namespace {

using tinyxml2::XMLElement;

// The top bits of a cell say how its tile is mirrored.
constexpr std::uint32_t kFlippedX = 1u << 31;
constexpr std::uint32_t kFlippedY = 1u << 30;
constexpr std::uint32_t kTransposed = 1u << 29;
// All the bits below the three flags. Masking a cell with it leaves the tile's number, and 0 is an
// empty cell.
constexpr std::uint32_t kTileBits = kTransposed - 1;

struct TileSet {
    std::uint32_t firstId = 1;
    RefPtr<Texture> sheet;
    Size tileSize;
    float margin = 0;
    float spacing = 0;

    /// Nothing when the sheet has no such tile.
    std::optional<Quad> makeQuad(std::uint32_t cell, Vec2 corner) const
    {
        const Vec2 sheetSize = sheet->getContentSize().toVec2();
        const Vec2 pitch = tileSize.toVec2() + spacing;
        // The last column and row have no gap after them, so one spacing is added back before
        // dividing. A sheet 68 wide with margin 1, spacing 2 and tiles of 32 has (68 - 2 + 2) / 34
        // = 2 columns.
        const Vec2 room = (sheetSize - 2 * margin + spacing) / pitch;
        const auto columns = static_cast<int>(room.x);
        // placeTile() picks a set whose first id is not above the tile's, so the unsigned
        // difference does not wrap.
        const auto index = static_cast<int>((cell & kTileBits) - firstId);
        if (columns < 1 || index / columns >= static_cast<int>(room.y))
            return std::nullopt;

        const Vec2 topLeft = margin + Vec2(index % columns, index / columns) * pitch;
        Quad quad = Quad::over({corner, tileSize}, {}, topLeft / sheetSize, (topLeft + tileSize.toVec2()) / sheetSize);
        // Swapping these two corners mirrors the tile across the diagonal from top left to bottom
        // right. It has to come before the flips: transposed and then flipped in x is a quarter
        // turn clockwise, while the other order turns it counter-clockwise.
        if (cell & kTransposed)
            std::swap(quad.bottomLeft.uv, quad.topRight.uv);
        if (cell & kFlippedX) {
            std::swap(quad.bottomLeft.uv, quad.bottomRight.uv);
            std::swap(quad.topLeft.uv, quad.topRight.uv);
        }
        if (cell & kFlippedY) {
            std::swap(quad.bottomLeft.uv, quad.topLeft.uv);
            std::swap(quad.bottomRight.uv, quad.topRight.uv);
        }
        return quad;
    }
};

std::string_view textOf(const char* text)
{
    // A string_view must not be built from null, which tinyxml2 gives for a missing attribute or
    // text.
    return text ? text : "";
}

Size tileSizeOf(const XMLElement& element)
{
    return {static_cast<float>(element.IntAttribute("tilewidth")),
            static_cast<float>(element.IntAttribute("tileheight"))};
}

/// The cells up to the first thing that is not one.
std::vector<std::uint32_t> readCells(std::string_view text)
{
    std::vector<std::uint32_t> cells;
    for (std::size_t at = 0; (at = text.find_first_not_of(", \t\r\n", at)) != std::string_view::npos;) {
        std::uint32_t cell = 0;
        // Stops at the first character that is no digit, and the search above goes on from there.
        // A number too big for 32 bits is an error too, which leaves the list short, so
        // readLayer() refuses the layer.
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), cell);
        if (error != std::errc())
            break;
        cells.push_back(cell);
        at = end - text.data();
    }
    return cells;
}

class MapReader {
public:
    MapReader(const std::string& file, TileMap& map) : m_file(file), m_map(map) {}

    bool read(std::string_view text)
    {
        tinyxml2::XMLDocument document;
        document.Parse(text.data(), text.size());
        const XMLElement* root = document.Error() ? nullptr : document.FirstChildElement("map");
        if (!root || !root->Attribute("orientation", "orthogonal"))
            return fail("it is no orthogonal tile map");
        m_columns = root->IntAttribute("width");
        m_rows = root->IntAttribute("height");
        m_cellSize = tileSizeOf(*root);
        if (m_columns < 1 || m_rows < 1 || m_cellSize.width < 1 || m_cellSize.height < 1)
            return fail("it has no size");
        m_map.setContentSize({m_columns * m_cellSize.width, m_rows * m_cellSize.height});

        for (const XMLElement* child = root->FirstChildElement(); child; child = child->NextSiblingElement()) {
            const std::string_view kind = child->Name();
            if ((kind == "tileset" && !readTileSet(*child)) || (kind == "layer" && !readLayer(*child)))
                return false;
        }
        return true;
    }

private:
    bool fail(std::string_view reason) const
    {
        Log::error("tile maps", "cannot read {}: {}", m_file, reason);
        return false;
    }

    bool readTileSet(const XMLElement& element)
    {
        const XMLElement* image = element.FirstChildElement("image");
        TileSet set{element.UnsignedAttribute("firstgid", 1), nullptr, tileSizeOf(element),
                    static_cast<float>(element.IntAttribute("margin")),
                    static_cast<float>(element.IntAttribute("spacing"))};
        if (!image || !image->Attribute("source") || set.tileSize.width < 1 || set.tileSize.height < 1 ||
            set.margin < 0 || set.margin > Image::kMaxSide || set.spacing < 0)
            return fail("a tile set lacks its picture or its measures");
        // Without a slash rfind() gives npos, and npos + 1 wraps to 0, so the folder is empty.
        const std::string folder = m_file.substr(0, m_file.rfind('/') + 1);
        set.sheet = TextureCache::getInstance().load(folder + image->Attribute("source"));
        m_tileSets.push_back(set);
        return set.sheet;
    }

    bool readLayer(const XMLElement& element)
    {
        const XMLElement* data = element.FirstChildElement("data");
        if (!data || !data->Attribute("encoding", "csv"))
            return fail("a layer is not stored as comma-separated values");
        const std::vector<std::uint32_t> cells = readCells(textOf(data->GetText()));
        // One side is widened first so that the product is not worked out in int.
        if (cells.size() != static_cast<std::size_t>(m_columns) * m_rows)
            return fail("a layer does not fill the map");

        const auto layer = makeRef<TileLayer>();
        layer->setName(std::string(textOf(element.Attribute("name"))));
        layer->setContentSize(m_map.getContentSize());
        layer->setVisible(element.BoolAttribute("visible", true));
        layer->setOpacity(std::lround(std::clamp(element.FloatAttribute("opacity", 1), 0.0f, 1.0f) * kOpaque));
        for (int i = 0; i < std::ssize(cells); ++i) {
            // The file lists its rows from the top, while y grows upwards here. In a map of 10 by
            // 5 cells of 16, cell 12 is in column 2 of row 1 and lands at (2, 5 - 1 - 1) * 16 =
            // (32, 48).
            const Vec2 corner = Vec2(i % m_columns, m_rows - 1 - i / m_columns) * m_cellSize.toVec2();
            if ((cells[i] & kTileBits) != 0 && !placeTile(*layer, cells[i], corner))
                return fail("a layer names a tile that no tile set has");
        }
        m_map.addChild(layer);
        return true;
    }

    bool placeTile(TileLayer& layer, std::uint32_t cell, Vec2 corner) const
    {
        // Searching from the back finds the last set that starts at or before the tile, which
        // relies on the sets being in order of their first ids. With sets that start at 1 and 101,
        // tile 100 belongs to the first, and tile 150 has index 49 in the second.
        const auto set = std::find_if(m_tileSets.rbegin(), m_tileSets.rend(),
                                      [&](const TileSet& each) { return each.firstId <= (cell & kTileBits); });
        const std::optional<Quad> quad = set == m_tileSets.rend() ? std::nullopt : set->makeQuad(cell, corner);
        if (quad)
            layer.addTile(*set->sheet, *quad);
        return quad.has_value();
    }

    const std::string& m_file;
    TileMap& m_map;
    int m_columns = 0;
    int m_rows = 0;
    Size m_cellSize;
    std::vector<TileSet> m_tileSets;
};

} // namespace

TileMap* TileMap::create(const std::string& file)
{
    const std::optional<std::string> text = FileUtils::read(file);
    const auto map = makeRef<TileMap>();
    return text && MapReader(file, *map).read(*text) ? autorelease(map) : nullptr;
}

} // namespace vellory
