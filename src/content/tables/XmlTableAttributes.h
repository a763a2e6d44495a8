// One row of an XML table: its cells by attribute name.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace vellory {

class XmlTableAttributes {
public:
    /// A name that is already there keeps its first value.
    void add(const std::string& name, const std::string& value) { m_cells.try_emplace(name, value); }

    // A missing cell reads as empty, 0 or false.
    std::string convertToString(std::string_view name) const;
    int convertToInt(std::string_view name) const;
    float convertToFloat(std::string_view name) const;
    /// True for "true" and for any whole number but 0.
    bool convertToBool(std::string_view name) const;

private:
    std::map<std::string, std::string, std::less<>> m_cells;
};

} // namespace vellory
