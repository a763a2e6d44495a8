/*
 * Reads the message texts from the XML file for the current language and keeps them in the same
 * kind of table as the built-in rows.
 */
#include "content/tables/MessageTemplate.h"

#include "content/tables/XmlTable.h"

namespace vellory {
namespace {

std::string fileFor(const std::string& language)
{
    // Other languages, "English" and "Default" among them, share the plain file: "German" reads
    // configXml/MessageTemplate.xml.
    const bool isTranslated = language == "Chinese" || language == "French" || language == "Korean";
    return isTranslated ? "configXml/MessageTemplate_" + language + ".xml" : "configXml/MessageTemplate.xml";
}

std::vector<MessageTemplate> readRows()
{
    XmlTable table;
    table.parse(fileFor(ConfigLanguageSetting::instance()->getCurLanguageName()));
    std::vector<MessageTemplate> rows;
    for (const auto& [key, cells] : table.queryAttributes())
        rows.push_back({cells.convertToString("Key"), cells.convertToString("Text")});
    return rows;
}

} // namespace

void MessageTemplate::InitData()
{
    ConfigDataTemplateXml<MessageTemplate>::build(readRows);
}

} // namespace vellory
