/*
 * Reads the small values of scene documents out of Json objects, putting a default in place of
 * what is absent. Positions, sizes, scales and anchor points all go through the same rounding to
 * two decimals, so that they agree with one another.
 */
#include "framework/documents/JsonValues.h"

#include "engine/core/Numbers.h"
#include "engine/text/Label.h"
#include "framework/utils/Files.h"
#include "framework/utils/Strings.h"

#include <cmath>
#include <limits>

namespace vellory {

// Tells by the key of the item found, not by its value, so a member set to null still counts.
bool hasMember(const Json& object, std::string_view key)
{
    return !object[key].getKey().empty();
}

std::uint8_t parseJsonChannel(const Json& number)
{
    // The cast wraps instead of clamping: 300 becomes 44.
    return static_cast<std::uint8_t>(number.asInt(255));
}

const Json& contentOf(const Json& document)
{
    return document["Content"]["Content"];
}

float Json_getFloatRound2(const Json& object, std::string_view key, float fallback)
{
    // As a float, 1.05 is a hair less than that, and must not be cut to 1.04.
    constexpr double kHair = 1.0 + std::numeric_limits<float>::epsilon() / 2.0;
    // The product is a double, so the tiny factor is not lost: 1.05 comes to just over 105, is cut
    // to 105 and gives 1.05, while 1.239 still gives 1.23.
    return narrowToFloat(std::trunc(object[key].asFloat(fallback) * kHair * 100) / 100);
}

Vec2 parseJsonPosition(const Json& object)
{
    return {Json_getFloatRound2(object, "X"), Json_getFloatRound2(object, "Y")};
}

std::optional<Size> parseJsonSize(const Json& object)
{
    // A missing size is kept apart from a size of zero, which a present object without "X" and "Y"
    // would give.
    if (object.isNull())
        return std::nullopt;
    const Vec2 extent = parseJsonPosition(object);
    return Size{extent.x, extent.y};
}

Vec2 parseJsonScale(const Json& object)
{
    return {Json_getFloatRound2(object, "ScaleX", 1), Json_getFloatRound2(object, "ScaleY", 1)};
}

Vec2 parseJsonAnchorPoint(const Json& object)
{
    // Anchor points use the same member names as scales, but an absent one is 0 here and 1 there.
    return {Json_getFloatRound2(object, "ScaleX"), Json_getFloatRound2(object, "ScaleY")};
}

Color3 parseJsonColor(const Json& object)
{
    return {parseJsonChannel(object["R"]), parseJsonChannel(object["G"]), parseJsonChannel(object["B"])};
}

std::string parseJsonFilePath(const Json& object)
{
    return object["Path"].asString();
}

BlendFunc parseJsonBlendFunc(const Json& object)
{
    // Each half falls back on its own, so an object with only "Src" keeps the premultiplied
    // destination.
    return BlendFunc::fromCodes(object["Src"].asInt(static_cast<int>(kBlendPremultiplied.source)),
                                object["Dst"].asInt(static_cast<int>(kBlendPremultiplied.destination)));
}

TextHAlignment parseJsonTextHAlignment(const Json& text)
{
    // Left is what the absence of a string means; any string but "HT_Center" gives Right.
    if (!text.isString())
        return TextHAlignment::Left;
    return text.asString() == "HT_Center" ? TextHAlignment::Center : TextHAlignment::Right;
}

TextVAlignment parseJsonTextVAlignment(const Json& text)
{
    if (!text.isString())
        return TextVAlignment::Top;
    return text.asString() == "VT_Center" ? TextVAlignment::Center : TextVAlignment::Bottom;
}

std::string atlasPathOf(std::string skeletonPath)
{
    Strings::replace(skeletonPath, ".json", ".atlas");
    return skeletonPath;
}

std::vector<SpriteSheetFiles> parseJsonSpriteSheets(const Json& document, const std::string& documentPath)
{
    const Json& plists = document["textures"];
    const Json& pictures = document["texturesPng"];
    // The two lists are paired by position, so lists of unequal length cannot be matched up. The
    // preloader then takes the document as one without sheets.
    if (plists.size() != pictures.size())
        return {};

    const std::string folder = Files::getFilePath(documentPath);
    std::vector<SpriteSheetFiles> sheets;
    for (std::size_t i = 0; i < plists.size(); ++i)
        sheets.push_back({folder + plists.at(i).asString(), folder + pictures.at(i).asString()});
    return sheets;
}

std::optional<Json> parseJsonSkeletonSettings(const Json& options)
{
    std::optional<Json> settings = Json::parse(options["customProperty"].asString());
    // The parse result is tested first, because the members may only be looked up once there is an
    // object.
    if (!settings || !(*settings)["JsonFile"].isString() || !(*settings)["AtlasFile"].isString())
        return std::nullopt;
    return settings;
}

} // namespace vellory
