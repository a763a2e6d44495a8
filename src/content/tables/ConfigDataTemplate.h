// Storage and lookups for a built-in table, shared by every row type.
#pragma once

#include "content/tables/ConfigLanguageSetting.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vellory {

/// A row is a plain record with a `key`. Its type has a static InitData() that hands its rows to build().
/// Rows follow the language, so a row pointer is good until the first lookup after the language changes.
template <class Row>
class ConfigDataTemplate {
public:
    /// The row under the key, or null.
    static const Row* Tem(std::string_view key)
    {
        Row::InitData();
        const auto found = mapdata.find(key);
        return found == mapdata.end() ? nullptr : &found->second;
    }

    static bool Has(std::string_view key) { return Tem(key) != nullptr; }

    /// The rows of a group ("Common"), or the one row that a whole key names, in key order.
    /// The next call reuses the list.
    static const std::vector<const Row*>& Lis(std::string prefix)
    {
        Row::InitData();
        if (!prefix.ends_with(':'))
            prefix += ':';
        arr.clear();
        for (const auto& [key, row] : mapdata) {
            if ((key + ':').starts_with(prefix))
                arr.push_back(&row);
        }
        return arr;
    }

    static void Release()
    {
        arr.clear();
        mapdata.clear();
        isInstance = false;
    }

    /// Fills the table from makeRows() unless it is already built for the current language.
    /// Of two rows with one key the first stays.
    template <class MakeRows>
    static void build(MakeRows makeRows)
    {
        const std::string& language = ConfigLanguageSetting::instance()->getCurLanguageName();
        if (isInstance && language == lastLoadLanguage)
            return;
        Release();
        lastLoadLanguage = language;
        isInstance = true; // before the rows, so that a lookup made meanwhile starts no second build
        for (const Row& row : makeRows())
            mapdata.try_emplace(keyOf(row), row);
    }

private:
    static const std::string& keyOf(const Row& row)
    {
        if constexpr (requires { row.Key; }) // rows read from XML name their cells as the file does
            return row.Key;
        else
            return row.key;
    }

    static inline std::map<std::string, Row, std::less<>> mapdata;
    static inline std::vector<const Row*> arr;
    static inline bool isInstance = false;
    static inline std::string lastLoadLanguage;
};

} // namespace vellory
