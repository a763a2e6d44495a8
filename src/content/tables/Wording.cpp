/*
 * Picks the English or the Chinese half of a Wording, by two different tests, and joins several
 * picks into one list cell, in the order given.
 */
#include "content/tables/Wording.h"

#include "content/tables/Cells.h"
#include "content/tables/ConfigLanguageSetting.h"

namespace vellory {

const char* Wording::text() const
{
    return usesChineseTexts() ? chinese : english;
}

const char* Wording::textInAnyStore() const
{
    return isChinese() ? chinese : english;
}

std::string textList(std::initializer_list<Wording> wordings)
{
    std::string cell;
    for (const Wording& wording : wordings)
        cells::append(cell, wording.text());
    return cell;
}

} // namespace vellory
