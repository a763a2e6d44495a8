// The doll, her wardrobe and the guests in the baked pack, against what the tables and the game expect of them.
#include "content/SkinColor.h"
#include "content/profile/ClientInfo.h"
#include "content/tables/Clothes.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Plist.h"
#include "shop/model/Model.h"
#include "support/EngineTest.h"
#include "support/ResourcePack.h"

#include <fmt/format.h>

#include <filesystem>
#include <set>

namespace vellory {
namespace {

// Holds the dress configuration and one doll that the tests reuse. A picture tried on stays in its
// slot until the next one replaces it, so the checks look at whether a picture is accepted, not at
// how the doll looks.
class DollPack : public EngineTest {
protected:
    DollPack()
    {
        // The root comes first, because the two loads after it take their paths from it.
        FileUtils::setResourceRoot(resourcePackFolder());
        m_config = Plist::read("game/json/dress_config.plist").value();
        m_doll = RQSkeletonAnimation::createWithFile(Model::kDollSkeleton);
    }

    /// Writes every picture in a folder into the slot, which takes only its exact size. Returns their names.
    std::string tryPictures(const std::string& slot, const std::string& folder) const
    {
        std::string names;
        // With an error code the iterator does not throw for a folder that is missing. It is then
        // at its end at once, and an empty string is returned.
        std::error_code noFolder;
        const std::filesystem::path path = resourcePackFolder() + "/game/skeleton/npc/" + folder;
        for (const auto& file : std::filesystem::directory_iterator(path, noFolder)) {
            EXPECT_TRUE(m_doll->setSlotAttachmentTexture(slot, slot + "/clothes000", file.path())) << file.path();
            names += file.path().filename().string() + " ";
        }
        return names;
    }

    // An item needs a table row, an icon that loads and something to show on the doll. The
    // pictures argument holds the names that tryPictures returned for the slots of the category.
    bool isWearable(const std::string& category, int item, const std::string& pictures) const
    {
        const Clothes* row = Clothes::find(category, item);
        const std::string icon = Clothes::iconPath(category, item);
        if (!row || !FileUtils::fileExists(icon) || !Image::load(icon))
            return false;
        // Hair is a skin of the skeleton and not a picture in a slot: art number 5 asks for
        // skin005.
        if (category == "hair")
            return m_doll->setSkin(fmt::format("skin{:03}", row->artNumber));
        // These two items pass without a picture of their own.
        const bool isEffect = category == "teshu" && (item == 2 || item == 6);
        // File names carry the art number in three digits and an underscore, so 7 is looked for as
        // 007_.
        return isEffect || pictures.find(fmt::format("{:03}_", row->artNumber)) != std::string::npos;
    }

    ValueMap m_config;
    RefPtr<RQSkeletonAnimation> m_doll;
};

TEST_F(DollPack, EveryItemHasAnIconAndPicturesThatFitTheirSlots)
{
    for (const auto& [category, entry] : m_config) {
        // Entries without a count are not categories of items and have nothing to go through here.
        if (entry["count"].isNull())
            continue;
        // The names of all slots are pooled, so an item with a picture in at least one slot of its
        // category passes.
        std::string pictures;
        for (const Value& slot : entry["slots"].asVector())
            pictures += tryPictures(slot["slot_name"].asString(), slot["slot_name"].asString());
        const int count = entry["count"].asInt();
        // Gathers the numbers, so that one failure names every bad item of the category.
        std::vector<int> unwearable;
        for (int item = 1; item <= count; ++item)
            if (!isWearable(category, item, pictures))
                unwearable.push_back(item);
        EXPECT_THAT(unwearable, testing::IsEmpty()) << category;
        // Items count from 1, so a row at count + 1 would mean that the table knows more items
        // than the configuration.
        EXPECT_FALSE(Clothes::find(category, count + 1)) << category;
    }
}

TEST_F(DollPack, EveryToneHasABodyAndFourFacesThatFitTheirSlots)
{
    for (const _eSkinColor skin : {_eSkinColor::White, _eSkinColor::Yellow, _eSkinColor::Black})
        for (const Value& entry : m_config["skin"]["slots"].asVector()) {
            const std::string slot = entry["slot_name"].asString();
            const std::string folder = fmt::format("skins/{}/{}", skinWord(skin), slot);
            const std::string whole = fmt::format("game/skeleton/npc/{}.png", folder);
            // A slot has either one picture named after it or a folder of them. In a folder the
            // fourth must be present, and tryPictures checks that each one fits.
            if (FileUtils::fileExists(whole)) {
                EXPECT_TRUE(m_doll->setSlotAttachmentTexture(slot, entry["attachment_name"].asString(), whole));
            } else {
                EXPECT_THAT(tryPictures(slot, folder), testing::HasSubstr(slot + "04.png"));
            }
        }
}

TEST_F(DollPack, EveryGuestThatCanBeDrawnHasHerSkinAndHerAnimations)
{
    constexpr std::size_t kKindsOfGuest = 3 * 3 * 3 * 3; // pose, tone, hair and face
    std::set<std::string> seen;
    // The pose goes round with the draw number and chance decides the rest. 10000 draws for 81
    // kinds leave ample room, and the loop ends early once all have been seen.
    for (std::size_t draw = 0; seen.size() < kKindsOfGuest && draw < 10000; ++draw) {
        const _ClientInfo guest = _ClientInfo::draw(draw % _ClientInfo::kPoses.size(), _eThemeType::Live);
        // A kind that has been seen is skipped, so its skeleton is loaded and checked once.
        if (!seen.insert(guest.skeleton + guest.hairKey).second)
            continue;
        SCOPED_TRACE(guest.skeleton + " " + guest.hairKey);
        RQSkeletonAnimation* figure = RQSkeletonAnimation::createWithFile(guest.skeleton);
        ASSERT_TRUE(figure);
        EXPECT_TRUE(figure->setSkin(guest.hairKey));
        for (const char* animation : {"aniIdle", "aniHappy", "aniSpecial01", "aniSpecial02"})
            EXPECT_TRUE(figure->getAnimation(animation)) << animation;
    }
    // The loop cannot go past 81, so a difference here means that some kind was never drawn.
    EXPECT_EQ(seen.size(), kKindsOfGuest);
}

} // namespace
} // namespace vellory
