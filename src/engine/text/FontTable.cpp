/*
 * Turns a requested name into a face choice and opens it at the wanted size. Both public lookups
 * go through find and differ only in the face taken when the name is neither a file nor in the
 * table: the name itself, or the table's default.
 */
#include "engine/text/FontTable.h"

#include "engine/files/FileUtils.h"
#include "engine/files/Plist.h"
#include "engine/text/TrueTypeFont.h"

#include <map>

namespace vellory {

namespace {

constexpr const char* kTableFile = "fonts/fonts.plist";

// Kept by full path, so that another pack brings its own table.
const Value& table()
{
    static std::map<std::string, Value> tables;
    const std::string path = FileUtils::fullPathFor(kTableFile);
    const auto [entry, isNew] = tables.try_emplace(path);
    // A table that cannot be read is stored as an empty map, so it is not tried again for that
    // path.
    if (isNew)
        entry->second = Plist::read(kTableFile).value_or(ValueMap());
    return entry->second;
}

FaceChoice faceFrom(const Value& entry)
{
    return {entry["file"].asString(), entry["scale"].isNull() ? 1 : entry["scale"].asFloat()};
}

std::shared_ptr<const Font> find(const std::string& name, float size, const FaceChoice& otherwise)
{
    const Value& fonts = table();
    const Value& standIn = fonts["faces"][name];
    const FaceChoice face = FileUtils::fileExists(name) ? FaceChoice{name}
                            : standIn.isNull()          ? otherwise
                                                        : faceFrom(standIn);
    // The table's fallback face goes along with the chosen one, whichever way that was found.
    return TrueTypeFont::open(face, faceFrom(fonts["fallback"]), size);
}

} // namespace

std::shared_ptr<const Font> FontTable::findTrueTypeFont(const std::string& file, float size)
{
    return find(file, size, {file});
}

std::shared_ptr<const Font> FontTable::findSystemFont(const std::string& name, float size)
{
    return find(name, size, faceFrom(table()["default"]));
}

} // namespace vellory
