// The small values that scene documents are made of, as both the readers and the preloader understand them.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/files/Json.h"
#include "engine/render/BlendFunc.h"

namespace vellory {

enum class TextHAlignment;
enum class TextVAlignment;

/// Whatever its value, null included.
bool hasMember(const Json& object, std::string_view key);
/// The low eight bits; 255 when absent.
std::uint8_t parseJsonChannel(const Json& number);

// Second generation

/// The object that holds "ObjectData" and the animation.
const Json& contentOf(const Json& document);

/// Cut toward zero to two decimals.
float Json_getFloatRound2(const Json& object, std::string_view key, float fallback = 0);
Vec2 parseJsonPosition(const Json& object);
std::optional<Size> parseJsonSize(const Json& object);
Vec2 parseJsonScale(const Json& object);
Vec2 parseJsonAnchorPoint(const Json& object);
Color3 parseJsonColor(const Json& object);
/// Empty for none.
std::string parseJsonFilePath(const Json& object);
BlendFunc parseJsonBlendFunc(const Json& object);
TextHAlignment parseJsonTextHAlignment(const Json& text);
TextVAlignment parseJsonTextVAlignment(const Json& text);
std::string atlasPathOf(std::string skeletonPath);

// First generation

struct SpriteSheetFiles {
    std::string plist;
    std::string picture;
};

/// None unless every sheet has its picture.
std::vector<SpriteSheetFiles> parseJsonSpriteSheets(const Json& document, const std::string& documentPath);
/// The object that a skeleton's options hold as text; nothing unless it names both files.
std::optional<Json> parseJsonSkeletonSettings(const Json& options);

} // namespace vellory
