// The kinds of node that a scene document can hold, and what each generation of document calls them.
#pragma once

namespace vellory {

class Json;

enum class JsonNodeType {
    Skipped = 0,
    Layer = 1,
    Sprite = 2,
    Button = 3,
    Text = 4,
    Skeleton = 5,
    BitmapLabel = 6,
    ScrollView = 7,
    ListView = 8,
    PageView = 9,
    ImageView = 10,
    Particle = 11,
    NestedDocument = 12,
    TileMap = 13,
};

/// By the object's "classname".
JsonNodeType jsonNodeType1x(const Json& object);
/// By the object's "ctype".
JsonNodeType jsonNodeType2x(const Json& object);

} // namespace vellory
