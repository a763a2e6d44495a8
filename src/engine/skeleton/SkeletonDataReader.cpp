// Reads a skeleton's JSON, and checks everything that posing and drawing rely on.
#include "engine/core/Log.h"
#include "engine/files/Json.h"
#include "engine/skeleton/SkeletonData.h"

#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <limits>

namespace vellory {
namespace {

using Property = ClipTimeline::Property;

// Numbers from the file are cut to a million either way, so that the matrices built from them
// start from moderate values: 5e9 reads as 1e6.
constexpr float kLargestNumber = 1e6f;
// Triangle corners are stored in 16 bits. With at most 65535 points the highest index is 65534,
// which still fits.
constexpr std::size_t kMostPoints = std::numeric_limits<std::uint16_t>::max();

// The property names a timeline may use; readTarget fails the whole read for a name that is not
// here.
constexpr std::array<std::pair<std::string_view, Property>, 7> kProperties{{
    {"offset", Property::Offset},
    {"rotation", Property::Rotation},
    {"scale", Property::Scale},
    {"alpha", Property::Alpha},
    {"color", Property::Color},
    {"attachment", Property::Attachment},
    {"event", Property::Event},
}};

float number(const Json& value, float fallback = 0)
{
    return std::clamp(value.asFloat(fallback), -kLargestNumber, kLargestNumber);
}

// `index` counts pairs, not numbers: index 3 reads entries 6 and 7 of the flat list.
Vec2 pairAt(const Json& list, std::size_t index)
{
    return {number(list.at(2 * index)), number(list.at(2 * index + 1))};
}

/// A number, or a list of up to three.
Vec3 numbers(const Json& value, float fallback = 0)
{
    // A bare number stands for the first component, so a rotation key can say 90 instead of [90].
    const Json& first = value.isArray() ? value.at(0) : value;
    return {number(first, fallback), number(value.at(1), fallback), number(value.at(2), fallback)};
}

KeyCurve curveOf(const Json& value)
{
    // A list gives the two Bezier control points from its first four numbers, and "hold" gives a
    // step. Anything else, a missing curve included, keeps the kind that KeyCurve starts with.
    KeyCurve curve;
    if (value.isArray())
        curve = {KeyCurve::Kind::Bezier, pairAt(value, 0), pairAt(value, 1)};
    else if (value.asString() == "hold")
        curve.kind = KeyCurve::Kind::Hold;
    return curve;
}

// Reads one document into `m_data`, then is done. A read method that fails leaves its reason in
// `m_error` and returns false, which stops the whole read, so half-filled data is never handed
// out. It keeps references to the atlas and the error string, and both must outlive it.
class Reader {
public:
    Reader(const Atlas& atlas, float scale, std::string& error) : m_atlas(atlas), m_scale(scale), m_error(error) {}

    RefPtr<SkeletonData> read(const Json& document)
    {
        // Skins come first because readAttachment checks its skin against this list.
        for (const Json& skin : document["skins"])
            m_data->skins.push_back(skin.asString());
        // The order matters, since each section finds what it names among those already read:
        // slots name bones, attachments name slots and bones, and timelines name bones or slots.
        // The chain stops at the first failure.
        const bool sound = readEach(document["bones"], &Reader::readBone) &&
                           (!m_data->bones.empty() || fail("there are no bones")) &&
                           readEach(document["slots"], &Reader::readSlot) &&
                           readEach(document["attachments"], &Reader::readAttachment) &&
                           readEach(document["animations"], &Reader::readAnimation);
        return sound ? m_data : nullptr;
    }

private:
    // The result is always false, so a caller can return it directly or put it after ||.
    bool fail(std::string reason)
    {
        m_error = std::move(reason);
        return false;
    }

    bool failUnknown(std::string_view kind, const Json& name)
    {
        return fail(fmt::format("unknown {} \"{}\"", kind, name.asString()));
    }

    bool readEach(const Json& list, bool (Reader::*readOne)(const Json&))
    {
        // all_of stops at the first entry that fails, so the reason kept is that of the first
        // failure and no later one overwrites it.
        return std::ranges::all_of(list, [&](const Json& entry) { return (this->*readOne)(entry); });
    }

    Placement placementOf(const Json& entry) const
    {
        // Only the position is a length and takes the scale; rotation and the scale factors do not
        // depend on units. A missing factor has to read as 1, since 0 would flatten the bone or
        // picture.
        return {Vec2(number(entry["x"]), number(entry["y"])) * m_scale,
                number(entry["rotation"]),
                {number(entry["scaleX"], 1), number(entry["scaleY"], 1)}};
    }

    bool readBone(const Json& entry)
    {
        SkeletonData::Bone bone{entry["name"].asString(), std::nullopt, placementOf(entry)};
        // The bone is added only further down, so it can name neither itself nor a later bone as
        // its parent. That keeps the tree free of cycles and lets one forward pass compute every
        // transform.
        if (entry.has("parent") && !(bone.parent = m_data->findBone(entry["parent"].asString())))
            return failUnknown("bone", entry["parent"]);
        // The parent's matrix is already complete here, so one product gives the bone's setup
        // transform in the skeleton's space. A bone without a parent starts from the identity.
        m_setupPose.push_back((bone.parent ? m_setupPose[*bone.parent] : Mat4()) * bone.setup.toMatrix());
        m_data->bones.push_back(std::move(bone));
        return true;
    }

    bool readSlot(const Json& entry)
    {
        const std::optional<std::size_t> bone = m_data->findBone(entry["bone"].asString());
        if (!bone)
            return failUnknown("bone", entry["bone"]);
        SkeletonData::Slot& slot = m_data->slots.emplace_back();
        slot.name = entry["name"].asString();
        slot.bone = *bone;
        // Kept as a name, because no attachment has been read yet.
        slot.setupAttachment = entry["attachment"].asString();
        // Without these entries the slot is opaque white. Values outside 0 to 1 are cut, so a red
        // of 1.5 becomes 1.
        slot.setupColor = glm::clamp(Vec4(numbers(entry["color"], 1), number(entry["alpha"], 1)), 0.0f, 1.0f);
        slot.additive = entry["blend"].asString() == "add";
        return true;
    }

    bool readAttachment(const Json& entry)
    {
        const std::optional<std::size_t> slotNumber = m_data->findSlot(entry["slot"].asString());
        if (!slotNumber)
            return failUnknown("slot", entry["slot"]);
        const std::string skin = entry["skin"].asString();
        // An attachment may leave out its skin and then belongs to no skin; a skin that is named
        // must be in the document's list.
        if (!skin.empty() && std::ranges::count(m_data->skins, skin) == 0)
            return failUnknown("skin", entry["skin"]);
        const std::string name = entry["name"].asString();
        if (name.empty())
            return fail("an attachment has no name");
        // The region defaults to the attachment's own name: "hand" without a region entry looks
        // for the atlas region "hand".
        const Json& regionName = entry[entry.has("region") ? "region" : "name"];
        const AtlasRegion* region = m_atlas.findRegion(regionName.asString());
        if (!region)
            return failUnknown("atlas region", regionName);

        SkeletonData::Slot& slot = m_data->slots[*slotNumber];
        const RefPtr<const AttachmentShape> shape = readShape(entry, slot);
        // The skin's map is made on first use. A later entry with the same slot, skin and name
        // replaces the earlier one.
        if (shape)
            slot.attachments[skin][name] = makeRef<Attachment>(*region, *shape);
        // When the shape is null, readShape has already set the reason.
        return shape != nullptr;
    }

    RefPtr<const AttachmentShape> readShape(const Json& entry, const SkeletonData::Slot& slot)
    {
        const std::string kind = entry["kind"].asString();
        if (kind == "region") {
            // placementOf has scaled the position, so only the size still needs the scale.
            const Size size{number(entry["width"]), number(entry["height"])};
            return AttachmentShape::of({placementOf(entry), size * m_scale}, slot.bone);
        }
        if (kind == "mesh") {
            const RefPtr<AttachmentShape> mesh = makeRef<AttachmentShape>();
            return readMesh(entry, slot.bone, *mesh) ? mesh : nullptr;
        }
        // A linked attachment shares the shape of another one in the same slot and brings only its
        // own region. The source must come earlier in the document. Staying in one slot keeps the
        // shape right, as its influences may be bound to that slot's bone.
        if (kind != "linked")
            failUnknown("attachment kind", entry["kind"]);
        else if (const Attachment* source =
                     slot.findAttachment(entry["sourceSkin"].asString(), entry["source"].asString()))
            return source->shape;
        else
            failUnknown("mesh", entry["source"]);
        return nullptr;
    }

    bool readMesh(const Json& entry, std::size_t slotBone, AttachmentShape& mesh)
    {
        const Json& points = entry["points"];
        const Json& weights = entry["weights"];
        const std::size_t count = points.size() / 2;
        // Four points need 8 numbers in `points`, 8 in `uvs` and, if there are weights, 4 entries
        // there. Triangles must come in whole threes, because the painter walks the corners three
        // at a time.
        if (count > kMostPoints || entry["uvs"].size() != points.size() || entry["triangles"].size() % 3 != 0 ||
            (!weights.isNull() && weights.size() != count))
            return fail(fmt::format("the lists of the mesh \"{}\" do not match", entry["name"].asString()));

        for (const Json& corner : entry["triangles"]) {
            // A negative or unreadable corner turns into a huge unsigned number, so one comparison
            // rejects it along with those that are too large. With 4 points, 3 passes while 4 and
            // -1 fail.
            if (static_cast<std::size_t>(corner.asInt(-1)) >= count)
                return fail(fmt::format("a triangle of \"{}\" names no point", entry["name"].asString()));
            mesh.triangles.push_back(static_cast<std::uint16_t>(corner.asInt()));
        }
        for (std::size_t point = 0; point < count; ++point) {
            // Uvs run from 0 to 1 across the region, and the clamp keeps a triangle from reaching
            // past it.
            mesh.uvs.push_back(glm::clamp(pairAt(entry["uvs"], point), 0.0f, 1.0f));
            const Vec2 place = pairAt(points, point) * m_scale;
            // Without weights, each point follows the slot's bone alone, with full weight.
            if (weights.isNull())
                mesh.influences.push_back(influence(point, place, slotBone, 1));
            else if (!readWeights(weights.at(point), point, place, mesh))
                return false;
        }
        return true;
    }

    bool readWeights(const Json& weights, std::size_t point, Vec2 place, AttachmentShape& mesh)
    {
        // The weights are summed first so that they can be stored as shares of 1: weights of 1 and
        // 3 become 0.25 and 0.75.
        float total = 0;
        for (const Json& weight : weights)
            total += number(weight);
        // This also keeps the division below from dividing by zero.
        if (total <= 0)
            return fail("a point of a mesh has no weight");
        for (const Json& weight : weights) {
            // Each weight's key is the name of its bone.
            const std::optional<std::size_t> bone = m_data->findBone(weight.getKey());
            if (!bone)
                return fail(fmt::format("unknown bone \"{}\"", weight.getKey()));
            mesh.influences.push_back(influence(point, place, *bone, number(weight) / total));
        }
        return true;
    }

    AttachmentShape::Influence influence(std::size_t point, Vec2 place, std::size_t bone, float weight) const
    {
        // The point is given in the skeleton's space at the setup pose, and is stored in the
        // bone's own space so that it can follow the bone. For an unturned bone at (10, 0), the
        // point (12, 5) is kept as (2, 5). Both sides already include the scale.
        return {point, bone, transformPoint(inverse2D(m_setupPose[bone]), place), weight};
    }

    bool readAnimation(const Json& entry)
    {
        // Added before its timelines are read, because readTimeline appends to the last animation
        // and takes its name for errors. A negative duration becomes 0.
        m_data->animations.push_back({entry["name"].asString(), std::max(0.0f, number(entry["duration"])), {}});
        return readEach(entry["timelines"], &Reader::readTimeline);
    }

    bool readTimeline(const Json& entry)
    {
        ClipTimeline timeline;
        if (!readTarget(entry, timeline))
            return false;
        for (const Json& key : entry["keys"])
            timeline.keys.push_back(keyOf(key, timeline.property));
        // Equal times are allowed, so 0, 1, 1 passes and 0, 2, 1 fails.
        if (timeline.keys.empty() || !std::ranges::is_sorted(timeline.keys, {}, &ClipTimeline::Key::time))
            return fail(fmt::format("\"{}\" needs keys in time order", m_data->animations.back().name));
        m_data->animations.back().timelines.push_back(std::move(timeline));
        return true;
    }

    bool readTarget(const Json& entry, ClipTimeline& timeline)
    {
        const auto known =
            std::ranges::find(kProperties, entry["property"].asString(), &decltype(kProperties)::value_type::first);
        if (known == kProperties.end())
            return failUnknown("property", entry["property"]);
        timeline.property = known->second;
        // An event belongs to no bone or slot, so no target is looked up.
        if (timeline.property == Property::Event)
            return true;

        const bool ofBone = timeline.property == Property::Offset || timeline.property == Property::Rotation ||
                            timeline.property == Property::Scale;
        // This word is both the entry's key in the document and the noun in the error message.
        const std::string_view kind = ofBone ? "bone" : "slot";
        const std::string name = entry[kind].asString();
        const std::optional<std::size_t> target = ofBone ? m_data->findBone(name) : m_data->findSlot(name);
        // The 0 only fills the field; when nothing was found, the next line fails the read.
        timeline.target = target.value_or(0);
        return target || failUnknown(kind, entry[kind]);
    }

    ClipTimeline::Key keyOf(const Json& entry, Property property) const
    {
        ClipTimeline::Key key;
        // A key is a list: the time, then a value and a curve, or two texts for events and
        // attachments.
        key.time = number(entry.at(0));
        if (property == Property::Event || property == Property::Attachment) {
            key.event = {entry.at(1).asString(), entry.at(2).asString()};
        } else {
            // Offsets alone are lengths. At a scale of 2, an offset of [3, 4] is stored as (6, 8),
            // while a rotation of 90 stays 90.
            key.value = numbers(entry.at(1)) * (property == Property::Offset ? m_scale : 1);
            key.curve = curveOf(entry.at(2));
        }
        return key;
    }

    const Atlas& m_atlas;
    float m_scale;
    std::string& m_error;
    RefPtr<SkeletonData> m_data = makeRef<SkeletonData>();
    // Each bone's setup transform in the skeleton's space, at the same index as in
    // `m_data->bones`.
    std::vector<Mat4> m_setupPose;
};

} // namespace

RefPtr<SkeletonData> SkeletonData::read(const Json& document, const Atlas& atlas, float scale, std::string& error)
{
    // `error` is written only on failure; success leaves it as it was.
    return Reader(atlas, scale, error).read(document);
}

RefPtr<SkeletonData> SkeletonData::load(const std::string& path, const Atlas& atlas, float scale)
{
    const std::optional<Json> document = Json::read(path);
    if (!document)
        return nullptr;
    std::string error;
    RefPtr<SkeletonData> data = read(*document, atlas, scale, error);
    // The reader sees only the document, so the path joins the message here.
    if (!data)
        Log::error("skeleton", "bad skeleton {}: {}", path, error);
    return data;
}

} // namespace vellory
