/*
 * Lists the 44 decorations that the shop can show, with the pictures, the place and the price of
 * each. Rows that share a slotName are rival looks for one place, while an addition has a place of
 * its own. find() turns a number from 1 to kCount into a key, so the numbering must stay without
 * gaps and kCount must grow with the table.
 */
#include "content/tables/MainItems.h"

namespace vellory {

// An addition has the same nodeName and slotName. Each slot of looks has exactly one row that
// costs 0, which is the look the shop starts with. In the two-part sofa the names pair up by
// position: "sofa01#sofa01_2" puts sofa01 on the node sofa and sofa01_2 on the node sofa02. Note
// that sofa02 is a node in the slot column but a picture in item_44. Since the slotName is also
// the key of the stored choice, renaming one loses what the player had chosen there.
void MainItems::InitData()
{
    // clang-format off
    ConfigDataTemplate<MainItems>::build([] { return std::vector<MainItems>{
        {"item_1",  "show_stand03",      "show_stand03",     5, kAddition},
        {"item_2",  "show_stand06",      "show_stand06",     5, kAddition},
        {"item_3",  "show_stand07",      "show_stand07",     5, kAddition},
        {"item_4",  "show_stand08",      "show_stand08",     5, kAddition},
        {"item_5",  "show_stand04",      "show_stand04",    10, kAddition},
        {"item_6",  "show_stand05",      "show_stand05",    10, kAddition},
        {"item_7",  "ornamental06",      "ornamental06",    10, kAddition},
        {"item_8",  "ornamental07",      "ornamental07",    10, kAddition},
        {"item_9",  "ornamental01",      "ornamental01",    25, kAddition},
        {"item_10", "ornamental02",      "ornamental02",    25, kAddition},
        {"item_11", "ornamental03",      "ornamental03",    25, kAddition},
        {"item_12", "ornamental04",      "ornamental04",    30, kAddition},
        {"item_13", "ornamental05",      "ornamental05",    30, kAddition},
        {"item_14", "light03",           "light03",         40, kAddition},
        {"item_15", "mirror",            "mirror",           0, kLook},
        {"item_16", "mirror01",          "mirror",          35, kLook},
        {"item_17", "mirror02",          "mirror",          40, kLook},
        {"item_18", "photowall01",       "photowall",        0, kLook},
        {"item_19", "photowall02",       "photowall",       40, kLook},
        {"item_20", "photowall03",       "photowall",       40, kLook},
        {"item_21", "photowall04",       "photowall",       40, kLook},
        {"item_22", "photowall05",       "photowall",       40, kLook},
        {"item_23", "photowall06",       "photowall",       40, kLook},
        {"item_24", "hanger",            "hanger",           0, kLook},
        {"item_25", "hanger01",          "hanger",          45, kLook},
        {"item_26", "hanger02",          "hanger",          55, kLook},
        {"item_27", "function_course",   "function_course",  0, kLook},
        {"item_28", "function_course01", "function_course", 50, kLook},
        {"item_29", "function_course02", "function_course", 60, kLook},
        {"item_30", "ornamental08",      "ornamental08",     0, kLook},
        {"item_31", "ornamental08_01",   "ornamental08",    55, kLook},
        {"item_32", "ornamental08_02",   "ornamental08",    60, kLook},
        {"item_33", "G01",               "rug",              0, kLook},
        {"item_34", "G02",               "rug",             60, kLook},
        {"item_35", "G03",               "rug",             65, kLook},
        {"item_36", "show_stand01",      "show_stand01",     0, kLook},
        {"item_37", "show_stand01_01",   "show_stand01",    60, kLook},
        {"item_38", "show_stand01_02",   "show_stand01",    65, kLook},
        {"item_39", "cashier",           "cashier",          0, kLook},
        {"item_40", "cashier01",         "cashier",         60, kLook},
        {"item_41", "cashier02",         "cashier",         70, kLook},
        {"item_42", "sofa#sofa_2",       "sofa#sofa02",      0, kLook},
        {"item_43", "sofa01#sofa01_2",   "sofa#sofa02",     70, kLook},
        {"item_44", "sofa02#sofa02_2",   "sofa#sofa02",     80, kLook},
    }; });
    // clang-format on
}

const MainItems* MainItems::find(int number)
{
    // The table sorts its keys as text, which puts "item_10" before "item_2". Counting through
    // find() keeps the order written above. Numbers outside the table, such as 0 or 45, give null.
    return ConfigDataTemplate<MainItems>::Tem("item_" + std::to_string(number));
}

} // namespace vellory
