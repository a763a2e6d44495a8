/*
 * Holds one alternative and converts it on request. Numeric readings meet in `asDouble` and are
 * narrowed from there, while a list, map or text that is not held is answered with a shared empty
 * one. Lookups chain without checks, because an absent key gives a null value, whose own entries
 * are null too.
 */
#include "engine/core/Value.h"

#include "engine/core/Numbers.h"

#include <fmt/core.h>

namespace vellory {

namespace {
template <class T, class Variant>
const T& heldOrEmpty(const Variant& data)
{
    // Static, because callers receive a reference to it.
    static const T empty;
    const T* held = std::get_if<T>(&data);
    return held ? *held : empty;
}
} // namespace

Value::Value() = default;
Value::Value(bool flag) : m_data(flag) {}
Value::Value(int number) : m_data(number) {}
Value::Value(double number) : m_data(number) {}
// Without this overload a literal would become a flag, since a pointer converts to bool more
// readily than to std::string. The text must not be null.
Value::Value(const char* text) : m_data(std::string(text)) {}
Value::Value(std::string text) : m_data(std::move(text)) {}
Value::Value(ValueVector list) : m_data(std::move(list)) {}
Value::Value(ValueMap map) : m_data(std::move(map)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

bool Value::asBool() const
{
    // Texts other than "true" count as numbers: "2" is true, "yes" is false.
    return heldOrEmpty<std::string>(m_data) == "true" || asDouble() != 0;
}

int Value::asInt() const
{
    // A double holds each int exactly, so the detour changes none; 3.9 gives 3.
    return truncateToInt(asDouble());
}

float Value::asFloat() const
{
    return narrowToFloat(asDouble());
}

double Value::asDouble() const
{
    switch (getType()) {
    case Type::Bool: return std::get<bool>(m_data);
    case Type::Int: return std::get<int>(m_data);
    case Type::Double: return std::get<double>(m_data);
    case Type::String: return toDouble(std::get<std::string>(m_data));
    default: return 0;
    }
}

std::string Value::asString() const
{
    switch (getType()) {
    case Type::Bool: return asBool() ? "true" : "false";
    case Type::Int: return std::to_string(asInt());
    case Type::Double: return fmt::format("{}", asDouble());
    default: return heldOrEmpty<std::string>(m_data);
    }
}

const ValueVector& Value::asVector() const
{
    return heldOrEmpty<ValueVector>(m_data);
}

const ValueMap& Value::asMap() const
{
    return heldOrEmpty<ValueMap>(m_data);
}

const Value& Value::operator[](std::string_view key) const
{
    return valueAt(asMap(), key);
}

bool Value::operator==(const Value& other) const
{
    // The types must match as well: the int 1 does not equal the double 1.0.
    return m_data == other.m_data;
}

const Value& valueAt(const ValueMap& map, std::string_view key)
{
    static const Value null;
    // The map's transparent comparator lets the view be looked up without building a string.
    const auto entry = map.find(key);
    return entry == map.end() ? null : entry->second;
}

} // namespace vellory
