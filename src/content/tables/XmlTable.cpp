#include "content/tables/XmlTable.h"

#include "engine/files/FileUtils.h"

#include <tinyxml2.h>

#include <algorithm>
#include <set>
#include <string_view>

namespace vellory {
namespace {

constexpr auto npos = std::string_view::npos;

// As the parser counts it.
bool isSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::size_t skipSpace(std::string_view text, std::size_t at)
{
    while (at < text.size() && isSpace(text[at]))
        ++at;
    return at;
}

// The end of the start tag at `at` ("<" already passed), with every attribute whose name came earlier in the tag
// left out of `out`; npos when the tag is not one that the parser would read, which then sees it as it stands.
std::size_t copyStartTag(std::string_view text, std::size_t at, std::string& out)
{
    std::size_t end = at;
    while (end < text.size() && !isSpace(text[end]) && text[end] != '/' && text[end] != '>')
        ++end;
    std::string tag(text.substr(at, end - at));
    std::set<std::string_view> names;
    for (at = end;;) {
        const std::size_t name = skipSpace(text, at);
        if (name >= text.size())
            return npos;
        if (text[name] == '/' || text[name] == '>') {
            out += '<';
            out += tag;
            return name;
        }
        std::size_t nameEnd = name;
        while (nameEnd < text.size() && !isSpace(text[nameEnd]) && std::string_view("=/>").find(text[nameEnd]) == npos)
            ++nameEnd;
        const std::size_t equals = skipSpace(text, nameEnd);
        const std::size_t quote = equals < text.size() && text[equals] == '=' ? skipSpace(text, equals + 1) : npos;
        if (quote >= text.size() || (text[quote] != '"' && text[quote] != '\''))
            return npos;
        const std::size_t closing = text.find(text[quote], quote + 1);
        if (closing == npos)
            return npos;
        end = closing + 1;
        if (names.insert(text.substr(name, nameEnd - name)).second)
            tag += text.substr(at, end - at);
        at = end;
    }
}

// A name twice in one element makes the parser refuse the whole file. Such a row keeps the first value, so the later
// ones are dropped before parsing. Comments, character data, declarations and end tags are copied as they stand.
std::string withoutRepeatedAttributes(std::string_view text)
{
    static constexpr std::pair<std::string_view, std::string_view> kUntouched[] = {
        {"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}, {"<!", ">"}, {"</", ">"}};
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('<', at);
        out += text.substr(at, open - at);
        if (open == npos)
            break;
        const auto* untouched = std::ranges::find_if(
            kUntouched, [&](const auto& markup) { return text.substr(open).starts_with(markup.first); });
        std::size_t end = npos;
        if (untouched != std::end(kUntouched)) {
            const std::size_t close = text.find(untouched->second, open + untouched->first.size());
            if (close != npos) {
                end = close + untouched->second.size();
                out += text.substr(open, end - open);
            }
        } else {
            end = copyStartTag(text, open + 1, out);
        }
        if (end == npos) {
            out += text.substr(open);
            break;
        }
        at = end;
    }
    return out;
}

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
    const std::string text =
        withoutRepeatedAttributes(FileUtils::fileExists(path) ? FileUtils::read(path).value_or("") : "");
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
