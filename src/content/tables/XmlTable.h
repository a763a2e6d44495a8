// A table kept in an XML file: each child of "XML_TABLE" is a row, keyed by its first attribute.
#pragma once

#include "content/tables/XmlTableAttributes.h"

namespace vellory {

class XmlTable {
public:
    using Rows = std::map<std::string, XmlTableAttributes, std::less<>>;

    /// Adds the rows of a file. Of two rows with one key the first stays; a file without a table adds none.
    void parse(const std::string& path);

    const Rows& queryAttributes() const { return m_rows; }
    /// The row under the key, or null.
    const XmlTableAttributes* queryAttribute(std::string_view key) const;

private:
    Rows m_rows;
};

} // namespace vellory
