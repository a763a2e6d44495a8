/*
 * Checks the grade computed from a dressing score and the item suggested for a theme.
 */
#include "content/tables/Clothes.h"
#include "shop/dressing/DressLayer.h"
#include "shop/dressing/Grade.h"
#include "support/EngineTest.h"

namespace vellory {
namespace {

using DressingResult = EngineTest;

TEST_F(DressingResult, ScoreDecidesStarsAndBarHeight)
{
    struct Band {
        int score, stars, percent;
    };
    // The percentages here equal 20 + score / 640, rounded down and held at 100. A score of 24000
    // gives 20 + 37.5, so 57; 51199 gives 99 and 51200 gives 100.
    for (const Band& band : {Band{0, 1, 20},
                             {12799, 1, 39},
                             {12800, 2, 40},
                             {24000, 2, 57},
                             {30000, 3, 66},
                             {51199, 4, 99},
                             {51200, 5, 100},
                             {120000, 5, 100}}) {
        SCOPED_TRACE(band.score);
        const Grade grade = gradeFor(band.score);
        EXPECT_EQ(grade.stars, band.stars);
        EXPECT_EQ(grade.percent, band.percent);
    }
}

TEST_F(DressingResult, ASuggestionSuitsTheThemeOrIsTheFirstItem)
{
    // Among 26 skirts there is one for each theme.
    for (const _eThemeType theme : kThemes)
        EXPECT_EQ(Clothes::find("skirt", DressLayer::randomGetThemeBestClothes("skirt", theme, 26))->bestTheme, theme);
    // With a count of 3 or 0 the fallback is expected, item 1, so a caller gets a usable item
    // number even when nothing suits.
    EXPECT_EQ(DressLayer::randomGetThemeBestClothes("skirt", _eThemeType::Office, 3), 1);
    EXPECT_EQ(DressLayer::randomGetThemeBestClothes("skirt", _eThemeType::Rock, 0), 1);
}

} // namespace
} // namespace vellory
