// A map of tiles on a square grid, read from a TMX file; each tile layer is a child node of that name.
#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace vellory {

class TileMap : public Node {
public:
    /// Null, with a log line, when the map or one of its pictures is missing or malformed.
    static TileMap* create(const std::string& file);
};

} // namespace vellory
