// The player's profile and the rules by which it grows. Every change is written to its file at once.
#pragma once

#include "content/GameNumber.h"
#include "content/profile/AchievementData.h"
#include "content/profile/ClientInfo.h"
#include "content/profile/MiniGameData.h"
#include "content/tables/Achievement.h"
#include "engine/core/Geometry.h"

#include <array>
#include <string>
#include <vector>

namespace vellory {

struct MainItems;

class UserInfo {
public:
    static constexpr int kMaxStars = 9999;
    static constexpr int kCrownCount = 4;

    /// Where the shop is entered from.
    enum ReturnSource { kFromElsewhere = 1, kFromDressingRoom, kFromContest };

    /// The profile of the current writable folder, loaded on first use.
    static UserInfo* getInstance();

    /// Starts over from the file, as a new run does. When no guest is waiting there, a new day opens.
    void loadData();
    void saveData() const;

    // Stars and days

    /// False, with nothing changed, when the stars would not cover it.
    bool addStars(int amount);
    void keepShopDaysPlus1();

    // Guests

    /// Counts a new day and draws its guests, each with a different wish.
    void regenerateClients();
    /// Null for a pose that no guest has.
    _ClientInfo* getClientInfo(const std::string& pose);
    void setClientIsServiced(const char* pose);
    bool isAllClientsServiced() const;

    // What the player owns

    bool isItemEarned(const std::string& item) const;
    void setItemEarned(const std::string& item);
    bool isDressItemEarned(const std::string& category, int number) const;
    /// Also marks the category as having something new.
    void setDressItemEarned(const std::string& category, int number);
    /// Whether it has been bought; also true for a piece in two parts, whose names come back from the file one by one.
    bool isDecorationEarned(const MainItems& decoration) const;
    void setHeadCrown(int crown);

    /// The look chosen for a piece of the shop, kept in the settings store; empty when there is none.
    static std::string getItemSelectedName(const std::string& slot);
    static void setItemSelectedName(const std::string& slot, const std::string& look);

    // Gifts

    /// The name ("baobao_3") of a gift still to give, from a random category; empty when all are given.
    std::string getEnableGift() const;
    bool isAllGiftReceived() const { return getEnableGift().empty(); }
    /// Restarts the wait for the next gift and earns one; returns its name, or an empty one.
    std::string receiveGift();

    // Achievements

    /// Null for a number outside 1 to 5.
    _AchievementData* getAchieventData(int number);
    /// Counts one event; with `claim`, a reached target also moves the achievement to its next level.
    void achievementPlus1(int number, bool claim);

    // The course

    static int convertScoreToExp(GameNumber game, int score);
    static int convertScoreToAttribute(GameNumber game, int score);
    static int getUpgradeNeedEXP(GameNumber game, _eGameLevel level);
    static int getUpgradeNeedAttribs(GameNumber game, int skillLevel);

    /// An empty record for a scene that is no course game.
    _MiniGameData getMiniGameData(GameNumber game) const;
    void addMiniGameScore(GameNumber game, int score);
    /// What the game's skill is worth at its present level: score, popularity, stars or days. 0 before level 1.
    int getSkillEffect(GameNumber game) const;
    /// The stars taken off the price of every decoration.
    int getItemSavedStars() const { return getSkillEffect(GameNumber::Cards); }

    std::string name = "master";
    int stars = 0;
    int keepShopDays = 0;
    int giftLeftDays = 0; ///< 0 when a gift is due
    int headCrown = 0;    ///< 0 for none
    std::array<_MiniGameData, kCourseGames.size()> miniGames;
    std::array<_AchievementData, Achievement::kCount> achievements;
    std::array<_ClientInfo, _ClientInfo::kPoses.size()> clients;
    std::vector<std::string> earnedItems;

    // Handed from scene to scene, and never saved.
    int pendingStars = 0; ///< to award when the shop is next shown
    ReturnSource returnSource = kFromElsewhere;
    _eThemeType lastClientTheme = _eThemeType::None;
    Vec2 lastTouchPoint{0, 0}; ///< where the awarded stars fly from

private:
    std::string getFilePath() const;
    void restoreClients(const std::string& records);
    void addAttributePoints(GameNumber game, _MiniGameData& record, int points);
    void shortenGiftWait();

    std::string m_loadedPath;
};

} // namespace vellory
