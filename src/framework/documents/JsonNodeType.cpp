/*
 * Turns the type name of a node in a scene document into a JsonNodeType, through one table for
 * each generation of document. Both public functions read their own member and share one lookup.
 */
#include "framework/documents/JsonNodeType.h"

#include "engine/files/Json.h"

#include <algorithm>
#include <span>

namespace vellory {
namespace {

struct TypeName {
    std::string_view name;
    JsonNodeType type;
};

// An "ImageView" counts as a Sprite here, while the second generation's "ImageViewObjectData" has
// a type of its own.
constexpr TypeName kFirstGeneration[] = {
    {"Panel", JsonNodeType::Layer},           {"ImageView", JsonNodeType::Sprite},
    {"Button", JsonNodeType::Button},         {"Label", JsonNodeType::Text},
    {"QVSpineView", JsonNodeType::Skeleton},  {"LabelBMFont", JsonNodeType::BitmapLabel},
    {"ScrollView", JsonNodeType::ScrollView}, {"ListView", JsonNodeType::ListView},
    {"PageView", JsonNodeType::PageView},
};

// Several names may share a type: panels, layers and single nodes all become Layer.
constexpr TypeName kSecondGeneration[] = {
    {"PanelObjectData", JsonNodeType::Layer},
    {"LayerObjectData", JsonNodeType::Layer},
    {"SingleNodeObjectData", JsonNodeType::Layer},
    {"SpriteObjectData", JsonNodeType::Sprite},
    {"QVSpriteObjectData", JsonNodeType::Sprite},
    {"ButtonObjectData", JsonNodeType::Button},
    {"TextObjectData", JsonNodeType::Text},
    {"QVSpineObjectData", JsonNodeType::Skeleton},
    {"TextBMFontObjectData", JsonNodeType::BitmapLabel},
    {"ScrollViewObjectData", JsonNodeType::ScrollView},
    {"ListViewObjectData", JsonNodeType::ListView},
    {"PageViewObjectData", JsonNodeType::PageView},
    {"ImageViewObjectData", JsonNodeType::ImageView},
    {"ParticleObjectData", JsonNodeType::Particle},
    {"ProjectNodeObjectData", JsonNodeType::NestedDocument},
    {"GameMapObjectData", JsonNodeType::TileMap},
};

// Names must match exactly, case included. One that is not in the table gives Skipped rather than
// an error, so a caller can still go on to the node's children, as the preloader does.
JsonNodeType lookUp(std::span<const TypeName> table, std::string_view name)
{
    const auto found = std::ranges::find(table, name, &TypeName::name);
    return found == table.end() ? JsonNodeType::Skipped : found->type;
}

} // namespace

JsonNodeType jsonNodeType1x(const Json& object)
{
    return lookUp(kFirstGeneration, object["classname"].asString());
}

JsonNodeType jsonNodeType2x(const Json& object)
{
    return lookUp(kSecondGeneration, object["ctype"].asString());
}

} // namespace vellory
