#include "content/tables/XmlTable.h"

#include "engine/files/FileUtils.h"

#include <tinyxml2.h>

namespace vellory {
namespace {

XmlTableAttributes readRow(const tinyxml2::XMLElement& element)
{
    XmlTableAttributes row;
    for (const auto* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next())
        row.add(attribute->Name(), attribute->Value());
    return row;
}

} // namespace

void XmlTable::parse(const std::string& path)
{
    const std::string text = FileUtils::fileExists(path) ? FileUtils::read(path).value_or("") : "";
    tinyxml2::XMLDocument document;
    document.Parse(text.data(), text.size());
    const tinyxml2::XMLElement* table = document.FirstChildElement("XML_TABLE");
    if (!table)
        return;
    for (const auto* element = table->FirstChildElement(); element; element = element->NextSiblingElement()) {
        if (const tinyxml2::XMLAttribute* key = element->FirstAttribute())
            m_rows.try_emplace(key->Value(), readRow(*element));
    }
}

const XmlTableAttributes* XmlTable::queryAttribute(std::string_view key) const
{
    const auto found = m_rows.find(key);
    return found == m_rows.end() ? nullptr : &found->second;
}

} // namespace vellory
