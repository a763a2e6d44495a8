// What the contest says about the player's place.
#pragma once

#include "content/tables/ConfigDataTemplate.h"

#include <string>

namespace vellory {

struct RankRemark {
    /// "same_remark" announces the place ("%i"). "before3_remark" lists praises for the podium and "end3_remark"
    /// remarks for the rest, where "[icon]" leaves room for a suggested item.
    std::string key;
    std::string text;

    static void InitData();
};

} // namespace vellory
