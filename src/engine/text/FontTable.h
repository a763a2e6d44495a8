// Finds fonts by the names that the game asks for: a real file first, else the pack's stand-in for that name.
#pragma once

#include "engine/text/Font.h"

#include <memory>
#include <string>

namespace vellory {

class FontTable {
public:
    /// Null, after one log line, when there is neither a file nor a stand-in of that name.
    static std::shared_ptr<const Font> findTrueTypeFont(const std::string& file, float size);
    /// An unknown name gives the default face; null only when the pack has none.
    static std::shared_ptr<const Font> findSystemFont(const std::string& name, float size);
};

} // namespace vellory
