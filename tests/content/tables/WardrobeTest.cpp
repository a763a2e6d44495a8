/*
 * Guards the balance of the wardrobe's scores against the star thresholds. The helpers collect a
 * category's items and sort what those made for one theme score in another, so that the tests can
 * take the worst or the best of them and add up outfits. The last test does the same sum for the
 * outfits that the Rank table puts on the podium.
 */
#include "content/ContentTest.h"
#include "content/tables/Clothes.h"
#include "content/tables/Rank.h"

#include <algorithm>

namespace vellory {
namespace {

using Wardrobe = ContentTest;

// The thresholds are 12800 apart, and a score equal to one counts as reaching it.
constexpr int kThreeStars = 25600;
constexpr int kFourStars = 38400;
constexpr int kFiveStars = 51200;

std::vector<const Clothes*> itemsOf(std::string_view category)
{
    // Numbers run from 1 until the first one that is not found, so a gap hides the items behind
    // it. The counts in the first test reveal such a gap.
    std::vector<const Clothes*> items;
    for (int number = 1; const Clothes* item = Clothes::find(category, number); ++number)
        items.push_back(item);
    return items;
}

/// What the items made for one theme score in another, in rising order.
std::vector<int> scores(std::string_view category, _eThemeType madeFor, _eThemeType wornFor)
{
    std::vector<int> result;
    for (const Clothes* item : itemsOf(category)) {
        if (item->bestTheme == madeFor)
            result.push_back(item->scoreFor(wornFor));
    }
    // Callers rely on the order: front() is the worst item and back() the best. Both need at least
    // one item made for that theme in the category.
    std::ranges::sort(result);
    return result;
}

int bestOutfit(_eThemeType madeFor, _eThemeType wornFor)
{
    // No coat is counted. With the highest scores listed below, the sum can reach 14080 + 25600 +
    // 14080 = 53760, a little above five stars.
    return scores("hair", madeFor, wornFor).back() + scores("skirt", madeFor, wornFor).back() +
           scores("shoe", madeFor, wornFor).back();
}

TEST_F(Wardrobe, GarmentsSpanTheirCategorysScoresAndScoreHighestInTheirBestTheme)
{
    // The least score is 11 percent of the most, rounded down: 14080 * 0.11 = 1548.8 gives 1548.
    // Clothes and pants together reach the 25600 of a skirt.
    struct Category {
        const char* name;
        std::size_t count;
        int least;
        int most;
    };
    for (const Category& category : {Category{"hair", 20, 1548, 14080},
                                     {"clothes", 21, 1408, 12800},
                                     {"pants", 21, 1408, 12800},
                                     {"skirt", 26, 2816, 25600},
                                     {"coat", 18, 1126, 10240},
                                     {"shoe", 21, 1548, 14080}}) {
        SCOPED_TRACE(category.name);
        std::vector<int> all;
        for (const Clothes* item : itemsOf(category.name)) {
            SCOPED_TRACE(item->key);
            // Scores for all themes go into one pool, so the limits hold for the category as a
            // whole and not for each item.
            all.insert(all.end(), item->themeScore.begin(), item->themeScore.end());
            // The scores stand in the order of kThemes, so the position of the highest one names
            // the theme. On a tie the first one counts.
            EXPECT_EQ(item->bestTheme, kThemes[std::ranges::max_element(item->themeScore) - item->themeScore.begin()]);
        }
        EXPECT_EQ(itemsOf(category.name).size(), category.count);
        EXPECT_EQ(std::ranges::min(all), category.least);
        EXPECT_EQ(std::ranges::max(all), category.most);
    }
}

// Hair 11 suits holidays and everyday wear equally well, and reaches five stars on a holiday only with a coat.
TEST_F(Wardrobe, AnyCompleteOutfitOfAThemesOwnItemsEarnsFiveStars)
{
    for (const _eThemeType theme : kThemes) {
        SCOPED_TRACE(themeWord(theme));
        const auto worst = [theme](const char* category) { return scores(category, theme, theme).front(); };
        // A skirt takes the place of clothes and pants together, so the weaker of the two ways to
        // dress is the one to test.
        const int body = std::min(worst("skirt"), worst("clothes") + worst("pants"));
        for (const Clothes* hair : itemsOf("hair")) {
            if (hair->bestTheme != theme)
                continue;
            SCOPED_TRACE(hair->key);
            // The hair's best theme is this one, so a second equal score means that it shares its
            // top score with another theme. Only then does the worst coat count as well.
            const bool sharesItsBest = std::ranges::count(hair->themeScore, hair->scoreFor(theme)) > 1;
            EXPECT_GE(hair->scoreFor(theme) + body + worst("shoe") + (sharesItsBest ? worst("coat") : 0), kFiveStars);
        }
    }
}

TEST_F(Wardrobe, ANeighbouringThemeEarnsThreeStarsOrSoAndADistantOneFewer)
{
    using enum _eThemeType;
    for (const auto& [madeFor, wornFor] : {std::pair{School, Office}, {Holiday, Live}, {Sport, Live}})
        EXPECT_THAT(bestOutfit(madeFor, wornFor), testing::AllOf(testing::Ge(kThreeStars), testing::Lt(kFiveStars)));
    for (const auto& [madeFor, wornFor] : {std::pair{Rock, Office}, {Sport, Dance}, {Holiday, Office}, {Dance, Sport}})
        EXPECT_LT(bestOutfit(madeFor, wornFor), kThreeStars);
}

TEST_F(Wardrobe, EveryPodiumOutfitExistsAndScoresLikeAWinner)
{
    for (const _eThemeType theme : kThemes) {
        for (int outfit = 0; outfit < 6; ++outfit) {
            // Six outfits give three places with two outfits each: outfit 3 becomes 3 / 2 + 1 = 2
            // and 3 % 2 + 1 = 2.
            const std::string key = Rank::keyFor(theme, outfit / 2 + 1, outfit % 2 + 1);
            SCOPED_TRACE(key);
            const Rank* row = ConfigDataTemplate<Rank>::Tem(key);
            // The row and each item are asserted because they are dereferenced right after.
            ASSERT_NE(row, nullptr);
            int score = 0;
            for (const std::string_view category : Rank::kCategories) {
                const Clothes* item = Clothes::find(category, row->itemOf(category));
                ASSERT_NE(item, nullptr) << category;
                score += item->scoreFor(theme);
            }
            EXPECT_GE(score, kFourStars);
        }
    }
}

} // namespace
} // namespace vellory
