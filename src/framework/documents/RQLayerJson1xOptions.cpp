// What the options of each node type of a first-generation document do.
#include "engine/text/Label.h"
#include "framework/documents/JsonValues.h"
#include "framework/documents/RQLayerJson1x.h"
#include "framework/skeleton/RQSkeletonAnimation.h"
#include "framework/widgets/RQButton.h"
#include "framework/widgets/RQScrollLayer.h"

#include <algorithm>

namespace vellory {
namespace {

constexpr int kDefaultFontSize = 20;
// Other values of "direction" lay the list out horizontally.
constexpr int kVerticalDirection = 1;

Size parseSize(const Json& options)
{
    return {options["width"].asFloat(), options["height"].asFloat()};
}

// The key is a prefix: "color" reads colorR, colorG and colorB, and "textColor" reads textColorR
// and so on.
Color3 parseColor(const Json& options, const std::string& key)
{
    return {parseJsonChannel(options[key + "R"]), parseJsonChannel(options[key + "G"]),
            parseJsonChannel(options[key + "B"])};
}

template <class Alignment>
Alignment parseAlignment(const Json& number)
{
    // Clamping keeps the cast within the values 0 to 2: a 7 becomes 2 and a -1 becomes 0. Without
    // a number the text is centred.
    return static_cast<Alignment>(std::clamp(number.asInt(static_cast<int>(Alignment::Center)), 0, 2));
}

void readTint(const Json& options, Node& node)
{
    node.setColor(parseColor(options, "color"));
    node.setOpacity(parseJsonChannel(options["opacity"]));
}

void readPanel(const Json& options, RQLayer& panel)
{
    // The size is set first because the clip area is taken from the panel's own rectangle.
    panel.setContentSize(parseSize(options));
    if (options["clipAble"].asBool())
        panel.setClipArea(panel.getSelfRectInNode());
}

void readLabel(const Json& options, Label& label)
{
    const Vec2 area(options["areaWidth"].asInt(), options["areaHeight"].asInt());
    // Both sides must be given; an area of 200 by 0 leaves the label's dimensions alone.
    if (area.x != 0 && area.y != 0)
        label.setDimensions(area.x, area.y);
    // The colour goes into the text colour here, whereas a bitmap label takes it as the node's
    // tint.
    label.setTextColor(withAlpha(parseColor(options, "color")));
    label.setOpacity(parseJsonChannel(options["opacity"]));
    label.setAlignment(parseAlignment<TextHAlignment>(options["hAlignment"]),
                       parseAlignment<TextVAlignment>(options["vAlignment"]));
    label.setString(options["text"].asString());
    label.setTTFConfig(
        {options["fontName"].asString(), static_cast<float>(options["fontSize"].asInt(kDefaultFontSize))});
}

void readBitmapLabel(const Json& options, Label& label)
{
    readTint(options, label);
    // Without a font file the label keeps the font it has, but still gets its text.
    if (const std::string font = parseJsonFilePath(options["fileNameData"]); !font.empty())
        label.setBitmapFont(font);
    label.setString(options["text"].asString());
}

// Runs after the options of the type, so a size given here replaces the one that a picture brought
// along.
void readCommonOptions(const Json& options, JsonNodeType type, Node& node)
{
    node.setLocalZOrder(options["ZOrder"].asInt());
    node.setPosition({options["x"].asFloat(), options["y"].asFloat()});
    node.setScale(options["scaleX"].asFloat(1), options["scaleY"].asFloat(1));
    // Without values the anchor is the middle of the node.
    node.setAnchorPoint({options["anchorPointX"].asFloat(0.5f), options["anchorPointY"].asFloat(0.5f)});
    node.setRotation(options["rotation"].asFloat());
    node.setTag(options["tag"].asInt());
    node.setVisible(options["visible"].asBool(true));
    // A missing "ignoreSize" counts as true, so width and height take effect only when it is
    // explicitly false.
    if (options["ignoreSize"].asBool(true))
        return;

    // A skeleton uses the size as its touch area instead of its content size. Panels and lists are
    // not handled here, as they took their size with the options of their type.
    if (auto* skeleton = dynamic_cast<RQSkeletonAnimation*>(&node))
        skeleton->setTouchAbleSize(parseSize(options));
    else if (type == JsonNodeType::Sprite || type == JsonNodeType::Button || type == JsonNodeType::BitmapLabel)
        node.setContentSize(parseSize(options));
}

} // namespace

// Applies the options of the type, then the common ones, then saves and registers the node. Null
// means that the node could not be made, and the caller then drops it with its children.
Node* RQLayerJson1x::readJsonNodeOptions(const Json& options, Node* node)
{
    const JsonNodeType type = jsonNodeType1x(options);
    node = readOptionsOfType(options, type, node);
    if (!node)
        return nullptr;

    readCommonOptions(options, type, *node);
    // Saved after the options are applied, so that the node's saved state is what the document
    // describes.
    if (RQBase* base = convertToRQBase(node))
        base->saveCurrentProperties();
    // The layer itself is the root and gets neither a name nor an entry from the document.
    if (node != this) {
        node->setName(options["name"].asString());
        addSubNode(node->getName(), node);
    }
    return node;
}

// The options name their own type, which a faulty document may not have given to the node.
Node* RQLayerJson1x::readOptionsOfType(const Json& options, JsonNodeType type, Node* node)
{
    using enum JsonNodeType;
    // Skeletons and lists ignore the node passed in and make their own from the options.
    if (type == Skeleton)
        return readSkeleton(options);
    if (type == ScrollView || type == ListView || type == PageView)
        return readScrollLayer(options, type);

    // Both the class and the type must fit; otherwise the node goes on with the common options
    // alone. A null node fails the casts and is returned as null.
    if (auto* panel = dynamic_cast<RQLayer*>(node); panel && type == Layer)
        readPanel(options, *panel);
    // A button is a sprite too, so the type is what keeps it from being read as one.
    if (auto* sprite = dynamic_cast<RQSprite*>(node); sprite && type == Sprite)
        readSprite(options, "fileNameData", *sprite);
    if (auto* button = dynamic_cast<RQButton*>(node); button && type == Button)
        readButton(options, *button);
    // Both kinds of text share the Label class and are told apart by type alone.
    if (auto* label = dynamic_cast<Label*>(node); label && type == Text)
        readLabel(options, *label);
    if (auto* label = dynamic_cast<Label*>(node); label && type == BitmapLabel)
        readBitmapLabel(options, *label);
    return node;
}

void RQLayerJson1x::readSprite(const Json& options, std::string_view pictureKey, RQSprite& sprite) const
{
    // The picture's name is a sprite frame if the document brought sheets, otherwise a file.
    // Without a name no picture is loaded, but tint and flips still apply.
    if (const std::string picture = parseJsonFilePath(options[pictureKey]); !picture.empty()) {
        if (m_usesSheets)
            sprite.initWithSpriteFrameName(picture);
        else
            sprite.initWithFile(picture);
    }
    readTint(options, sprite);
    sprite.setFlippedX(options["flipX"].asBool());
    sprite.setFlippedY(options["flipY"].asBool());
}

void RQLayerJson1x::readButton(const Json& options, RQButton& button) const
{
    // The normal picture is loaded as the sprite's own, and its name is stored as well for the
    // button's states.
    readSprite(options, "normalData", button);
    button.setNormalFileName(parseJsonFilePath(options["normalData"]));
    if (const std::string pressed = parseJsonFilePath(options["pressedData"]); !pressed.empty()) {
        button.setSelectedFileName(pressed);
        // A picture for the pressed state takes the place of the movement on click.
        button.noClickMoveEffect();
    }
    if (const std::string disabled = parseJsonFilePath(options["disabledData"]); !disabled.empty())
        button.setDisabledFileName(disabled);
    // A title needs both its text and a font name; the size falls back to 20.
    if (options["text"].isString() && options["fontName"].isString())
        button.setTitle(options["text"].asString(), options["fontName"].asString(),
                        options["fontSize"].asFloat(kDefaultFontSize), parseColor(options, "textColor"));
}

Node* RQLayerJson1x::readSkeleton(const Json& options)
{
    const std::optional<Json> parsed = parseJsonSkeletonSettings(options);
    // Without usable settings there is nothing to load, so the node and its children are left out.
    if (!parsed)
        return nullptr;

    const Json& settings = *parsed;
    Node* node = createJsonNodeByType(options["name"].asString(), JsonNodeType::Skeleton,
                                      {settings["JsonFile"].asString(), settings["AtlasFile"].asString()});
    // The virtual createJsonNodeByType may return null or another class, in which case skin and
    // animation are skipped.
    if (auto* skeleton = dynamic_cast<RQSkeletonAnimation*>(node)) {
        if (settings["Skin"].isString())
            skeleton->setSkin(settings["Skin"].asString());
        // Without an animation name the skeleton is not set playing.
        if (settings["Animation"].isString())
            skeleton->playAnimation(settings["Animation"].asString(), settings["AniLoop"].asBool());
    }
    return node;
}

Node* RQLayerJson1x::readScrollLayer(const Json& options, JsonNodeType type)
{
    // A direction of 1 gives a vertical list. It is settled before creation because the two
    // directions are separate classes.
    const bool horizontal = options["direction"].asInt() != kVerticalDirection;
    Node* node = createJsonNodeByType(options["name"].asString(), type, {.horizontal = horizontal});
    if (auto* list = dynamic_cast<RQScrollLayer*>(node)) {
        list->setContentSize(parseSize(options));
        list->setClipEnabled(options["editorClipAble"].asBool());
        // The three list types share these classes, and a page view differs by this mode.
        list->setPageMode(type == JsonNodeType::PageView);
    }
    return node;
}

} // namespace vellory
