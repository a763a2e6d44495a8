/*
 * Checks what the profile writes to its file and what it makes of a file that is whole, damaged or
 * partly replaced. `startWith` writes a file and loads it, and `stored` reads the file itself, so
 * a check through `stored` also shows that the change was saved. `restart` loads into the same
 * object that `profile` returns. Anything to be compared across a restart must therefore be copied
 * first.
 */
#include "content/profile/ProfileTest.h"
#include "content/tables/Feature.h"
#include "content/tables/MainItems.h"

#include <set>

namespace vellory {
namespace {

using ProfileFile = ProfileTest;

// The third field marks both of these as served, while the sitting guest of the fixture is not, so
// a file with all three is in the middle of a day. Their wishes, 1 and 7, differ from the sitting
// guest's 3.
const std::string kServedFirst = "1:client_stand01:1:2:y01:3:hair03y01:game/skeleton/guest_stand/gueststand2";
const std::string kServedSecond = "7:client_stand02:1:2:y02:2:hair02y02:game/skeleton/guest_stand/gueststand02";

void expectThreeDifferentWishes(const UserInfo& profile)
{
    // A set drops repeats, so three entries from three guests mean that no two wishes are alike.
    std::set<_eThemeType> themes;
    for (const _ClientInfo& guest : profile.clients)
        themes.insert(guest.theme);
    EXPECT_THAT(themes, testing::AllOf(testing::SizeIs(3), testing::Not(testing::Contains(_eThemeType::None))));
}

TEST_F(ProfileFile, AFreshInstallOpensDayOne)
{
    expectThreeDifferentWishes(profile());
    for (const _ClientInfo& guest : profile().clients) {
        EXPECT_FALSE(guest.serviced);
        EXPECT_NE(ConfigDataTemplate<Feature>::Tem(guest.featureKey), nullptr);
    }
    EXPECT_EQ(stored("keep_shop_days"), "1");
    EXPECT_EQ(stored("minigame_8"), "0#0#0#0#0#0");
    EXPECT_EQ(stored("achievement_5"), "1#0#0");
    EXPECT_EQ(stored("earned_items"), "");

    // Earning an item twice records it once, and the file has it without a call of `saveData`.
    profile().setItemEarned("item_3");
    profile().setItemEarned("item_3");
    EXPECT_EQ(stored("earned_items"), "#item_3");
}

TEST_F(ProfileFile, IsWrittenBackAsItWasRead)
{
    const ValueMap entries{{"star_number", 120},
                           {"keep_shop_days", 9},
                           {"gift_left_days", 4},
                           {"head_crown", 2},
                           {"earned_items", "#baobao_3#item_1"},
                           {"minigame_6", "1#900#17#2#30#150"},
                           {"achievement_2", "3#14#0"},
                           {"achievement_5", "7#8#1"},
                           {"clients_data", kSitting + ("#" + kServedFirst) + "#" + kServedSecond}};
    UserInfo& loaded = startWith(entries);
    // The file holds six numbers and the record eight: 120 and 80 are the needs that go with the
    // levels, and are not stored.
    EXPECT_EQ(loaded.getMiniGameData(GameNumber::Bubbles),
              (_MiniGameData{kPrimaryLevel, 900, 17, 120, 2, 30, 80, 150}));
    EXPECT_EQ(*loaded.getAchieventData(2), (_AchievementData{3, 14, false, 15, "Serve 15 guests."}));
    EXPECT_TRUE(loaded.isDressItemEarned("baobao", 3));

    // Removing the file makes `saveData` write every entry anew instead of leaving old ones in
    // place. Pending stars are not stored, so the 5 is gone after the restart.
    loaded.pendingStars = 5;
    FileUtils::remove(path());
    loaded.saveData();
    EXPECT_THAT(*Plist::read(path()), testing::IsSupersetOf(entries));
    EXPECT_EQ(restart().pendingStars, 0);
}

TEST_F(ProfileFile, KeepsTheDaysGuestsUntilAllAreServed)
{
    profile().setClientIsServiced("client_sit");
    profile().setClientIsServiced("client_stand02");
    // An unknown name must change nothing.
    profile().setClientIsServiced("nobody");
    // A copy, because the restart loads over the profile's own list.
    const auto guests = profile().clients;
    EXPECT_EQ(restart().clients, guests);
    EXPECT_EQ(profile().keepShopDays, 1);

    profile().setClientIsServiced("client_stand01");
    EXPECT_TRUE(profile().isAllClientsServiced());
    // The day ends at the next start after the last guest is served, and the sitting guest is then
    // a new one, not yet served.
    EXPECT_EQ(restart().keepShopDays, 2);
    EXPECT_FALSE(profile().getClientInfo("client_sit")->serviced);
}

TEST_F(ProfileFile, IsKeptAsideWhenUnreadable)
{
    // The text breaks off inside a tag. The game must start afresh on day 1 and keep the
    // unreadable text, unaltered, under another name.
    m_saves.write("master_data.plist", "<plist><dict><key>star_num");
    EXPECT_EQ(profile().keepShopDays, 1);
    EXPECT_EQ(FileUtils::read(path() + ".damaged"), "<plist><dict><key>star_num");
}

TEST_F(ProfileFile, HasDamagedEntriesMendedOneByOne)
{
    struct Mend {
        const char* key;
        Value damaged;
        const char* mended;
    };
    // A record with too few fields, or with one that is no number, is reset as a whole. One of the
    // right form has each field brought into range by itself: in the eighth case 9 becomes 3, -1
    // becomes 0 and 123456 becomes 9999.
    for (const Mend& mend : {Mend{"star_number", 123456, "9999"},
                             {"star_number", "42", "42"},
                             {"star_number", ValueVector{}, "0"},
                             {"gift_left_days", -3, "0"},
                             {"head_crown", 9, "4"},
                             {"minigame_5", "1#2", "0#0#0#0#0#0"},
                             {"minigame_5", "1#x#3#1#1#1", "0#0#0#0#0#0"},
                             {"minigame_5", "9#-1#99999999999#9#7#123456", "3#0#9998#5#0#9999"},
                             {"achievement_1", "", "1#0#0"},
                             {"achievement_1", "12#99#0", "7#12#0"}}) {
        SCOPED_TRACE(mend.key + (" = " + mend.damaged.asString()));
        // Saving puts the mended value in the file, where `stored` can see it. The 7 beside it
        // shows that a neighbouring entry is left alone.
        startWith({{mend.key, mend.damaged}, {"keep_shop_days", 7}}).saveData();
        EXPECT_EQ(stored(mend.key), mend.mended);
        EXPECT_EQ(stored("keep_shop_days"), "7");
    }
}

TEST_F(ProfileFile, HasALostOrForgedGuestReplacedWithoutCountingADay)
{
    // Each text spoils the sitting guest in one way: empty, cut short, a path or name that leads
    // out of its folder, a wish of 8, or a look numbered 04.
    for (const std::string sitting : {"", "3:client_sit:0", "3:client_sit:0:2:y03:1:hair01y03:../../elsewhere",
                                      "3:../master:0:2:y03:1:hair01y03:game/skeleton/guest_sit/guestsit02",
                                      "8:client_sit:0:2:y03:1:hair01y03:game/skeleton/guest_sit/guestsit02",
                                      "3:client_sit:0:2:y04:1:hair01y04:game/skeleton/guest_sit/guestsit02"}) {
        SCOPED_TRACE(sitting);
        const std::string others = "#" + kServedFirst + "#" + kServedSecond;
        const UserInfo& loaded = startWith({{"keep_shop_days", 7}, {"clients_data", sitting + others}});
        EXPECT_EQ(loaded.keepShopDays, 7);
        expectThreeDifferentWishes(loaded);
        // The other two guests hold wishes 1 and 7, so the replacement's must lie between 2 and 6.
        // It starts unserved, and the others are stored unchanged behind it.
        EXPECT_THAT(loaded.clients[0].toText(), testing::MatchesRegex("[2-6]:client_sit:0:.*0[1-3]:game/.*sit0[1-3]"));
        EXPECT_EQ(stored("clients_data"), loaded.clients[0].toText() + others);
    }
}

TEST_F(ProfileFile, RemembersADecorationInTwoParts)
{
    profile().setItemEarned(MainItems::find(43)->nodeName);
    EXPECT_TRUE(profile().isDecorationEarned(*MainItems::find(43)));
    EXPECT_TRUE(restart().isDecorationEarned(*MainItems::find(43)));
    EXPECT_FALSE(profile().isDecorationEarned(*MainItems::find(44)));
    // The entry has no leading `#`, yet must still be read as one earned item.
    EXPECT_TRUE(startWith({{"earned_items", "item_44"}}).isDecorationEarned(*MainItems::find(44)));
}

} // namespace
} // namespace vellory
