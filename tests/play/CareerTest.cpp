// A whole career, played by touches from a fresh install with restarts on the way: every prize can be won, the game
// never asks for a file that is not there, and no screen leaves the player stuck. By default it plays the first days
// and a round of each course game; with VELLORY_CAREER=whole it plays on until everything is won.
#include "content/profile/UserInfo.h"
#include "content/tables/MainItems.h"
#include "engine/files/Settings.h"
#include "play/support/ContestPlayer.h"
#include "play/support/CoursePlayer.h"
#include "play/support/DialogsPlayer.h"
#include "play/support/PlayTest.h"
#include "shop/dialogs/Honours.h"
#include "shop/hub/Decorations.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <chrono>
#include <fstream>
#include <map>
#include <set>

namespace vellory {
namespace {

UserInfo& profile()
{
    return *UserInfo::getInstance();
}

bool playsWholeCareer()
{
    const char* career = std::getenv("VELLORY_CAREER");
    return career && std::string_view(career) == "whole";
}

// The position in kCourseGames is also the position in Ledger::lessons. For a game outside the
// table the result is the table's size, one past the last lesson count.
int indexOf(GameNumber game)
{
    return static_cast<int>(std::ranges::find(kCourseGames, game) - kCourseGames.begin());
}

// What has been won

std::vector<const MainItems*> decorationsForSale()
{
    std::vector<const MainItems*> pieces;
    for (int number = 1; number <= MainItems::kCount; ++number)
        if (MainItems::find(number)->price > 0)
            pieces.push_back(MainItems::find(number));
    return pieces;
}

/// Bought, or free to place now that the card game's skill saves its whole price.
int decorationsAtHand()
{
    return static_cast<int>(
        std::ranges::count_if(decorationsForSale(), [](const MainItems* piece) { return priceToPay(*piece) == 0; }));
}

/// The stars that the decorations not yet bought still cost.
int starsStillToSpend()
{
    // A piece that is owned or free costs 0 in priceToPay and adds nothing, so the sum reaches 0
    // once each piece is at hand.
    int stars = 0;
    for (const MainItems* piece : decorationsForSale())
        stars += priceToPay(*piece);
    return stars;
}

bool isCompleted(int achievement)
{
    return profile().getAchieventData(achievement)->completed;
}

bool hasEveryAchievement()
{
    for (int achievement = 1; achievement <= Achievement::kCount; ++achievement)
        if (!isCompleted(achievement))
            return false;
    return true;
}

bool hasEveryCourseLevel()
{
    return std::ranges::all_of(kCourseGames,
                               [](GameNumber game) { return profile().getMiniGameData(game).level == kHighestLevel; });
}

// Earning a title is not enough: it must also have stopped being new, which putOnNewCrowns checks
// after it has put the crown on.
bool hasEveryCrown()
{
    return std::ranges::all_of(kTitles, [](const Title& title) { return title.isEarned() && !title.isNew(); });
}

bool hasWonEverything()
{
    return profile().isAllGiftReceived() && decorationsAtHand() == static_cast<int>(decorationsForSale().size()) &&
           hasEveryAchievement() && hasEveryCourseLevel() && hasEveryCrown();
}

/// Everything that a restart must give back, in words, so that a difference reads plainly.
std::string describeSavedState()
{
    // The text must stay on one line and list things in the same order in each launch: Ledger
    // keeps it as the rest of one line, and Launch::play compares it as a whole with the text from
    // the launch before.
    const UserInfo& saved = profile();
    std::string text =
        fmt::format("stars {}, day {}, gift in {}, crown {}, skin {}; earned {}", saved.stars, saved.keepShopDays,
                    saved.giftLeftDays, saved.headCrown, Settings::getInstance().getInt("master_skin_color"),
                    fmt::join(saved.earnedItems, " "));
    for (const _AchievementData& achievement : saved.achievements)
        text += fmt::format("; achievement {}:{}:{}", achievement.level, achievement.progress, achievement.completed);
    for (const GameNumber game : kCourseGames) {
        const _MiniGameData course = saved.getMiniGameData(game);
        text += fmt::format("; course {}:{}:{}:{}:{}:{}", course.level, course.bestScore, course.exp, course.skillLevel,
                            course.attributeProgress, course.attributeTotal);
    }
    for (const _ClientInfo& guest : saved.clients)
        text += "; guest " + guest.toText();
    for (const Title& title : kTitles)
        text += fmt::format("; title {} put on {}", title.number,
                            Settings::getInstance().getBool(fmt::format("title_puton_{}", title.number)));
    // Several pieces can share a slot. The set names each slot once and in sorted order, so that
    // two launches describe them alike.
    std::set<std::string> slots;
    for (int number = 1; number <= MainItems::kCount; ++number)
        slots.insert(MainItems::find(number)->slotName);
    for (const std::string& slot : slots)
        text += fmt::format("; {} shows '{}'", slot, UserInfo::getItemSelectedName(slot));
    return text;
}

// What one launch leaves for the next, and for the test that launches them

struct Ledger {
    // Launches that have ended: the count goes up in the last step of Launch::play, so the first
    // launch sees 0 throughout.
    int launches = 0;
    double gameSeconds = 0;
    int guests = 0;
    int contests = 0;
    int contestWins = 0;
    int gifts = 0;
    int decorations = 0;
    int claims = 0;
    std::array<int, kCourseGames.size()> lessons{};
    bool won = false;
    std::string savedState;

    // Reads a name and then its value until no name is left. Where there is no file the loop does
    // not run and the defaults above stand, which is how the first launch knows that it is the
    // first.
    static Ledger read(const std::string& path)
    {
        Ledger ledger;
        const std::map<std::string, int*> counts{{"launches", &ledger.launches}, {"guests", &ledger.guests},
                                                 {"contests", &ledger.contests}, {"wins", &ledger.contestWins},
                                                 {"gifts", &ledger.gifts},       {"decorations", &ledger.decorations},
                                                 {"claims", &ledger.claims}};
        std::ifstream file(path);
        for (std::string name; file >> name;) {
            if (counts.contains(name)) {
                file >> *counts.at(name);
            } else if (name == "seconds") {
                file >> ledger.gameSeconds;
            } else if (name == "won") {
                file >> ledger.won;
            } else if (name == "lessons") {
                for (int& lessons : ledger.lessons)
                    file >> lessons;
            } else if (name == "state") {
                // Drops the space after the name; kept, it would lead the text and make the
                // comparison after a restart fail.
                file.get();
                std::getline(file, ledger.savedState);
            }
        }
        return ledger;
    }

    // Each name must match one that read knows. The state contains spaces, so it gets a line of
    // its own up to the line's end; won is written as 1 or 0, which is what a stream reads back
    // into a bool.
    void write(const std::string& path) const
    {
        std::ofstream file(path);
        file << fmt::format("launches {}\nseconds {}\nguests {}\ncontests {}\nwins {}\ngifts {}\ndecorations {}\n"
                            "claims {}\nlessons {}\nwon {}\nstate {}\n",
                            launches, gameSeconds, guests, contests, contestWins, gifts, decorations, claims,
                            fmt::join(lessons, " "), won ? 1 : 0, savedState);
    }
};

/// Where a launch leaves the game, in turn. Every launch leaves through the background, as a phone's game is ended.
enum class Leaving { InTheNight, DuringALesson, WhileDressing, AtRest };

/// One launch of the game in the career: it plays in the shop until its days are up, and then leaves the game.
class Launch {
public:
    // The count of earlier launches picks the way out: 0 leaves in the night, 1 during a lesson, 2
    // while dressing, 3 at rest, and 4 starts over.
    Launch(Player& player, Ledger& ledger, bool wholeCareer)
        : m_player(player),
          m_shop(player),
          m_dialogs(player),
          m_ledger(ledger),
          m_wholeCareer(wholeCareer),
          m_leaving(static_cast<Leaving>(ledger.launches % 4))
    {
    }

    // Compares the saved state first, then repeats tidying up and one turn until everything is
    // won, the days are up or the launch leaves in the night, and last fills in the ledger for the
    // next launch.
    void play()
    {
        const bool firstLaunch = m_ledger.launches == 0;
        m_shop.comeInFromTitle(firstLaunch, 2);
        if (firstLaunch)
            rateTheGame();
        else
            EXPECT_EQ(describeSavedState(), m_ledger.savedState) << "a restart gives back what was saved";
        m_lastDay = profile().keepShopDays + (m_wholeCareer ? 3 : 1);
        while (!isWon() && !m_leftInTheNight) {
            // Tidying up may take the last prize, so winning is checked again before a turn is
            // spent.
            tidyUp();
            if (isWon())
                break;
            if (profile().keepShopDays >= m_lastDay) {
                leave();
                break;
            }
            takeTurn();
            m_player.forgetEvents();
        }
        if (isWon())
            m_player.look("career-won");
        // The background comes before the description, so that the text also holds whatever
        // leaving changes, and the next launch is compared with the state as it was left.
        m_player.background();
        m_ledger.won = isWon();
        m_ledger.gameSeconds += m_player.getTime();
        m_ledger.savedState = describeSavedState();
        ++m_ledger.launches;
    }

private:
    // In the short career three launches must have ended before, so it is won in the fourth at the
    // earliest, after each of the first three ways of leaving has been followed by a restart.
    bool isWon() const
    {
        if (m_wholeCareer)
            return hasWonEverything();
        return profile().keepShopDays >= 3 && std::ranges::all_of(m_ledger.lessons, [](int n) { return n > 0; }) &&
               m_ledger.contests > 0 && m_ledger.launches >= 3;
    }

    /// The rating prompt's gift box, which the player opens once, and goes away to rate the game meanwhile.
    void rateTheGame()
    {
        constexpr int kRatingStars = 30;
        const int stars = profile().stars;
        m_shop.scrollTo("rategift");
        m_player.tap("box");
        m_player.foreground(6);
        m_player.step(4);
        EXPECT_EQ(profile().stars, stars + kRatingStars);
        EXPECT_FALSE(Player::sees("box"));
    }

    // In the open shop, what can be taken at once.

    void tidyUp()
    {
        claimAchievements();
        openGift();
        putOnNewCrowns();
        buyDecorations();
    }

    void claimAchievements()
    {
        bool open = false;
        for (int achievement = 1; achievement <= Achievement::kCount; ++achievement) {
            const _AchievementData& record = *profile().getAchieventData(achievement);
            if (record.completed || !record.isTargetReached())
                continue;
            // The dialog opens for the first reward only, stays open for the rest, and is closed
            // below only if it was opened.
            if (!std::exchange(open, true))
                m_dialogs.openAchievements();
            // The record refers to the live entry, which a claim may move on to its next level, so
            // the level just reached is copied first and the reward is looked up by it.
            const int level = record.level;
            const Achievement& row = *Achievement::find(achievement);
            m_dialogs.claim(achievement);
            EXPECT_TRUE(profile().isDressItemEarned(row.rewardCategory, row.rewardItemAt(level)))
                << "achievement " << achievement << " at level " << level;
            ++m_ledger.claims;
        }
        if (open)
            m_dialogs.close();
    }

    void openGift()
    {
        if (profile().giftLeftDays > 0 || profile().isAllGiftReceived())
            return;
        const std::size_t owned = profile().earnedItems.size();
        m_shop.openGift();
        EXPECT_EQ(profile().earnedItems.size(), owned + 1) << "the gift holds something new";
        EXPECT_GT(profile().giftLeftDays, 0);
        ++m_ledger.gifts;
    }

    void putOnNewCrowns()
    {
        for (const Title& title : kTitles) {
            if (!title.isNew())
                continue;
            m_dialogs.openDiary();
            m_dialogs.toggleCrown(title.number);
            m_dialogs.close();
            EXPECT_EQ(profile().headCrown, title.number);
            EXPECT_FALSE(title.isNew());
        }
    }

    void buyDecorations()
    {
        bool open = false;
        for (int number = 1; number <= MainItems::kCount; ++number) {
            const MainItems& piece = *MainItems::find(number);
            // The purse is compared afresh for each piece, in order of number. With 10 stars and
            // prices of 8 and 5, the first is bought and the second, with 2 stars left, waits for
            // a later turn.
            const int price = priceToPay(piece);
            if (price == 0 || price > profile().stars)
                continue;
            if (!std::exchange(open, true))
                m_shop.setMenuOpen(true);
            const int stars = profile().stars;
            m_shop.chooseDecoration(number);
            EXPECT_TRUE(profile().isDecorationEarned(piece)) << piece.key;
            EXPECT_EQ(profile().stars, stars - price) << piece.key;
            ++m_ledger.decorations;
        }
        if (open)
            m_shop.setMenuOpen(false);
    }

    // The day: the guests, with lessons and the contest between them.

    void takeTurn()
    {
        // One call does one thing: a lesson, a contest or a guest. The counts belong to m_day, so
        // they start again when the shop's day has moved on.
        if (profile().keepShopDays != m_day) {
            m_day = profile().keepShopDays;
            m_lessonsToday = m_contestsToday = 0;
        }
        const auto served = std::ranges::count_if(profile().clients, &_ClientInfo::serviced);
        // Lessons wait for the first guest and contests for the second, and both must come before
        // the third, who ends the day. Asking nextLesson twice gives the same game, since the
        // count raised between the calls plays no part in its answer.
        if (served >= 1 && m_lessonsToday < 2 && nextLesson()) {
            ++m_lessonsToday;
            return takeLesson(*nextLesson());
        }
        if (served >= 2 && m_contestsToday < contestsADay() && wantsContest()) {
            ++m_contestsToday;
            return compete();
        }
        serveGuest();
    }

    // The short career gives each game one lesson, in table order. The whole one trains the tile
    // game first and then whichever game is at the lowest level; nothing is returned once there is
    // no lesson left to take.
    std::optional<GameNumber> nextLesson() const
    {
        if (!m_wholeCareer) {
            for (const GameNumber game : kCourseGames)
                if (m_ledger.lessons[indexOf(game)] == 0)
                    return game;
            return std::nullopt;
        }
        // The tile game's skill brings the gifts sooner, so it comes first.
        const _MiniGameData tiles = profile().getMiniGameData(GameNumber::Tiles);
        // Even at the highest level the tile game goes on while its skill is below 5 and gifts
        // remain; after the last gift the skill no longer matters here.
        if (tiles.level < kHighestLevel || (tiles.skillLevel < 5 && !profile().isAllGiftReceived()))
            return GameNumber::Tiles;
        std::optional<GameNumber> lowest;
        // The comparison is strict, so of two games at the same level the earlier in kCourseGames
        // is taken; games at the highest level are passed over.
        for (const GameNumber game : kCourseGames)
            if (profile().getMiniGameData(game).level < kHighestLevel &&
                (!lowest || profile().getMiniGameData(game).level < profile().getMiniGameData(*lowest).level))
                lowest = game;
        return lowest;
    }

    bool wantsContest() const
    {
        // Once both contest achievements are completed, only the purse counts: with 25 stars and
        // 40 still to spend the contests go on, with 40 stars they stop.
        return m_ledger.contests == 0 || !isCompleted(kContestEntries) || !isCompleted(kContestWins) ||
               starsStillToSpend() > profile().stars;
    }

    /// Once the days have nothing more to give, only the contest brings stars.
    int contestsADay() const
    {
        const bool daysAreDone = profile().isAllGiftReceived() && isCompleted(kGuestsServed) &&
                                 isCompleted(kFiveStarGuests) && isCompleted(kShopDays);
        return m_wholeCareer && daysAreDone ? 100 : 1;
    }

    void serveGuest()
    {
        // Counted before the guest is served: with two done, this one is the third and closes the
        // day.
        const bool last = std::ranges::count_if(profile().clients, &_ClientInfo::serviced) == 2;
        // Now and then a guest is dressed carelessly, and sends no letter.
        const bool well = m_ledger.guests % 7 != 3;
        const int day = profile().keepShopDays;
        m_shop.visit(ShopPlayer::waitingGuest());
        DressingPlayer(m_player).serveGuest(well);
        ++m_ledger.guests;
        // The count was raised just above, so a letter from guest 3, 6 or 9 is answered with false
        // and the others with true, which tries both answers.
        if (m_shop.waitForStars())
            m_shop.answerLetter(m_ledger.guests % 3 != 0);
        if (!last)
            return;
        m_player.waitUntil("the new day", [&] { return profile().keepShopDays == day + 1; });
        // Leaving in the night applies to the launch's last night only. Of the whole career's
        // three nights the first two are waited out; on the third the flag ends the loop in play,
        // and leave is not called.
        if (m_leaving == Leaving::InTheNight && day + 1 >= m_lastDay) {
            m_leftInTheNight = true;
            return;
        }
        m_shop.waitForMorning();
    }

    void takeLesson(GameNumber game)
    {
        CoursePlayer pupil(m_player);
        m_dialogs.openCourses();
        pupil.begin(game);
        pupil.pressPlay();
        pupil.playRound(m_wholeCareer ? movesInARound(game) : 10);
        pupil.leaveAward();
        m_shop.arrive();
        // Counted only after the award and the way back to the shop, so a lesson broken off in
        // leave does not count.
        ++m_ledger.lessons[indexOf(game)];
    }

    /// As many as a quick player makes before the time runs out, but never so many that a round goes on for ever.
    static int movesInARound(GameNumber game)
    {
        switch (game) {
        case GameNumber::Cards: return 60;
        case GameNumber::Tiles: return 900;
        default: return 1000;
        }
    }

    void compete()
    {
        constexpr int kWinnersStars = 9;
        m_player.tap(m_shop.node("invitation_icon"));
        // The award is found as a difference, so the purse is read before the contest and again
        // after the stars have arrived.
        const int stars = profile().stars;
        const bool inWinnersOutfit = ContestPlayer(m_player).compete();
        m_shop.waitForStars();
        const bool won = profile().stars - stars == kWinnersStars;
        // A first place in another outfit is allowed; what fails is a winner's outfit that does
        // not win.
        EXPECT_TRUE(won || !inWinnersOutfit) << "a winner's outfit comes first";
        ++m_ledger.contests;
        m_ledger.contestWins += won;
    }

    void leave()
    {
        // Each case stops halfway, and play then sends the game to the background at that point.
        // The default is for leaving at rest; leaving in the night has already happened in
        // serveGuest.
        switch (m_leaving) {
        case Leaving::WhileDressing: {
            m_shop.visit(ShopPlayer::waitingGuest());
            DressingPlayer dressing(m_player);
            dressing.skipTalk();
            dressing.wear("hair", dressing.choose("hair"));
            return;
        }
        case Leaving::DuringALesson: {
            CoursePlayer pupil(m_player);
            m_dialogs.openCourses();
            pupil.begin(kCourseGames[m_ledger.launches % kCourseGames.size()]);
            pupil.pressPlay();
            for (int move = 0; move < 3; ++move)
                pupil.scoreOnce();
            return;
        }
        default: return;
        }
    }

    Player& m_player;
    ShopPlayer m_shop;
    DialogsPlayer m_dialogs;
    Ledger& m_ledger;
    const bool m_wholeCareer;
    const Leaving m_leaving;
    int m_lastDay = 0;
    // The day that the two counts below belong to.
    int m_day = 0;
    int m_lessonsToday = 0;
    int m_contestsToday = 0;
    bool m_leftInTheNight = false;
};

class Career : public DevicePlayTest {
protected:
    // The folder belongs to the fixture, which lives for one device's test, so the ledger outlasts
    // the launches within it but does not reach the next device.
    std::string ledgerPath() const { return m_ledgerFolder.path() + "ledger"; }

    TempFolder m_ledgerFolder;
};

VELLORY_ON_EVERY_DEVICE(Career);

TEST_P(Career, IsPlayedByTouchesFromAFreshInstallThroughRestartsToEveryPrize)
{
    const bool whole = playsWholeCareer();
    // Far more than it takes: a career that needs them has come to a dead end.
    const int mostLaunches = whole ? 60 : 8;
    const auto start = std::chrono::steady_clock::now();
    // The file is read anew for each check, as it is what a launch hands over. A failure, a win or
    // the launch limit ends the loop, so a dead end shows as a ledger that is not won.
    while (!HasFailure() && !Ledger::read(ledgerPath()).won && Ledger::read(ledgerPath()).launches < mostLaunches) {
        play([&](Player& player) {
            Ledger ledger = Ledger::read(ledgerPath());
            Launch(player, ledger, whole).play();
            ledger.write(ledgerPath());
        });
    }
    const Ledger ledger = Ledger::read(ledgerPath());
    EXPECT_TRUE(ledger.won) << ledger.savedState;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    fmt::print("The career took {} launches, {:.0f} s of game time and {:.0f} s of wall time: {} guests, {} contests "
               "({} won), lessons {}, {} gifts, {} decorations, {} claims.\n{}\n",
               ledger.launches, ledger.gameSeconds, wall, ledger.guests, ledger.contests, ledger.contestWins,
               fmt::join(ledger.lessons, "/"), ledger.gifts, ledger.decorations, ledger.claims, ledger.savedState);
}

} // namespace
} // namespace vellory
