// Lists what a document or a skeleton needs, without building anything.
#include "framework/documents/PreloadInfo.h"

#include "engine/files/FileUtils.h"
#include "framework/documents/JsonValues.h"
#include "framework/documents/RQLayerJson.h"
#include "framework/utils/Files.h"
#include "framework/utils/Strings.h"

namespace vellory {
namespace {

using Resources = PreloadJsonResourceInfo;

// Every picture goes through here, whatever names it. The set keeps a path once, however many
// nodes use it.
void addPicture(Resources& resources, const std::string& path)
{
    if (!path.empty() && FileUtils::fileExists(path))
        resources.pictures.insert(path);
}

void addPictures(Resources& resources, const Json& object, std::initializer_list<std::string_view> keys)
{
    for (const std::string_view key : keys)
        addPicture(resources, parseJsonFilePath(object[key]));
}

// The font's picture is taken to lie beside it under the same name: "fonts/score.fnt" leads to
// "fonts/score.png". The font file itself is not opened, so a picture of another name is not
// found.
void addFontPicture(Resources& resources, const Json& fontFile)
{
    std::string path = parseJsonFilePath(fontFile);
    Strings::replace(path, ".fnt", ".png");
    addPicture(resources, path);
}

// In an atlas, the line after an empty one names a page.
void addAtlasPages(Resources& resources, const std::string& atlasPath)
{
    // An atlas that cannot be read counts as empty text and adds no pages.
    std::vector<std::string> lines = Strings::fields(FileUtils::read(atlasPath).value_or(""), '\n');
    bool followsEmptyLine = false;
    // What follows the last line break is left out. Adding to i, rather than subtracting from the
    // size, keeps the bound right for an empty list too. The text "\nhero.png\nsize: 64,64\n"
    // gives one page, hero.png.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        std::string& line = lines[i];
        // Without this, a blank line ending in a carriage return would not count as empty, and a
        // page name would keep the character and match no file.
        if (line.ends_with('\r'))
            line.pop_back();
        // Page names are relative to the folder of the atlas.
        if (followsEmptyLine && !line.empty())
            addPicture(resources, Files::getFilePath(atlasPath) + line);
        followsEmptyLine = line.empty();
    }
}

void addSkeleton(Resources& resources, const std::string& jsonPath, const std::string& atlasPath)
{
    // emplace reports whether the JSON path is new, so the atlas is read only once for a skeleton
    // used many times. If the same JSON path comes with another atlas, the first one stays.
    if (!jsonPath.empty() && resources.skeletons.emplace(jsonPath, atlasPath).second)
        addAtlasPages(resources, atlasPath);
}

// Collects what one node names, then does the same for its children, depth first.
void scanNode2x(Resources& resources, const Json& node)
{
    const JsonNodeType type = jsonNodeType2x(node);
    const bool mayBeUnseen = type == JsonNodeType::Sprite || type == JsonNodeType::Skeleton;
    // Returning here leaves out the children as well. The two flags are looked at only for sprites
    // and skeletons; on other types they change nothing.
    if (mayBeUnseen && (node["EditorOnly"].asBool() || node["LayoutOnly"].asBool()))
        return;

    switch (type) {
    case JsonNodeType::Layer:
    case JsonNodeType::Sprite:
    case JsonNodeType::ImageView: addPictures(resources, node, {"FileData"}); break;
    case JsonNodeType::Button:
        addPictures(resources, node, {"NormalFileData", "PressedFileData", "DisabledFileData"});
        break;
    case JsonNodeType::BitmapLabel: addFontPicture(resources, node["LabelBMFontFile_CNB"]); break;
    case JsonNodeType::Skeleton: {
        const std::string file = parseJsonFilePath(node["JsonFile"]);
        addSkeleton(resources, file, atlasPathOf(file));
        break;
    }
    // A nested document is only noted by its path. Its own needs are not listed here, so they take
    // a further call to ofDocument.
    case JsonNodeType::NestedDocument:
        if (const std::string file = parseJsonFilePath(node["FileData"]); !file.empty())
            resources.nestedDocuments.insert(file);
        break;
    // Types without files of their own, and unknown ones, still have their children scanned below.
    default: break;
    }
    for (const Json& child : node["Children"])
        scanNode2x(resources, child);
}

void scanDocument2x(Resources& resources, const Json& document)
{
    const Json& content = contentOf(document);
    scanNode2x(resources, content["ObjectData"]);
    // An animation can swap a node's picture, so the keys that do this are searched for pictures
    // that no node names.
    for (const Json& timeline : content["Animation"]["Timelines"])
        if (timeline["Property"].asString() == "FileData")
            for (const Json& frame : timeline["Frames"])
                addPictures(resources, frame, {"TextureFile"});
}

// `usesSheets` holds for the whole tree: the pictures then come from the document's sheets, and
// those named by single nodes are not listed. Skeletons are listed either way, since their files
// are named in their own settings.
void scanNode1x(Resources& resources, const Json& node, bool usesSheets)
{
    const JsonNodeType type = jsonNodeType1x(node);
    const Json& options = node["options"];
    if (type == JsonNodeType::Skeleton) {
        if (const std::optional<Json> settings = parseJsonSkeletonSettings(options))
            addSkeleton(resources, (*settings)["JsonFile"].asString(), (*settings)["AtlasFile"].asString());
    } else if (!usesSheets) {
        if (type == JsonNodeType::Sprite)
            addPictures(resources, options, {"fileNameData"});
        else if (type == JsonNodeType::Button)
            addPictures(resources, options, {"normalData", "pressedData", "disabledData"});
        else if (type == JsonNodeType::BitmapLabel)
            addFontPicture(resources, options["fileNameData"]);
    }
    for (const Json& child : node["children"])
        scanNode1x(resources, child, usesSheets);
}

void scanDocument1x(Resources& resources, const Json& document, const std::string& path)
{
    // An empty result, whether from a document without sheets or from lists that do not pair up,
    // makes the nodes' own pictures count.
    const std::vector<SpriteSheetFiles> sheets = parseJsonSpriteSheets(document, path);
    for (const SpriteSheetFiles& sheet : sheets)
        addPicture(resources, sheet.picture);
    scanNode1x(resources, document["widgetTree"], !sheets.empty());
}

} // namespace

PreloadJsonResourceInfo PreloadJsonResourceInfo::ofDocument(const std::string& path)
{
    Resources resources;
    if (const std::optional<Json> document = RQLayerJson::readJsonFromFile(path)) {
        // The generation decides which member names are read, so it has to be known before the
        // scan.
        if (RQLayerJson::isJson1x(*document))
            scanDocument1x(resources, *document, path);
        else
            scanDocument2x(resources, *document);
    }
    return resources;
}

PreloadJsonResourceInfo PreloadJsonResourceInfo::ofSkeleton(const std::string& jsonPath, const std::string& atlasPath)
{
    Resources resources;
    // An empty JSON path leaves the lists empty.
    addSkeleton(resources, jsonPath, atlasPath);
    return resources;
}

PreloadJsonResourceInfo PreloadJsonResourceInfo::ofPictures(const std::vector<std::string>& paths)
{
    Resources resources;
    for (const std::string& path : paths)
        addPicture(resources, path);
    return resources;
}

} // namespace vellory
