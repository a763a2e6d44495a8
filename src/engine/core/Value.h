// A value of a dictionary file: nothing, a flag, a number, a text, a list or a map.
#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace vellory {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;

class Value {
public:
    enum class Type { Null, Bool, Int, Double, String, Vector, Map };

    Value();
    Value(bool flag);
    Value(int number);
    Value(double number);
    Value(const char* text);
    Value(std::string text);
    Value(ValueVector list);
    Value(ValueMap map);
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    Type getType() const { return static_cast<Type>(m_data.index()); }
    bool isNull() const { return getType() == Type::Null; }

    /// Flags, numbers and texts convert into each other; anything else reads as false, 0 or empty.
    bool asBool() const;
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    std::string asString() const;
    const ValueVector& asVector() const;
    const ValueMap& asMap() const;

    /// The entry of a map, or a null value.
    const Value& operator[](std::string_view key) const;

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, int, double, std::string, ValueVector, ValueMap> m_data;
};

/// The entry of a map, or a null value; unlike the map's own subscript it never adds one.
const Value& valueAt(const ValueMap& map, std::string_view key);

} // namespace vellory
