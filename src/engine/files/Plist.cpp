/*
 * Converts between XML property lists and `Value` trees. Reading parses the text with tinyxml2 and
 * walks its elements recursively, copying everything out before the document is destroyed.
 * Printing walks the tree the same way and pushes elements to a printer. File access and its
 * logging of missing files are left to `FileUtils`.
 */
#include "engine/files/Plist.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/files/FileUtils.h"

#include <tinyxml2.h>

namespace vellory {

namespace {

using tinyxml2::XMLElement;
using tinyxml2::XMLPrinter;

// An element such as `<string/>` has no text node and gives null, which becomes an empty string
// here. Other text still belongs to the document and must not outlive it.
const char* textOf(const XMLElement& element)
{
    const char* text = element.GetText();
    return text ? text : "";
}

Value readValue(const XMLElement& element);

// A key without a value, or a value without a key, costs only that entry.
ValueMap readDictionary(const XMLElement& dictionary)
{
    ValueMap entries;
    // Each key is paired with the element right after it. In
    // `<key>a</key><key>b</key><string>x</string>`, `a` is paired with a `key` element, which
    // reads as null and is skipped, while `b` gets `x`. A repeated key keeps its last readable
    // value.
    for (auto* key = dictionary.FirstChildElement("key"); key; key = key->NextSiblingElement("key"))
        if (const XMLElement* element = key->NextSiblingElement())
            if (Value value = readValue(*element); !value.isNull())
                entries.insert_or_assign(textOf(*key), std::move(value));
    return entries;
}

ValueVector readArray(const XMLElement& array)
{
    ValueVector items;
    // Unlike in a dictionary, an element of unknown kind stays as a null item, so the items after
    // it keep their index.
    for (auto* item = array.FirstChildElement(); item; item = item->NextSiblingElement())
        items.push_back(readValue(*item));
    return items;
}

// A number that is not one stays text, so that its reader can tell it from a real 0.
Value readNumber(const XMLElement& element, bool whole)
{
    const std::string_view text = textOf(element);
    // Without a single digit the text is kept: `<integer>abc</integer>` becomes the string `abc`.
    if (text.find_first_of("0123456789") == std::string_view::npos)
        return std::string(text);
    return whole ? Value(toInt(text)) : Value(toDouble(text));
}

// Element names are matched exactly, in lower case. Any other kind gives null.
Value readValue(const XMLElement& element)
{
    const std::string_view kind = element.Name();
    if (kind == "string")
        return textOf(element);
    if (kind == "integer" || kind == "real")
        return readNumber(element, kind == "integer");
    if (kind == "true" || kind == "false")
        return kind == "true";
    if (kind == "array")
        return readArray(element);
    if (kind == "dict")
        return readDictionary(element);
    return {};
}

void printLeaf(XMLPrinter& printer, const char* kind, const std::string& text)
{
    printer.OpenElement(kind);
    // Pushing even an empty text would end the opening tag. Skipping it lets the printer write the
    // short form, such as `<true/>`.
    if (!text.empty())
        printer.PushText(text.c_str());
    printer.CloseElement();
}

void printValue(XMLPrinter& printer, const Value& value);

void printDictionary(XMLPrinter& printer, const ValueMap& dictionary)
{
    printer.OpenElement("dict");
    for (const auto& [key, value] : dictionary) {
        printLeaf(printer, "key", key);
        printValue(printer, value);
    }
    printer.CloseElement();
}

void printValue(XMLPrinter& printer, const Value& value)
{
    switch (value.getType()) {
    case Value::Type::Bool: return printLeaf(printer, value.asBool() ? "true" : "false", "");
    case Value::Type::Int: return printLeaf(printer, "integer", value.asString());
    case Value::Type::Double: return printLeaf(printer, "real", value.asString());
    // Null is written as a `string` element, so the entry keeps a value beside its key but comes
    // back as text.
    case Value::Type::Null:
    case Value::Type::String: return printLeaf(printer, "string", value.asString());
    case Value::Type::Map: return printDictionary(printer, value.asMap());
    case Value::Type::Vector:
        printer.OpenElement("array");
        for (const Value& item : value.asVector())
            printValue(printer, item);
        return printer.CloseElement();
    }
}

} // namespace

std::optional<ValueMap> Plist::read(const std::string& name)
{
    const std::optional<std::string> text = FileUtils::read(name);
    if (!text)
        return std::nullopt;
    std::optional<ValueMap> dictionary = parse(*text);
    if (!dictionary)
        Log::error("files", "{} is not a dictionary file", name);
    return dictionary;
}

bool Plist::write(const std::string& path, const ValueMap& dictionary)
{
    return FileUtils::write(path, print(dictionary));
}

std::optional<ValueMap> Plist::parse(std::string_view text)
{
    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS)
        return std::nullopt;
    const XMLElement* plist = document.FirstChildElement("plist");
    // Only a `dict` directly inside the `plist` root is accepted; a list whose root holds just an
    // array gives nothing.
    const XMLElement* dictionary = plist ? plist->FirstChildElement("dict") : nullptr;
    return dictionary ? std::optional(readDictionary(*dictionary)) : std::nullopt;
}

std::string Plist::print(const ValueMap& dictionary)
{
    XMLPrinter printer;
    printer.PushDeclaration(R"(xml version="1.0" encoding="UTF-8")");
    printer.OpenElement("plist");
    // Attributes must be pushed before any content, while the opening tag is still unfinished.
    printer.PushAttribute("version", "1.0");
    printDictionary(printer, dictionary);
    printer.CloseElement();
    // The returned string is a copy, made before the printer and its buffer go away.
    return printer.CStr();
}

} // namespace vellory
