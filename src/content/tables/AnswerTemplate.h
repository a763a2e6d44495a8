// The questions of the picture quiz.
#pragma once

#include "content/tables/ConfigDataTemplate.h"

#include <string>

namespace vellory {

struct AnswerTemplate {
    static constexpr int kCount = 35;

    enum Kind { kOutfits = 1, kIcons = 2 };

    std::string key;
    std::string question;
    std::string options; ///< groups joined by ";", each four picture paths joined by "#"
    std::string answers; ///< the right picture of each group, joined by ";"
    Kind kind;

    static void InitData();
    static const AnswerTemplate* find(int number);
};

} // namespace vellory
