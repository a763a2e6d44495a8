// Texts that live in an XML file for each language rather than in code.
#pragma once

#include "content/tables/ConfigDataTemplate.h"

#include <string>

namespace vellory {

/// A table read from a file is stored, looked up and rebuilt exactly like a built-in one.
template <class Row>
using ConfigDataTemplateXml = ConfigDataTemplate<Row>;

struct MessageTemplate {
    std::string Key;
    std::string Text;

    static void InitData();
};

} // namespace vellory
