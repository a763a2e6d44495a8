/*
 * Splits and joins the text cells of the tables; the readers by position split the whole cell
 * again on each call, and know only "#" as separator.
 */
#include "content/tables/Cells.h"

#include "engine/core/Numbers.h"
#include "framework/utils/Strings.h"

#include <fmt/ranges.h>

namespace vellory::cells {

std::vector<std::string> items(const std::string& cell, const char* separator)
{
    return Strings::split(cell, separator);
}

std::string item(const std::string& cell, int position)
{
    const std::vector<std::string> all = items(cell);
    // For "a#b", position 2 reads index 1 and gives "b"; positions 0 and 3 give an empty string.
    return position >= 1 && position <= std::ssize(all) ? all[position - 1] : std::string();
}

int number(const std::string& cell, int position)
{
    return toInt(item(cell, position));
}

float seconds(const std::string& cell, int position)
{
    return toFloat(item(cell, position));
}

std::string join(const std::vector<std::string>& items, const char* separator)
{
    return fmt::to_string(fmt::join(items, separator));
}

void append(std::string& cell, std::string_view item)
{
    // The first item goes in bare, since a leading "#" would shift every position by one.
    if (!cell.empty())
        cell += '#';
    cell += item;
}

} // namespace vellory::cells
