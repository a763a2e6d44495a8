// Table cells that hold several values: "#" between items, ";" between groups of items, ":" between files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vellory::cells {

/// An empty cell has one empty item, and a run of separators counts as one.
std::vector<std::string> items(const std::string& cell, const char* separator = "#");
/// The item at a position counted from 1, as levels are; empty when there is none.
std::string item(const std::string& cell, int position);
/// That item as a whole number; 0 when it is none.
int number(const std::string& cell, int position);
/// That item as a decimal number; 0 when it is none.
float seconds(const std::string& cell, int position);

std::string join(const std::vector<std::string>& items, const char* separator = "#");
/// Adds an item to the end of a "#" list.
void append(std::string& cell, std::string_view item);

} // namespace vellory::cells
