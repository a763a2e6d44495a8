/*
 * Turns one JSON timeline object into a `NodeTimeline`. `readTimeline` looks up the object's
 * property in a table, which gives the function that builds the right kind of key frame. That
 * function fills in only what is special to its kind; `readTimeline` then adds the index, the
 * tween flag and the easing, which all kinds share, and hands the frame to the timeline. A new
 * property needs a reader and a row in the table.
 */
#include "framework/documents/TimelineReader.h"

#include "engine/files/FileUtils.h"
#include "framework/documents/JsonValues.h"
#include "framework/documents/RQInnerActionFrame.h"

#include <algorithm>

namespace vellory {
namespace {

using FramePtr = std::unique_ptr<KeyFrame>;

FramePtr readVisibleFrame(const Json& key)
{
    return std::make_unique<VisibleFrame>(key["Value"].asBool(true));
}

FramePtr readPositionFrame(const Json& key)
{
    // Scale, rotation skew and anchor point go through the same parser, so a change to it reaches
    // all four kinds of key.
    return std::make_unique<PositionFrame>(parseJsonPosition(key));
}

FramePtr readScaleFrame(const Json& key)
{
    return std::make_unique<ScaleFrame>(parseJsonPosition(key));
}

FramePtr readRotationSkewFrame(const Json& key)
{
    return std::make_unique<RotationSkewFrame>(parseJsonPosition(key));
}

FramePtr readAnchorPointFrame(const Json& key)
{
    return std::make_unique<AnchorPointFrame>(parseJsonPosition(key));
}

FramePtr readColorFrame(const Json& key)
{
    return std::make_unique<ColorFrame>(parseJsonColor(key["Color"]));
}

FramePtr readAlphaFrame(const Json& key)
{
    return std::make_unique<AlphaFrame>(parseJsonChannel(key["Value"]));
}

FramePtr readZOrderFrame(const Json& key)
{
    return std::make_unique<ZOrderFrame>(key["Value"].asInt());
}

FramePtr readEventFrame(const Json& key)
{
    return std::make_unique<EventFrame>(key["Value"].asString());
}

FramePtr readTextureFrame(const Json& key)
{
    // A "Normal" file is a picture of its own, whose path is located first. For any other type the
    // frame takes the `Plist` text just as it is stored.
    const Json& file = key["TextureFile"];
    const bool isFile = file["Type"].asString() == "Normal";
    return std::make_unique<TextureFrame>(isFile ? FileUtils::locate(parseJsonFilePath(file))
                                                 : file["Plist"].asString());
}

InnerActionType innerActionTypeOf(std::string_view name)
{
    if (name == "LoopAction")
        return InnerActionType::Loop;
    // Every other name, an empty one included, means a single frame.
    return name == "NoLoopAction" ? InnerActionType::Once : InnerActionType::SingleFrame;
}

FramePtr readInnerActionFrame(const Json& key)
{
    auto frame = std::make_unique<RQInnerActionFrame>();
    frame->type = innerActionTypeOf(key["InnerActionType"].asString());
    frame->singleFrameIndex = key["SingleFrameIndex"].asInt();
    frame->animationName = key["CurrentAniamtionName"].asString(InnerActionFrame::kAllAnimations); // spelt as stored
    frame->entersWithName = true;
    return frame;
}

void readFrameEasingData(KeyFrame& frame, const Json& key)
{
    // Leaves before the points are read, so a key without easing data keeps the easing it was
    // built with, even if it has `Points`.
    if (!key.has("EasingData"))
        return;
    // The stored number becomes the `Easing` value directly, so the enumerators must keep their
    // numbers.
    frame.easing = static_cast<Easing>(key["EasingData"]["Type"].asInt());
    // The points lie beside `EasingData` in the key, not inside it.
    for (const Json& point : key["Points"])
        frame.controlPoints.emplace_back(point["X"].asFloat(), point["Y"].asFloat());
}

struct FrameKind {
    std::string_view property;
    FramePtr (*read)(const Json& key);
};

// Names must match the document's spelling exactly. The order of the rows does not matter, as no
// name occurs twice.
constexpr FrameKind kFrameKinds[] = {
    {"VisibleForFrame", readVisibleFrame},
    {"Position", readPositionFrame},
    {"Scale", readScaleFrame},
    {"RotationSkew", readRotationSkewFrame},
    {"CColor", readColorFrame},
    {"FrameEvent", readEventFrame},
    {"FileData", readTextureFrame},
    {"Alpha", readAlphaFrame},
    {"AnchorPoint", readAnchorPointFrame},
    {"ZOrder", readZOrderFrame},
    {"ActionValue", readInnerActionFrame},
};

} // namespace

NodeTimeline readTimeline(const Json& object)
{
    NodeTimeline timeline(object["ActionTag"].asInt());
    const FrameKind* kind = std::ranges::find(kFrameKinds, object["Property"].asString(), &FrameKind::property);
    // This must come before the loop, since the end of the table is no row to read from.
    if (kind == std::end(kFrameKinds))
        return timeline;

    for (const Json& key : object["Frames"]) {
        FramePtr frame = kind->read(key);
        // All shared values are set before `addFrame`, because the move leaves `frame` empty.
        frame->index = key["FrameIndex"].asInt();
        frame->tween = key["Tween"].asBool(true);
        readFrameEasingData(*frame, key);
        timeline.addFrame(std::move(frame));
    }
    return timeline;
}

} // namespace vellory
