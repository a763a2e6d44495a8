/*
 * Builds each reply as a JSON string from a few small printers: quote, number, box and list make
 * values, and Object joins them under their keys. Values go into an Object as they are, so text
 * has to pass through quote first. Scene data comes from the Director and listNodes, the rest from
 * the arguments.
 */
#include "drive/Replies.h"

#include "drive/Driver.h"
#include "drive/Inspection.h"
#include "drive/Profile.h"
#include "engine/app/Director.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"
#include "framework/skeleton/RQSkeletonAnimation.h"
#include "framework/utils/Nodes.h"
#include "shop/model/Model.h"

#include <fmt/format.h>

#include <unordered_map>

namespace vellory {

namespace {

// Texts may come from the host, so they need not be UTF-8; the reply always is.
std::string quote(std::string_view text)
{
    std::string json = "\"";
    for (const char32_t c : decodeUtf8(text)) {
        if (c == '"' || c == '\\' || c < ' ')
            json += fmt::format("\\u{:04x}", static_cast<unsigned>(c));
        else
            json += encodeUtf8(std::u32string(1, c));
    }
    return json + '"';
}

std::string number(double value)
{
    // Rounds to three decimals, so 1.23456 prints as 1.235. JSON has no form for infinity or NaN,
    // which print as 0.
    return std::isfinite(value) ? fmt::format("{}", std::round(value * 1000) / 1000) : "0";
}

std::string box(const Rect& rect)
{
    // The order is left, bottom or top as minY has it, then width and height, not a second corner.
    return fmt::format("[{}, {}, {}, {}]", number(rect.minX()), number(rect.minY()), number(rect.size.width),
                       number(rect.size.height));
}

// Calls print once for each item, in order, which the numbering in nodes relies on. No items give
// "[]".
template <class Items, class Print>
std::string list(const Items& items, Print print)
{
    std::vector<std::string> printed;
    for (const auto& item : items)
        printed.push_back(print(item));
    return fmt::format("[{}]", fmt::join(printed, ", "));
}

// Collects members in the order they are added and doesn't look for repeated keys. As add returns
// the object itself, a whole reply can be chained on a temporary, and print returns a string of
// its own.
class Object {
public:
    /// The value is JSON already, or a number or a flag.
    template <class Json>
    Object& add(std::string_view key, const Json& value)
    {
        m_members.push_back(fmt::format("{}: {}", quote(key), value));
        return *this;
    }

    std::string print() const { return fmt::format("{{{}}}", fmt::join(m_members, ", ")); }

private:
    std::vector<std::string> m_members;
};

// Adds only the keys that fit the node's type. The tests are separate rather than exclusive,
// because one node can match several of them, and a plain node may gain nothing.
void addParticulars(Object& json, Node& node)
{
    if (const std::string picture = pictureOf(node); !picture.empty())
        json.add("picture", quote(picture));
    if (const auto* label = dynamic_cast<Label*>(&node))
        json.add("text", quote(label->getString()));
    if (const auto* bar = dynamic_cast<ProgressTimer*>(&node))
        json.add("percent", number(bar->getPercentage()));
    if (auto* skeleton = dynamic_cast<RQSkeletonAnimation*>(&node))
        json.add("skin", quote(skeleton->getSkeleton().getSkin()))
            .add("animation", quote(skeleton->getAnimationName(0)));
    if (const auto* model = dynamic_cast<Model*>(&node)) {
        // The dress is an object nested in the node's own, with one member for each category.
        Object dress;
        for (const auto& [category, item] : model->dressData)
            dress.add(category, item);
        json.add("model", quote(model->getModelName())).add("dress", dress.print());
    }
    if (const RQBase* base = RQBase::convertToRQBase(&node)) {
        json.add("enabled", base->isEnabled());
        json.add("userTag", number(base->getUserTag())).add("userString", quote(base->getUserString()));
    }
}

std::string percentiles(Profile::Milliseconds times)
{
    return Object().add("p50", number(times.p50)).add("p99", number(times.p99)).print();
}

} // namespace

std::string Replies::error(std::string_view message)
{
    return Object().add("error", quote(message)).print();
}

// The scene is 0 while the driver has no settled scene. The time is the driver's virtual clock, in
// seconds to three decimals.
std::string Replies::state(const Driver& driver)
{
    Object json;
    json.add("scene", driver.getScene()).add("time", number(driver.getTime()));
    return json.add("visible", box(Director::getInstance().getVisibleRect())).print();
}

std::string Replies::nodes()
{
    // The null entry gives the root the parent -1. It also counts in size(), hence the - 1 below:
    // the first node finds size 1 and gets id 0, the next finds 2 and gets id 1.
    std::unordered_map<const Node*, int> ids{{nullptr, -1}};
    const auto describe = [&ids](Node* node) {
        const int id = static_cast<int>(ids.size()) - 1;
        ids[node] = id;
        Object json;
        // at() throws for a parent that has no id yet, so this depends on listNodes putting
        // parents before their children. Ids hold for one reply only, as the map is built anew
        // each time.
        json.add("id", id).add("parent", ids.at(node->getParent())).add("class", quote(classNameOf(*node)));
        json.add("name", quote(node->getName())).add("tag", node->getTag()).add("box", box(worldBoxOf(*node)));
        json.add("shown", Nodes::isVisibleInParent(node)).add("opacity", int{node->getDisplayedOpacity()});
        addParticulars(json, *node);
        return json.print();
    };
    return Object().add("nodes", list(listNodes(), describe)).print();
}

std::string Replies::events(const DriverEvents& events)
{
    const auto describe = [](const HostCall& call) {
        // The action goes out as its enum value, so renumbering HostAction changes what readers of
        // the reply see.
        return Object().add("code", static_cast<int>(call.action)).add("text", quote(call.text)).print();
    };
    Object json;
    json.add("host", list(events.host, describe)).add("sounds", list(events.sounds, quote));
    return json.add("log", list(events.log, quote)).add("missing", list(events.missing, quote)).print();
}

std::string Replies::profile(const Profile& profile)
{
    Object json;
    // Times are milliseconds, and number keeps three decimals, so the finest step shown is a
    // microsecond.
    json.add("frameMs", percentiles(profile.frame)).add("updateMs", percentiles(profile.update));
    json.add("floorMs", number(profile.floorMs)).add("drawCalls", profile.drawCalls);
    json.add("textureBytes", profile.textureBytes).add("rssBytes", profile.rssBytes);
    return json.add("objects", profile.objects).print();
}

} // namespace vellory
