// A parsed JSON tree for documents and skeletons: keys match in any letter case, and what is absent reads as null.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vellory {

class Json {
public:
    enum class Type : char { Null, Bool, Number, String, Array, Object };

    /// Nothing, and one log line, when the file is missing, malformed or nested absurdly deep.
    static std::optional<Json> read(const std::string& name);
    static std::optional<Json> parse(std::string_view text);

    Type getType() const { return m_type; }
    bool isNull() const { return m_type == Type::Null; }
    bool isNumber() const { return m_type == Type::Number; }
    bool isString() const { return m_type == Type::String; }
    bool isArray() const { return m_type == Type::Array; }
    bool isObject() const { return m_type == Type::Object; }

    /// This value's key in its object.
    const std::string& getKey() const { return m_key; }

    /// Null gives the fallback; otherwise only the literal `true` is true.
    bool asBool(bool fallback = false) const { return isNull() ? fallback : m_type == Type::Bool && m_number != 0; }
    /// Anything of another type gives the fallback.
    int asInt(int fallback = 0) const;
    float asFloat(float fallback = 0) const;
    std::string asString(std::string_view fallback = {}) const { return isString() ? m_text : std::string(fallback); }

    /// The first member of that name, or null.
    const Json& operator[](std::string_view key) const;
    bool has(std::string_view key) const { return !(*this)[key].isNull(); }
    /// An element, or null beyond the end.
    const Json& at(std::size_t index) const;

    /// The elements of an array or the members of an object, in file order.
    std::size_t size() const { return m_children.size(); }
    const Json* begin() const { return m_children.data(); }
    const Json* end() const { return begin() + size(); }

private:
    struct Builder;

    Type m_type = Type::Null;
    double m_number = 0;
    std::string m_key;
    std::string m_text;
    std::vector<Json> m_children;
};

} // namespace vellory
