/*
 * Holds the short interface texts by key, each taken from its Wording when the rows are built, and
 * looks them up. A placeholder such as the %i of "left_days" comes back unfilled, so the caller
 * has to put the number in.
 */
#include "content/tables/TextConfig.h"

#include "content/tables/Wording.h"

namespace vellory {

void TextConfig::InitData()
{
    // clang-format off
    ConfigDataTemplate<TextConfig>::build([] { return std::vector<TextConfig>{
        {"talk_continue", Wording{"Tap to continue",                              "点击继续"}.text()},
        {"left_days",     Wording{"left %i days",                                 "还剩%i天"}.text()},
        {"gift_all",      Wording{"Bravo!\n You've got all the gifts.",           "恭喜你!礼包已领取完毕!"}.text()},
        {"get_gift",      Wording{"You may find it in gift box",                  "领取礼包可获得"}.text()},
        {"get_achieve",   Wording{"You may get it after completing achievements", "完成成就可获得"}.text()},
    }; });
    // clang-format on
}

std::string TextConfig::textOf(std::string_view key)
{
    // A null row becomes an empty string here, so callers need no null check.
    const TextConfig* row = ConfigDataTemplate<TextConfig>::Tem(key);
    return row ? row->text : std::string();
}

} // namespace vellory
