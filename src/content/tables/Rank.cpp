/*
 * Holds the podium outfits as one fixed table and answers two questions about it: under which key
 * a rival's outfit is stored, and which item she wears in a given category. InitData hands the
 * rows to ConfigDataTemplate, keyFor composes the key of a row, and itemOf reads one category out
 * of a row. Two agreements are kept by hand: the key prefixes must match the words from
 * contestThemeWord, and the number columns must follow the order of kCategories.
 */
#include "content/tables/Rank.h"

#include <fmt/format.h>

#include <algorithm>

namespace vellory {
namespace {

// The 42 rows are seven themes by three rivals by two variants. A column is known only by its
// position, so a category added to or moved in kCategories needs the same change in each row; a
// row left too short still compiles, with zeros at its end. An outfit has either a dress or a top
// with pants, never both, and always hair and shoes. "ball_number3_2", for instance, wears dress
// 12, so its top and pants are 0.
std::vector<Rank> makeRows()
{
    using enum _eSkinColor;
    // clang-format off
    return {
        //                     bag  top coat ears glas hair pant shoe wrst sock dres spec head neck belt
        {"ol_number1_1",      {  0,   0,  18,   5,   0,  19,   0,  18,   0,   0,  20,   0,   0,   0,   0}, White},
        {"ol_number1_2",      {  0,   0,   0,  10,   0,  14,   0,  17,   0,   0,  19,   0,   0,   3,   0}, Yellow},
        {"ol_number2_1",      {  0,  18,  17,   0,   0,   8,  17,  17,   0,   0,   0,   0,   0,   0,   0}, White},
        {"ol_number2_2",      {  0,  16,  16,   0,   0,  19,  16,  16,   0,   0,   0,   0,   0,   0,   0}, Yellow},
        {"ol_number3_1",      {  0,  17,   0,  10,   0,  14,  18,  18,   0,   0,   0,   0,   0,   0,   0}, Black},
        {"ol_number3_2",      {  0,   0,   0,   5,   2,  12,   0,  17,   4,   0,  21,   0,   0,   0,   0}, White},
        {"holiday_number1_1", {  0,   4,   5,   9,   8,  13,   4,   6,   0,   0,   0,   0,   0,   0,   0}, Yellow},
        {"holiday_number1_2", {  0,   4,   4,   0,   0,   9,   4,   5,   0,   0,   0,   0,   3,   0,   0}, White},
        {"holiday_number2_1", {  0,   5,   0,   0,   3,   4,   5,   5,   0,   0,   0,   0,   0,   0,   0}, Black},
        {"holiday_number2_2", {  0,   0,   0,   0,   3,   9,   0,   4,   0,   0,   5,   0,   0,   0,   5}, Yellow},
        {"holiday_number3_1", {  0,   6,   0,   0,   7,   2,   6,   6,   0,   0,   0,   0,   0,   0,   0}, Yellow},
        {"holiday_number3_2", {  0,   0,   0,   0,   0,  10,   0,   5,   0,   0,   6,   0,   0,   0,   0}, Yellow},
        {"ball_number1_1",    {  0,   8,   0,   1,   0,  14,   8,   7,   0,   0,   0,   0,   0,   0,   0}, Black},
        {"ball_number1_2",    {  0,   0,   0,   5,   0,  19,   0,   8,   0,   0,  11,   0,   0,   0,   0}, White},
        {"ball_number2_1",    {  0,   9,   0,   8,   0,  12,   9,   7,   0,   0,   0,   0,   0,   0,   0}, White},
        {"ball_number2_2",    {  0,   0,   0,   0,   0,   1,   0,   7,   2,   0,   8,   0,   0,   6,   0}, Yellow},
        {"ball_number3_1",    {  2,   0,   0,   0,   0,   1,   0,   7,   0,   0,   9,   0,   1,   2,   0}, White},
        {"ball_number3_2",    {  8,   0,   0,   0,   1,  19,   0,   9,   0,   0,  12,   0,   0,   5,   0}, White},
        {"act_number1_1",     {  0,   0,   0,   5,   0,   4,   0,  19,   0,   0,  24,   0,   0,   9,   0}, White},
        {"act_number1_2",     {  0,  20,   0,   0,   0,   8,  20,  21,   0,   0,   0,   0,   0,   0,   0}, Yellow},
        {"act_number2_1",     {  0,   0,   0,   1,   0,  19,   0,   8,   5,   0,  25,   0,   0,   6,   0}, Yellow},
        {"act_number2_2",     {  0,   0,   0,   0,   0,  13,   0,  20,   0,   0,  23,   0,   7,   5,   0}, White},
        {"act_number3_1",     {  0,   0,   0,   3,   0,  19,   0,  19,   0,   0,  26,   0,   0,   0,   0}, White},
        {"act_number3_2",     {  0,  19,   0,   0,   0,  20,  19,  19,   0,   0,   0,   0,   0,   0,   0}, Black},
        {"rock_number1_1",    {  0,  13,   0,   0,   2,  15,  13,  15,   0,   0,   0,   0,   0,  10,   0}, Black},
        {"rock_number1_2",    {  0,   0,   0,   0,   0,  15,   0,  14,   0,   0,  17,   0,   0,   0,   0}, Black},
        {"rock_number2_1",    {  0,  15,   0,   0,   0,  15,  13,  15,   1,   0,   0,   0,   0,   0,   0}, White},
        {"rock_number2_2",    {  0,   0,   0,   0,   0,   3,   0,  14,   0,   0,  18,   0,   5,   0,   0}, Black},
        {"rock_number3_1",    {  0,   0,  15,   0,   0,  18,   0,  14,   0,   3,  16,   0,   0,   0,   0}, White},
        {"rock_number3_2",    {  0,  14,   0,   0,   0,   3,  14,  13,   0,   5,   0,   0,   0,   0,   0}, Black},
        {"live_number1_1",    { 11,   0,   0,   0,   0,   1,   0,   1,   0,   0,   4,   0,   8,   0,   0}, White},
        {"live_number1_2",    {  0,   3,   0,   0,   0,   8,   2,   2,   0,   0,   0,   0,   0,   0,   0}, White},
        {"live_number2_1",    {  0,   2,   0,   0,   0,   6,   1,   1,   0,   0,   0,   0,   0,   0,   0}, Yellow},
        {"live_number2_2",    {  0,   0,   3,   0,   0,   1,   0,   1,   0,   0,   3,   0,   1,   0,   0}, White},
        {"live_number3_1",    {  0,   1,   0,   0,   6,   7,   2,   1,   0,   0,   0,   0,   6,   0,   0}, Yellow},
        {"live_number3_2",    {  7,   0,   0,   0,   0,  17,   0,   3,   0,   0,   1,   0,   0,   0,   0}, Yellow},
        {"sport_number1_1",   {  0,  10,   0,   0,   0,  17,  10,  10,   0,   0,   0,   0,   4,   0,   0}, Black},
        {"sport_number1_2",   {  0,  11,   0,   0,   1,   9,  11,  10,   0,   9,   0,   0,   0,   0,   0}, Black},
        {"sport_number2_1",   {  0,   0,   0,   0,   0,   7,   0,  10,   0,   0,  15,   0,   0,   0,   0}, Yellow},
        {"sport_number2_2",   {  0,   0,  12,   0,   0,  13,   0,  12,   0,   0,  14,   0,   0,   0,   0}, Yellow},
        {"sport_number3_1",   {  0,  12,   0,   0,   3,   9,  12,  12,   3,  10,   0,   0,   0,   0,   0}, Yellow},
        {"sport_number3_2",   {  0,   0,   0,   0,   0,   8,   0,  12,   0,   0,  13,   0,   0,   0,   0}, Black},
    };
    // clang-format on
}

} // namespace

void Rank::InitData()
{
    // The function itself is passed, not its result, so build decides when the rows are made.
    ConfigDataTemplate<Rank>::build(makeRows);
}

std::string Rank::keyFor(_eThemeType theme, int rival, int variant)
{
    // Neither number is checked: rival 4 gives a well-formed key such as "ball_number4_1" that no
    // row has. The pattern must stay in step with the keys written out in makeRows.
    return fmt::format("{}_number{}_{}", contestThemeWord(theme), rival, variant);
}

// An answer of 0 has two meanings: nothing is worn in the category, or the name is not in
// kCategories at all. A misspelt name therefore passes silently as an empty place.
int Rank::itemOf(std::string_view category) const
{
    // The position found here is also the index into items, as both arrays have the same length.
    // "skirt" is at position 10, which in the row "ball_number3_2" holds 12.
    const auto column = std::ranges::find(kCategories, category);
    // Without the test for end, an unknown name would read items at 15, one past its last element.
    return column == kCategories.end() ? 0 : items[column - kCategories.begin()];
}

} // namespace vellory
