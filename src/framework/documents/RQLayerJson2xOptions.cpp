// What the keys of each node type of a second-generation document do.
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/LayerGradient.h"
#include "engine/text/Label.h"
#include "framework/documents/JsonValues.h"
#include "framework/documents/RQLayerJson2x.h"
#include "framework/skeleton/RQSkeletonAnimation.h"
#include "framework/utils/DebugLog.h"
#include "framework/widgets/RQButton.h"
#include "framework/widgets/RQScrollLayer.h"

#include <cmath>

namespace vellory {
namespace {

constexpr int kDefaultFontSize = 14;
// Two skew angles this close are a plain rotation with a rounding error.
constexpr float kSkewTolerance = 0.25f;

// These are the values of "ComboBoxIndex" that createBackgroundColor knows. With another number,
// such as 0, the layer gets no background colour.
enum BackgroundColor { kSingleColor = 1, kGradient = 2 };

Vec2 parseSkew(const Json& object)
{
    const float x = Json_getFloatRound2(object, "RotationSkewX");
    const float y = Json_getFloatRound2(object, "RotationSkewY");
    // The X angle wins when the two nearly agree: 30 and 30.2 become 30 and 30, an even rotation
    // without shear. At 30 and 30.25 the difference is no longer below the tolerance, so both are
    // kept.
    return {x, std::abs(y - x) < kSkewTolerance ? x : y};
}

Rect parseCapInsets(const Json& object)
{
    return {object["Scale9OriginX"].asFloat(), object["Scale9OriginY"].asFloat(), object["Scale9Width"].asFloat(),
            object["Scale9Height"].asFloat()};
}

float parseFontSize(const Json& object)
{
    return static_cast<float>(object["FontSize"].asInt(kDefaultFontSize));
}

/// What stands in for a node that is only there for the document's author: nothing, or a plain node.
std::optional<Node*> standInFor(const Json& object)
{
    // The result has two levels. An empty optional means an ordinary node, so reading goes on; an
    // optional that holds null means that the node is left out. Callers must therefore test the
    // optional, not the pointer in it. "EditorOnly" wins when both keys are set.
    if (object["EditorOnly"].asBool())
        return nullptr;
    if (object["LayoutOnly"].asBool())
        return Node::create();
    return std::nullopt;
}

Node* createBackgroundColor(const Json& object, Size size)
{
    const auto color = [&object](std::string_view key) {
        // One alpha key serves the single colour and both ends of the gradient.
        return withAlpha(parseJsonColor(object[key]), parseJsonChannel(object["BackColorAlpha"]));
    };
    switch (object["ComboBoxIndex"].asInt()) {
    case kSingleColor: return LayerColor::create(color("SingleColor"), size);
    case kGradient: {
        Node* gradient =
            LayerGradient::create(color("FirstColor"), color("EndColor"), parseJsonScale(object["ColorVector"]));
        gradient->setContentSize(size);
        return gradient;
    }
    default: return nullptr;
    }
}

Node* createBackgroundPicture(const Json& object, Size size)
{
    const std::string file = parseJsonFilePath(object["FileData"]);
    if (file.empty())
        return nullptr;
    // The size is used only for a nine-slice picture, which is stretched to it. A plain sprite
    // keeps the size of its own picture.
    if (!object["Scale9Enable"].asBool())
        return Sprite::create(file);

    NineSliceSprite* picture = NineSliceSprite::create(file);
    if (picture) {
        picture->setContentSize(size);
        picture->setCapInsets(parseCapInsets(object));
    }
    return picture;
}

// Takes null, so that callers can pass on the result of a create function unchecked. The layer
// must have its final size by now, because the background is centred once and isn't moved again
// here.
void addBackground(RQLayer& layer, Node* background)
{
    if (!background)
        return;
    // The anchor has to count for the position, or the background's corner and not its middle
    // would land on the layer's centre.
    background->setIgnoreAnchorPointForPosition(false);
    background->setAnchorPoint(Anchor::kCenter);
    background->setPosition(layer.getContentSize().center());
    layer.getProtectedNode()->addChild(background, 0, RQScrollLayer::kPinnedBackgroundTag);
}

// A picture that the document doesn't name leaves the button's present one alone.
void readButtonPictures(const Json& object, RQButton& button)
{
    const std::string normal = parseJsonFilePath(object["NormalFileData"]);
    if (!normal.empty()) {
        button.initWithFile(normal);
        button.setNormalFileName(normal);
    }
    if (const std::string disabled = parseJsonFilePath(object["DisabledFileData"]); !disabled.empty())
        button.setDisabledFileName(disabled);
    if (const std::string pressed = parseJsonFilePath(object["PressedFileData"]); !pressed.empty()) {
        button.setSelectedFileName(pressed);
        // A pressed picture of its own already shows the press, so the movement is switched off.
        // It stays when both states use the same file or when no normal picture is given.
        if (!normal.empty() && pressed != normal)
            button.noClickMoveEffect();
    }
}

void readButtonTitle(const Json& object, RQButton& button)
{
    const std::string text = object["ButtonText"].asString();
    const Color3 color = parseJsonColor(object["TextColor"]);
    // With a font file the title is set in one call. Without one the button keeps its own font,
    // and size and colour are set one by one.
    if (const std::string font = parseJsonFilePath(object["FontResource"]); !font.empty()) {
        button.setTitle(text, font, parseFontSize(object), color);
    } else {
        button.setTitle(text);
        button.setTitleFontSize(parseFontSize(object));
        button.setTitleColor(color);
    }
}

void readLabelFont(const Json& object, Label& label)
{
    const std::string font = parseJsonFilePath(object["FontResource"]);
    // A system font ends the method here, so the outline keys have an effect only together with a
    // font file.
    if (font.empty()) {
        label.setSystemFontSize(parseFontSize(object));
        return;
    }
    label.setTTFConfig({font, parseFontSize(object)});
    if (object["OutlineEnabled"].asBool())
        label.enableOutline(withAlpha(parseJsonColor(object["OutlineColor"])),
                            static_cast<float>(object["OutlineSize"].asInt(1)));
}

} // namespace

void RQLayerJson2x::readJsonNodeOptionsGeneral(const Json& object, Node& node, JsonNodeType type)
{
    node.setTag(object["Tag"].asInt(kNoTag));
    node.setAnchorPoint(parseJsonAnchorPoint(object["AnchorPoint"]));
    // At the bottom-left corner both ways of placing a layer agree. For another anchor the flag
    // must go: a layer of 100 by 50 with a centred anchor at (200, 100) then reaches from (150,
    // 75) to (250, 125), and not from (200, 100) to (300, 150).
    if (type == JsonNodeType::Layer && node.getAnchorPoint() != Anchor::kBottomLeft)
        node.setIgnoreAnchorPointForPosition(false);
    node.setPosition(parseJsonPosition(object["Position"]));
    node.setScaleXY(parseJsonScale(object["Scale"]));
    node.setRotationSkew(parseSkew(object)); // These two angles say all that "Rotation" does.
    // readJsonNodeOptionsLabel has already made "CColor" the text colour. Setting it on the node
    // as well would apply it a second time.
    if (type != JsonNodeType::Text)
        node.setColor(parseJsonColor(object["CColor"]));
    node.setVisible(object["VisibleForFrame"].asBool(true));
    node.setOpacity(parseJsonChannel(object["Alpha"]));

    // The action tag is kept in the RQBase if the node has one and otherwise in the node's user
    // data. Code that looks for a node by this tag has to know both places.
    RQBase* base = convertToRQBase(&node);
    if (!base) {
        node.setUserData(object["ActionTag"].asInt());
        return;
    }
    base->setUserString(object["UserData"].asString());
    base->setAnimationActionTag(object["ActionTag"].asInt());
    // It is the presence of the key that counts, not its value: a node with a callback name is
    // made to take touches.
    if (hasMember(object, "CallBackName")) {
        base->setTouchSwallowsTouches(true);
        base->setClickAble(true);
        base->noClickMoveEffect();
        // The rectangle is taken from the content size at this moment, which is one reason why the
        // type's own keys must be read first.
        base->setCustomizeTouchRect({{0, 0}, node.getContentSize()}, true);
    }
}

// A node that is no RQLayer is returned as it came, and so is null. readJsonNodeOptionsScrollLayer
// relies on this when its node couldn't be created.
Node* RQLayerJson2x::readJsonNodeOptionsLayer(const Json& object, Node* node)
{
    auto* layer = dynamic_cast<RQLayer*>(node);
    if (!layer)
        return node;

    // The size is settled first, since the clip area and both backgrounds are measured by it. A
    // document without a size leaves the layer's own.
    const Size size = parseJsonSize(object["Size"]).value_or(layer->getContentSize());
    layer->setContentSize(size);
    if (object["ClipAble"].asBool())
        layer->setClipArea({{0, 0}, size});
    addBackground(*layer, createBackgroundColor(object, size));
    addBackground(*layer, createBackgroundPicture(object, size));
    return layer;
}

Node* RQLayerJson2x::readJsonNodeOptionsSprite(const Json& object, Node* node)
{
    // The replacement, or null, is returned instead of the node that was passed in. General keys
    // such as name and position are still applied to a replacement, but the picture keys are not.
    if (const std::optional<Node*> standIn = standInFor(object))
        return *standIn;

    if (auto* sprite = dynamic_cast<RQSprite*>(node)) {
        if (const std::string file = parseJsonFilePath(object["FileData"]); !file.empty())
            sprite->initWithFile(file);
        sprite->setFlippedX(object["FlipX"].asBool());
        sprite->setFlippedY(object["FlipY"].asBool());
        sprite->setBlendFunc(parseJsonBlendFunc(object["BlendFunc"]));
    }
    return node;
}

Node* RQLayerJson2x::readJsonNodeOptionsImageView(const Json& object, Node* node)
{
    // This may return a plain node or null. The cast below then fails, and the image view's own
    // keys are passed over.
    node = readJsonNodeOptionsSprite(object, node);
    if (auto* view = dynamic_cast<RQSpriteImageView*>(node)) {
        // The size comes after the picture has been loaded, so that the document's size is the one
        // that stands.
        if (const std::optional<Size> size = parseJsonSize(object["Size"]))
            view->setContentSize(*size);
        if (object["Scale9Enable"].asBool()) {
            view->setCapInsets(parseCapInsets(object));
            view->setScale9Enabled(true);
        }
    }
    return node;
}

Node* RQLayerJson2x::readJsonNodeOptionsButton(const Json& object, Node* node)
{
    // A button goes through the image view's reader and, through that, the sprite's. It is cast
    // again afterwards because either may have exchanged it.
    node = readJsonNodeOptionsImageView(object, node);
    if (auto* button = dynamic_cast<RQButton*>(node)) {
        readButtonPictures(object, *button);
        readButtonTitle(object, *button);
        // The state is set last, when the button knows its pictures and title. A button without
        // the key is enabled.
        button->setEnabled(object["DisplayState"].asBool(true), true);
    }
    return node;
}

Node* RQLayerJson2x::readJsonNodeOptionsLabel(const Json& object, Node* node)
{
    auto* label = dynamic_cast<Label*>(node);
    if (!label)
        return node;

    // The document's size binds the text only if it is marked as custom; otherwise the label isn't
    // given dimensions.
    if (const std::optional<Size> size = parseJsonSize(object["Size"]); size && object["IsCustomSize"].asBool())
        label->setDimensions(size->width, size->height);
    label->setAlignment(parseJsonTextHAlignment(object["HorizontalAlignmentType"]),
                        parseJsonTextVAlignment(object["VerticalAlignmentType"]));
    readLabelFont(object, *label);
    if (object["ShadowEnabled"].asBool())
        label->enableShadow(withAlpha(parseJsonColor(object["ShadowColor"])),
                            Vec2(object["ShadowOffsetX"].asInt(2), object["ShadowOffsetY"].asInt(-2)));
    label->setTextColor(withAlpha(parseJsonColor(object["CColor"])));
    label->setString(object["LabelText"].asString());
    return label;
}

Node* RQLayerJson2x::readJsonNodeOptionsBMFont(const Json& object, Node* node)
{
    if (auto* label = dynamic_cast<Label*>(node)) {
        if (const std::string font = parseJsonFilePath(object["LabelBMFontFile_CNB"]); !font.empty())
            label->setBitmapFont(font);
        label->setString(object["LabelText"].asString());
    }
    return node;
}

Node* RQLayerJson2x::readJsonNodeOptionsLayerJson(const Json& object, Node* node)
{
    auto* nested = dynamic_cast<RQLayerJson2x*>(node);
    const std::string file = parseJsonFilePath(object["FileData"]);
    // The node is this very layer when the root object is itself a nested document. Loading the
    // file into it would start reading this layer over again while it is being read.
    if (!nested || nested == this || file.empty())
        return node;

    // For a file a that holds b, which holds a again, the layer of b is asked about a. It isn't a
    // itself, but its enclosing layer is, so the recursion ends here. The inner layer stays in the
    // tree, empty.
    if (isReading(file)) {
        debugLog("readJsonNodeOptionsLayerJson", file + " is nested in itself and is left out");
        return node;
    }
    // The link must be set before the file is loaded, because documents nested deeper are read
    // during that call and follow it upwards. It is needed only while reading and is cut
    // afterwards.
    nested->m_enclosing = this;
    nested->initFromJsonFile(file);
    nested->m_enclosing.reset();
    return node;
}

// Asks this layer and then each one around it, up to the outermost, which has no enclosing layer.
// Only this chain counts, so the same file may be nested twice side by side.
bool RQLayerJson2x::isReading(const std::string& path) const
{
    return path == getJsonFileName() || (m_enclosing && m_enclosing->isReading(path));
}

Node* RQLayerJson2x::readJsonNodeOptionsParticle(const Json& object, const std::string& name)
{
    // The file has to be known when the particles are created, so the node is made here. Going
    // through createJsonNodeByType lets a subclass put in its own node.
    Node* node = createJsonNodeByType(name, JsonNodeType::Particle, {parseJsonFilePath(object["FileData"])});
    if (auto* particles = dynamic_cast<ParticleSystem*>(node))
        particles->setBlendFunc(parseJsonBlendFunc(object["BlendFunc"]));
    return node;
}

Node* RQLayerJson2x::readJsonNodeOptionsSpine(const Json& object, const std::string& name)
{
    if (const std::optional<Node*> standIn = standInFor(object))
        return *standIn;

    const std::string file = parseJsonFilePath(object["JsonFile"]);
    // Without a skeleton file the result is null, and the node is left out along with its
    // children.
    Node* node = file.empty() ? nullptr : createJsonNodeByType(name, JsonNodeType::Skeleton, {file, atlasPathOf(file)});
    if (auto* skeleton = dynamic_cast<RQSkeletonAnimation*>(node)) {
        if (const std::string skin = object["Skin"].asString(); !skin.empty())
            skeleton->setSkin(skin);
        if (const std::string animation = object["Animation"].asString();
            !animation.empty() && object["AutoPlay"].asBool(true))
            skeleton->playAnimation(animation, object["Loop"].asBool(true));
    }
    return node;
}

Node* RQLayerJson2x::readJsonNodeOptionsScrollLayer(const Json& object, const std::string& name, JsonNodeType type)
{
    // A scroll view keeps its direction under another key than lists and pages do. Every value but
    // "Vertical" means horizontal.
    const Json& direction = object[type == JsonNodeType::ScrollView ? "ScrollDirectionType" : "DirectionType"];
    Node* node = readJsonNodeOptionsLayer(
        object, createJsonNodeByType(name, type, {.horizontal = direction.asString() != "Vertical"}));
    if (auto* list = dynamic_cast<RQScrollLayer*>(node)) {
        // The backgrounds were added by the layer's reader just above, so they can be locked only
        // now. Without a protected node there is no background to lock.
        if (list->hasProtectedNode())
            list->lockLayerJsonBackground();
        list->setPageMode(type == JsonNodeType::PageView);
    }
    return node;
}

Node* RQLayerJson2x::readJsonNodeOptionsTMXTiledMap(const Json& object, const std::string& name)
{
    return createJsonNodeByType(name, JsonNodeType::TileMap, {parseJsonFilePath(object["FileData"])});
}

} // namespace vellory
