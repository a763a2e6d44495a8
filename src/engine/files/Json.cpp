/*
 * Turns JSON text into a tree by feeding the events of RapidJSON's reader to a builder, then
 * answers lookups on that tree. Lookups return references into the tree or to one shared null
 * value, so chains such as `json["a"]["b"]` work even when `a` is absent.
 */
#include "engine/files/Json.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/files/FileUtils.h"

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <utility>

namespace vellory {

namespace {

const Json& null()
{
    return immortal<Json>();
}

// Folds only the ASCII letters; other bytes must match exactly.
bool equalInAnyCase(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

} // namespace

// Receives the parser's events and grows the tree.
struct Json::Builder : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Builder> {
    static constexpr std::size_t kMaxDepth = 200;

    Json holder;
    // The containers being filled, innermost last. The pointers stay valid because a container
    // gets no new child while an earlier child is still open, so its vector cannot move.
    std::vector<Json*> open{&holder};
    std::string key;

    Json& add(Type type, double number = 0)
    {
        Json& value = open.back()->m_children.emplace_back();
        value.m_type = type;
        value.m_number = number;
        // Taking the key also clears it. In `{"a":[1]}` the array takes `a`, and the 1 inside gets
        // an empty key.
        value.m_key = std::exchange(key, {});
        return value;
    }
    bool leaf(Type type, double number = 0)
    {
        add(type, number);
        return true;
    }
    bool enter(Type type)
    {
        open.push_back(&add(type));
        // False stops the parse. The holder counts as one, so 199 nested containers pass and the
        // 200th is refused. This also bounds the reader's recursion.
        return open.size() <= kMaxDepth;
    }
    bool leave()
    {
        open.pop_back();
        return true;
    }

    bool Null() { return leaf(Type::Null); }
    bool Bool(bool flag) { return leaf(Type::Bool, flag); }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool)
    {
        return leaf(Type::Number, toDouble({text, length}));
    }
    bool String(const char* text, rapidjson::SizeType length, bool)
    {
        add(Type::String).m_text.assign(text, length);
        return true;
    }
    bool Key(const char* text, rapidjson::SizeType length, bool)
    {
        key.assign(text, length);
        return true;
    }
    bool StartObject() { return enter(Type::Object); }
    bool EndObject(rapidjson::SizeType) { return leave(); }
    bool StartArray() { return enter(Type::Array); }
    bool EndArray(rapidjson::SizeType) { return leave(); }
};

std::optional<Json> Json::read(const std::string& name)
{
    const std::optional<std::string> text = FileUtils::read(name);
    if (!text)
        return std::nullopt;
    std::optional<Json> json = parse(*text);
    // A missing or unreadable file was already logged by `FileUtils::read`; only malformed text is
    // logged here.
    if (!json)
        Log::error("files", "{} is not well-formed JSON", name);
    return json;
}

std::optional<Json> Json::parse(std::string_view text)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());

    Builder builder;
    rapidjson::MemoryStream stream(text.data(), text.size());
    if (!rapidjson::Reader().Parse<rapidjson::kParseNumbersAsStringsFlag>(stream, builder))
        return std::nullopt;
    // A successful parse means exactly one root value, so the holder has a first child.
    return std::move(builder.holder.m_children.front());
}

int Json::asInt(int fallback) const
{
    // Text is not converted: `"12"` in quotes gives the fallback.
    return isNumber() ? truncateToInt(m_number) : fallback;
}

float Json::asFloat(float fallback) const
{
    return isNumber() ? narrowToFloat(m_number) : fallback;
}

const Json& Json::operator[](std::string_view key) const
{
    // The first match in file order wins: for `{"Name":1,"name":2}`, `NAME` finds 1.
    if (isObject())
        for (const Json& member : m_children)
            if (equalInAnyCase(member.m_key, key))
                return member;
    return null();
}

const Json& Json::at(std::size_t index) const
{
    return index < size() ? m_children[index] : null();
}

} // namespace vellory
