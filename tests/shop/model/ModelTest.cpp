/*
 * Dresses the owner's model from the baked pack and checks both the state it keeps and what the
 * screen shows. Most tests start from showOwner(), which puts a single motionless model in the
 * scene, and then change items or the skin. Others write the save file or the skin setting first
 * and have the model load it. Frames are compared with a small tolerance, so a change has to be
 * visible to count.
 */
#include "shop/model/Model.h"

#include "content/tables/Rank.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Plist.h"
#include "engine/files/Settings.h"
#include "support/EngineTest.h"
#include "support/ResourcePack.h"

namespace vellory {
namespace {

using testing::IsSupersetOf;
using Choices = std::vector<std::pair<std::string, int>>;

struct ModelTest : EngineTest {
    ModelTest() { FileUtils::setResourceRoot(resourcePackFolder()); }

    /// Standing still in the middle of the screen.
    static Model& showOwner(bool loadSaved = false)
    {
        // An earlier model would still be drawn and would spoil the comparison of frames.
        scene().removeAllChildren();
        Model& model = *Model::createMaster(show(Node::create(), {384, 300}), Model::kOwnerName, loadSaved);
        // A moving figure would differ from one frame to the next even in the same clothes. Tests
        // about movement resume it themselves.
        model.skeleton->pauseAllAnimation();
        return model;
    }

    static Model& showOwnerIn(const Choices& choices)
    {
        Model& model = showOwner();
        // With true as the last argument, choosing an item that is already worn takes it off.
        for (const auto& [category, item] : choices)
            model.changeDressUp(category, item, false, true);
        return model;
    }

    /// Rounding aside.
    static bool looksLike(const Image& earlier) { return looksAlike(*director().captureFrame(), earlier, 7); }

    static std::string savePath() { return FileUtils::getWritablePath() + "master_dress.plist"; }
};

TEST_F(ModelTest, ItemsReplaceWhatTheyCoverAndUnderwearFillsIn)
{
    // The expected state lists just the categories that matter to the case; the others are not
    // compared.
    struct Case {
        Choices choices;
        DressState expected;
        bool mayGoOut = false;
    };
    // Choosing skirt 8 twice leaves skirt 0 and brings underwear 1 back. Hair returns to 1 instead
    // of 0, so she is not left bald. A skirt clears clothes and pants, and clothes clear a skirt.
    // An item of -1 changes nothing, and teshu 2 and 6 leave teshu 1 in place.
    for (const Case& each : std::vector<Case>{
             {{{"skirt", 8}, {"shoe", 7}}, {{"skirt", 8}, {"underwear", 0}}, true},
             {{{"skirt", 8}, {"shoe", 7}, {"skirt", 8}}, {{"skirt", 0}, {"underwear", 1}}},
             {{{"skirt", 8}, {"shoe", 7}, {"clothes", 1}}, {{"skirt", 0}, {"clothes", 1}, {"underwear", 0}}},
             {{{"clothes", 1}, {"pants", 1}, {"shoe", 7}}, {{"clothes", 1}, {"pants", 1}}, true},
             {{{"clothes", 1}, {"pants", 1}, {"skirt", 8}}, {{"clothes", 0}, {"pants", 0}, {"skirt", 8}}},
             {{{"coat", 1}}, {{"underwear", 0}}},
             {{{"underwear", 1}}, {{"underwear", 1}}},
             {{{"hair", 5}, {"hair", 5}}, {{"hair", 1}}},
             {{{"shoe", 7}, {"shoe", -1}}, {{"shoe", 7}}},
             {{{"teshu", 1}, {"teshu", 2}, {"teshu", 6}}, {{"teshu", 1}}},
         }) {
        SCOPED_TRACE(testing::PrintToString(each.choices));
        const Model& model = showOwnerIn(each.choices);
        EXPECT_THAT(model.dressData, IsSupersetOf(each.expected));
        EXPECT_EQ(model.isMayGoOutWithCurrentDressup(), each.mayGoOut);
    }
}

TEST_F(ModelTest, AnItemShowsAtOnceAndLeavesNothingBehind)
{
    Model& model = showOwner();
    // The reference for the whole test, taken before anything is put on.
    const RefPtr<Image> bare = director().captureFrame();
    for (const auto& [category, last] : Choices{{"skirt", 8}, {"clothes", 1}, {"pants", 1}, {"coat", 1}, {"shoe", 7}}) {
        SCOPED_TRACE(category);
        // Going through the whole category first shows whether an earlier item leaves a trace once
        // the last one is taken off.
        for (int item = 1; item <= model.getItemsCount(category); ++item)
            model.changeDressUp(category, item, false, false);
        model.changeDressUp(category, last, false, false);
        EXPECT_FALSE(looksLike(*bare));
        // The same item again, now with true, takes it off. No frame is stepped in between, so the
        // change has to show at once.
        model.changeDressUp(category, last, false, true);
        EXPECT_TRUE(looksLike(*bare));
    }
}

TEST_F(ModelTest, HerSkinComesFromTheSettingAndHerEyesBlink)
{
    // A save has to exist before the setting is changed, to show that the setting decides the tone
    // on loading.
    showOwner().saveData();
    Settings::getInstance().save(Model::kOwnerSkinKey, 3);
    Model& model = showOwner(true);
    EXPECT_EQ(model.getItem(dress::kSkin), 3);
    const Vec2 chin{384, 300 + 540};
    const Color4 dark = pixelAt(chin);
    // There is no tone 4, so the colour must stay as it was.
    model.changeSkinColor(4, false);
    EXPECT_THAT(pixelAt(chin), IsColor(dark));
    model.changeSkinColor(1, false);
    EXPECT_GT(pixelAt(chin).g, dark.g + 50);

    // A spot on her eye turns as bright as skin while the lid covers it.
    const auto eyeShowsSkin = [] { return pixelAt(384 + 36, 300 + 600).r > 200; };
    EXPECT_FALSE(eyeShowsSkin());
    model.skeleton->resumeAllAnimation();
    step(1.2f);
    // Looks after every frame, since a blink is too short to be caught by one long step.
    EXPECT_TRUE(stepUntil(eyeShowsSkin, 0.4f));
    step(0.5f);
    EXPECT_FALSE(eyeShowsSkin());
}

TEST_F(ModelTest, SheGesturesOnlyWhenAllowedAndThenIdlesAgain)
{
    Model& model = showOwner();
    model.skeleton->resumeAllAnimation();
    const auto idles = [&] { return model.skeleton->getPlayingAnimationName() == "aniIdle"; };
    // Twelve seconds of idling alone, twice the time in which a gesture must come once they are
    // allowed.
    EXPECT_FALSE(stepUntil(std::not_fn(idles), 12));
    model.autoAnimation = true;
    EXPECT_TRUE(stepUntil(std::not_fn(idles), 6));
    EXPECT_TRUE(stepUntil(idles, 4));
}

TEST_F(ModelTest, ADamagedSaveCostsOnlyWhatIsDamaged)
{
    // Read while there is no save yet, so this is the outfit she starts with.
    const DressState firstOutfit = showOwner(true).dressData;
    EXPECT_THAT(firstOutfit, IsSupersetOf(DressState{{"skirt", 8}, {"shoe", 7}, {"underwear", 0}}));

    // A file cut off in the middle cannot be parsed, and the whole starting outfit is used.
    FileUtils::write(savePath(), "<plist><dict><key>hair");
    EXPECT_EQ(showOwner(true).dressData, firstOutfit);

    // This file parses, but several of its values are out of range and cape is no category. Shoe
    // 99 leaves her barefoot, while the other bad values end up as in the starting outfit.
    Plist::write(savePath(), {{"hair", 0}, {"shoe", 99}, {"coat", -3}, {"underwear", 7}, {"cape", 1}, {"skirt", 8}});
    DressState barefoot = firstOutfit;
    barefoot["shoe"] = 0;
    EXPECT_EQ(showOwner(true).dressData, barefoot);
}

TEST_F(ModelTest, ARivalsOutfitIsMatchedWhateverTheBracelet)
{
    const std::string key = Rank::keyFor(_eThemeType::Dance, 2, 1);
    Model& model = showOwner();
    model.refresh(dress::outfitOf(*ConfigDataTemplate<Rank>::Tem(key)), false);
    // Item 9 is put on, or taken off if the outfit already has it, so the state changes in either
    // case. A change of shoushi does not count in the comparison, while one of glasses does.
    model.changeDressUp("shoushi", 9, false, true);
    EXPECT_TRUE(model.isDressSameWithConfig(key));
    model.changeDressUp("glasses", 9, false, true);
    EXPECT_FALSE(model.isDressSameWithConfig(key));
}

} // namespace
} // namespace vellory
