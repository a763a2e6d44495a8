/*
 * Reads the cells of a row as text, and converts that text on each call to a number or a flag.
 */
#include "content/tables/XmlTableAttributes.h"

#include "engine/core/Numbers.h"

namespace vellory {

std::string XmlTableAttributes::convertToString(std::string_view name) const
{
    const auto found = m_cells.find(name);
    return found == m_cells.end() ? std::string() : found->second;
}

int XmlTableAttributes::convertToInt(std::string_view name) const
{
    return toInt(convertToString(name));
}

float XmlTableAttributes::convertToFloat(std::string_view name) const
{
    return toFloat(convertToString(name));
}

bool XmlTableAttributes::convertToBool(std::string_view name) const
{
    // The second test accepts the word "true", which is no number; it is case-sensitive.
    return convertToInt(name) != 0 || convertToString(name) == "true";
}

} // namespace vellory
