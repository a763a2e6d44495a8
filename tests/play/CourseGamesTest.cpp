// The four course games, played with real touches.
#include "content/profile/UserInfo.h"
#include "engine/app/Director.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/ProgressTimer.h"
#include "framework/documents/RQLayerJson.h"
#include "minigames/quiz/P005.h"
#include "minigames/tiles/Block.h"
#include "minigames/tiles/P008.h"
#include "play/support/CoursePlayer.h"
#include "play/support/PlayTest.h"
#include "play/support/ShopPlayer.h"
#include "shell/LabelStyle.h"

#include <fmt/core.h>

#include <set>

namespace vellory {
namespace {

using testing::ElementsAre;

// What the tests expect of one game: the clock at the start, the points for one good move, and the
// gains and losses below. A change to a game's rules has to be made here too.
struct Lesson {
    GameNumber game;
    const char* name;
    int seconds;
    int pointsPerMove;
    // What five good moves are worth.
    int exp;
    int attribute;
    // The seconds that a bad move costs.
    int penalty;
};

// A penalty of 0 means that a bad move takes no time: an odd pair of cards turns back, and a white
// tile ends the round outright.
constexpr Lesson kLessons[] = {
    {GameNumber::Quiz, "quiz", 60, 1, 10, 5, 2},
    {GameNumber::Bubbles, "bubbles", 45, 10, 1, 1, 2},
    {GameNumber::Cards, "cards", 60, 1, 4, 4, 0},
    {GameNumber::Tiles, "tiles", 30, 15, 1, 1, 0},
};

_MiniGameData recordOf(GameNumber game)
{
    return UserInfo::getInstance()->getMiniGameData(game);
}

CoursePlayer startPlaying(Player& player, GameNumber game)
{
    player.jumpTo(game);
    CoursePlayer pupil(player);
    pupil.pressPlay();
    return pupil;
}

// Waits for this exact value, so call it while the clock still shows more. The limit of 90 seconds
// leaves room for the longest round, which is 60.
void waitForTime(Player& player, int seconds)
{
    player.waitUntil(
        "the clock", [seconds] { return CoursePlayer::time() == seconds; }, 90);
}

// Acts like an interruption by the phone: in a running game the pause dialog is up on return, so
// callers resume before they play on.
void leaveAndReturn(Player& player)
{
    player.background();
    player.foreground(5);
}

void resume(Player& player)
{
    player.step(0.6);
    player.tap("resume_icon");
}

/// Resumes, and waits until the closing pause dialog lets taps through to the game again.
void resumeAndWaitForTheGame(Player& player)
{
    resume(player);
    player.step(0.7);
}

void expectOnScreen(std::initializer_list<const char*> names)
{
    for (const char* name : names)
        EXPECT_TRUE(Player::isOnScreen(Player::require(name))) << name;
}

class CourseOnDevice : public DevicePlayTest {};
VELLORY_ON_EVERY_DEVICE(CourseOnDevice);

TEST_P(CourseOnDevice, EachLessonLeadsFromTheCourseDialogToItsAward)
{
    play([](Player& player) {
        CoursePlayer pupil(player);
        ShopPlayer shop(player);
        shop.enter();
        // One launch plays the lessons in turn; each must end in the shop, because the next starts
        // from the course icon there.
        for (const Lesson& lesson : kLessons) {
            SCOPED_TRACE(lesson.name);
            const auto look = [&](const char* screen) { player.look(fmt::format("{}-{}", lesson.name, screen)); };
            shop.tapInRoom("function_course");
            pupil.begin(lesson.game);
            player.step(1.9);
            look("tips");
            expectOnScreen({"exit_btn", "play_btn", "tips_bg", "text_lesson", "text_tips"});

            pupil.pressPlay();
            EXPECT_EQ(pupil.time(), lesson.seconds);
            player.step(1.1);
            look("start");
            // Five moves, because the exp and attribute in kLessons are given for five.
            for (int move = 0; move < 5; ++move)
                pupil.scoreOnce();
            player.step(0.1);
            look("play");
            const int score = 5 * lesson.pointsPerMove;
            EXPECT_EQ(Player::textOf("now_score"), fmt::format("{}: {}", isChinese() ? "得分" : "Score", score));
            expectOnScreen({"pause_icon", "time", "now_score"});

            // Read before the pause and again after it. The 0.6 seconds inside resume pass while
            // the dialog is still up, so the clock must show the same second.
            const int time = pupil.time();
            player.tap("pause_icon");
            player.step(0.6);
            look("pause");
            resume(player);
            EXPECT_EQ(pupil.time(), time);
            player.waitFor("timeup.png", 90);
            player.step(0.7);
            look("end");
            pupil.waitForAward();
            player.step(2);
            look("award");
            expectOnScreen({"okbutton", "replaybtn", "medal01", "newbestscore"});
            EXPECT_EQ(Player::textOf("score"), std::to_string(score));
            EXPECT_EQ(Player::textOf("sortscore"), fmt::format("+{}", lesson.attribute));

            const _MiniGameData record = recordOf(lesson.game);
            EXPECT_EQ(Player::textOf("bar_label"), fmt::format("{}/{}", lesson.exp, record.needExp));
            EXPECT_EQ(record.bestScore, score);
            EXPECT_EQ(record.exp, lesson.exp);
            EXPECT_EQ(record.attributeTotal, lesson.attribute);

            player.tap("okbutton");
            player.waitForScene(GameNumber::Shop);
        }
    });
}

TEST_P(CourseOnDevice, EachLessonPlayedBadlyGainsNothingAndIsReplayedOrLeftFreely)
{
    play([](Player& player) {
        for (const Lesson& lesson : kLessons) {
            SCOPED_TRACE(lesson.name);
            const auto look = [&](const char* screen) { player.look(fmt::format("{}-{}", lesson.name, screen)); };
            // Looks at the saved record and not at the screen. It is used twice: after a round
            // without points, and after a replay that scored but was left early.
            const auto expectNothingGained = [&] {
                const _MiniGameData record = recordOf(lesson.game);
                EXPECT_EQ(record.level, kBeginnerLevel);
                EXPECT_EQ(record.exp, 0);
                EXPECT_EQ(record.bestScore, 0);
                EXPECT_EQ(record.attributeTotal, 0);
            };
            CoursePlayer pupil = startPlaying(player, lesson.game);

            // The tiles' clock waits for the first right tap, and until then there is nothing to pause.
            const bool running = lesson.game != GameNumber::Tiles;
            leaveAndReturn(player);
            player.step(3);
            EXPECT_EQ(Player::sees("resume_icon"), running);
            EXPECT_EQ(pupil.time(), lesson.seconds);
            if (running)
                resumeAndWaitForTheGame(player);

            // A blunder in the bubbles is popping a bomb, which is not there from the start. The
            // wait comes before the clock is read, or its seconds would be counted as penalty.
            if (lesson.game == GameNumber::Bubbles)
                pupil.waitForBubble(P006::kBomb);
            const int time = pupil.time();
            pupil.blunderOnce();
            if (lesson.penalty > 0) {
                EXPECT_EQ(pupil.time(), time - lesson.penalty);
            }
            EXPECT_EQ(pupil.score(), 0);
            player.step(0.2);
            look("blunder");

            pupil.waitForAward();
            look("nothing");
            expectOnScreen({"okbutton", "replaybtn", "newbestscore"});
            EXPECT_EQ(Player::textOf("score"), "0");
            EXPECT_EQ(Player::textOf("bestsore"), "0");
            EXPECT_EQ(Player::textOf("sortscore"), "+0");
            EXPECT_EQ(Player::textOf("bar_label"), fmt::format("0/{}", recordOf(lesson.game).needExp));
            expectNothingGained();

            player.tap("replaybtn");
            player.waitFor("play_btn");
            player.waitForScene(lesson.game);
            pupil.pressPlay();
            EXPECT_EQ(pupil.time(), lesson.seconds);
            // Something is scored so that there is something to lose: leaving through the pause
            // must drop it.
            pupil.scoreOnce();
            EXPECT_EQ(pupil.score(), lesson.pointsPerMove);
            player.tap("pause_icon");
            player.step(0.6);
            player.tap("exit_icon");
            player.waitForScene(GameNumber::Shop);
            expectNothingGained();
        }
    });
}

TEST_P(CourseOnDevice, CardsFitTheScreenOnEveryBoard)
{
    play([](Player& player) {
        CoursePlayer pupil = startPlaying(player, GameNumber::Cards);
        // The boards in order: 12, 16, then 20 cards, and 20 again as the size stops growing.
        for (const std::size_t count : {12, 16, 20, 20}) {
            std::multiset<std::string> faces;
            for (Node* back : pupil.cardBacks()) {
                EXPECT_TRUE(Player::isOnScreen(*back));
                EXPECT_EQ(worldBoxOf(pupil.frontOf(*back)), worldBoxOf(*back));
                // Collected before any card is turned, as each cleared pair takes its cards off
                // the board.
                faces.insert(pictureOf(pupil.frontOf(*back)));
            }
            ASSERT_EQ(faces.size(), count);
            // Each picture must lie there twice. Every pass also clears one pair, so the board is
            // empty after count / 2 passes and the next deal can come.
            for (std::size_t pair = 1; pair <= count / 2; ++pair) {
                EXPECT_EQ(faces.count(fmt::format("game/p007_card/card/card_front{:02}.png", pair)), 2u);
                pupil.turnTwoCards(true);
            }
            player.look("cards-cleared");

            player.waitUntil("the next deal", [&] { return !pupil.cardBacks().empty(); });
            // The clock stands still while cards are dealt, so it must show the same after the
            // deal.
            const int timeAtDeal = pupil.time();
            pupil.waitForDeal();
            EXPECT_EQ(pupil.time(), timeAtDeal);
        }
        EXPECT_EQ(pupil.score(), 6 + 8 + 10 + 10);
    });
}

TEST_P(CourseOnDevice, ATileIsHitRightUpToItsEdges)
{
    play([](Player& player) {
        CoursePlayer pupil = startPlaying(player, GameNumber::Tiles);
        const Rect screen = Director::getInstance().getVisibleRect();
        // Four taps, each 2% inside a different corner of the next tile to hit. All must count, at
        // 15 points each, which makes 60.
        for (const Vec2& corner : {Vec2(0.02, 0.02), Vec2(0.98, 0.02), Vec2(0.02, 0.98), Vec2(0.98, 0.98)}) {
            const Rect box = worldBoxOf(pupil.tileIn(1, false));
            EXPECT_NEAR(box.size.width, screen.size.width / 4, 0.1);
            EXPECT_NEAR(box.minY(), screen.minY() + screen.size.height / 5, 0.1);
            player.tap(box.at(corner));
            player.step(0.4);
        }
        EXPECT_EQ(pupil.score(), 60);
    });
}

TEST_P(CourseOnDevice, AFullBarAwardsTheNextMedal)
{
    // A starting level with exp just short of a full bar. Three right answers bring 6 exp, as
    // kLessons gives 10 for five, so 30 becomes 36 and 46 becomes 52.
    struct LevelUp {
        _eGameLevel from;
        int exp;
        const char* bigMedal;
    };
    for (const LevelUp& levelUp :
         {LevelUp{kBeginnerLevel, 30, "medal01_big.png"}, {kIntermediateLevel, 46, "medal03_big.png"}}) {
        play([&](Player& player) {
            // The first record is taken to be the quiz's. It is held by reference, so the checks
            // below see what the round has changed; needExp is set along with the level, since it
            // depends on it.
            _MiniGameData& record = UserInfo::getInstance()->miniGames.front();
            record.level = levelUp.from;
            record.exp = levelUp.exp;
            record.needExp = UserInfo::getUpgradeNeedEXP(GameNumber::Quiz, levelUp.from);
            // Copied, because the record may move on to the next level's need while the label
            // still shows the old one, full.
            const int needed = record.needExp;
            startPlaying(player, GameNumber::Quiz).playRound(3);

            player.waitFor(levelUp.bigMedal, 3);
            player.step(1.2);
            player.look(fmt::format("level-up-{}", levelUp.from + 1));
            expectOnScreen({"medal_big", "text01"});
            EXPECT_EQ(Player::textOf("bar_label"), fmt::format("{0}/{0}", needed));
            EXPECT_EQ(record.level, levelUp.from + 1);
            EXPECT_EQ(record.exp, 0);

            // The medal takes this tap, not the button under it.
            player.tap("replaybtn");
            player.step(1.2);
            player.look(fmt::format("level-{}", levelUp.from + 1));
            // At the highest level there is nothing left to fill, so the bar and its label are
            // gone.
            if (record.level == kHighestLevel) {
                EXPECT_FALSE(Player::sees("bar_label") || Player::findOfClass<ProgressTimer>()->isVisible());
            } else {
                EXPECT_EQ(Player::textOf("bar_label"), "0/36");
                EXPECT_TRUE(Player::sees("medal02.png"));
            }
            player.tap("replaybtn");
            player.waitFor("play_btn");
        });
    }
}

class CourseGames : public PlayTest {
protected:
    // Each game gets a play call of its own, and the trace names the game in which a check failed.
    void playEachGame(const std::function<void(Player&, const Lesson&)>& script)
    {
        for (const Lesson& lesson : kLessons) {
            SCOPED_TRACE(lesson.name);
            play([&](Player& player) { script(player, lesson); });
        }
    }
};

TEST_F(CourseGames, PausingAndLeavingTheAppStopTheClock)
{
    playEachGame([](Player& player, const Lesson& lesson) {
        player.jumpTo(lesson.game);
        leaveAndReturn(player);
        player.step(0.2);
        EXPECT_FALSE(Player::sees("resume_icon")) << "the tips need no pause";

        CoursePlayer pupil(player);
        pupil.pressPlay();
        pupil.scoreOnce();
        const int time = pupil.time();
        player.tap("pause_icon");
        player.step(5);
        resume(player);
        // Away again while the dialog is still closing.
        leaveAndReturn(player);
        // Had the second absence missed the closing dialog, the game would run on and lose 5
        // seconds here.
        player.step(5);
        EXPECT_EQ(pupil.time(), time);

        resume(player);
        // A little over two seconds, so that two full ones have passed and not three.
        player.step(2.1);
        EXPECT_EQ(pupil.time(), time - 2);
        pupil.scoreOnce();
        EXPECT_EQ(pupil.score(), 2 * lesson.pointsPerMove);
    });
}

TEST_F(CourseGames, LeavingEarlyRecordsNothing)
{
    playEachGame([](Player& player, const Lesson& lesson) {
        // Three ways out: the exit on the tips, the exit in the pause and the Back key. None may
        // leave a best score behind, nor a tile in the shared list.
        player.jumpTo(lesson.game);
        player.tap("exit_btn");
        player.waitForScene(GameNumber::Shop);

        startPlaying(player, lesson.game).scoreOnce();
        player.tap("pause_icon");
        player.step(0.6);
        player.tap("exit_icon");
        player.waitForScene(GameNumber::Shop);

        startPlaying(player, lesson.game).scoreOnce();
        player.key(Key::Back);
        player.waitForScene(GameNumber::Shop);
        EXPECT_EQ(recordOf(lesson.game).bestScore, 0);
        EXPECT_TRUE(Block::getBlocks().empty());
    });
}

TEST_F(CourseGames, AGameEndsOnceAndAReplayStartsAfresh)
{
    playEachGame([](Player& player, const Lesson& lesson) {
        CoursePlayer pupil = startPlaying(player, lesson.game);
        for (int move = 0; move < 5; ++move)
            pupil.scoreOnce();
        waitForTime(player, 0);
        player.frame();
        EXPECT_EQ(pupil.isOver(), lesson.game == GameNumber::Cards) << "the others show 0 for a second";

        player.waitFor("timeup.png", 1.1);
        // Between the end and the award there must be no way back into a pause. Eight tries, each
        // with an absence, are spread over the ending; they would also show an end that runs
        // twice, as the exp and the sound are counted below.
        for (int attempt = 0; attempt < 8; ++attempt) {
            player.tap("pause_icon");
            leaveAndReturn(player);
            player.step(0.5);
            ASSERT_FALSE(Player::sees("resume_icon"));
        }
        EXPECT_EQ(recordOf(lesson.game).exp, lesson.exp);
        EXPECT_EQ(std::ranges::count(player.events().sounds, "sound/P005_5006.mp3"), 1);

        player.tap("replaybtn");
        player.waitFor("play_btn");
        player.waitForScene(lesson.game);
        pupil.pressPlay();
        EXPECT_EQ(pupil.score(), 0);
        EXPECT_EQ(pupil.time(), lesson.seconds);
        // One move scores less than the five before, so the best score stays and no new record is
        // shown.
        pupil.playRound(1);
        EXPECT_EQ(Player::textOf("bestsore"), std::to_string(5 * lesson.pointsPerMove));
        EXPECT_FALSE(Player::sees("newbestscore"));
    });
}

// The fade-in lasts as long as the wait for the finger, so the first tap that gets through finds it at work already.
TEST_F(CourseGames, TheFirstPossibleTapOnPlayStopsTheDemonstration)
{
    playEachGame([](Player& player, const Lesson& lesson) {
        player.jumpTo(lesson.game);
        player.tap("play_btn");
        player.step(0.8);
        for (Node* node : listNodes())
            if (pictureOf(*node) == "button/finger.png") {
                EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
            }
    });
}

TEST_F(CourseGames, TheQuizAsksEveryQuestionOnceAndThenStartsOver)
{
    play([](Player& player) {
        CoursePlayer pupil = startPlaying(player, GameNumber::Quiz);
        // 35 different numbers in 35 moves show that none came twice; the answer after that shows
        // that the quiz goes on past its last question.
        std::set<int> asked;
        for (int move = 0; move < 35; ++move) {
            asked.insert(Player::findOfClass<P005>()->getCurrentQuestion());
            player.look(fmt::format("question-{}", Player::findOfClass<P005>()->getCurrentQuestion()));
            pupil.scoreOnce();
        }
        EXPECT_EQ(asked.size(), 35u);
        pupil.scoreOnce();
        EXPECT_EQ(pupil.score(), 36);
    });
}

TEST_F(CourseGames, AWrongAnswerCostsTwoSecondsAndTheLastEndsTheQuiz)
{
    // The quiz alternates between two sheets. After the wrong answer, one right answer or two
    // decide which sheet is up when the time runs out.
    for (const bool onSecondSheet : {false, true}) {
        play([&](Player& player) {
            CoursePlayer pupil = startPlaying(player, GameNumber::Quiz);
            pupil.answer(false);
            EXPECT_EQ(pupil.time(), 58);
            // The question already has its answer, so these taps, the right one among them, must
            // change neither clock nor score.
            for (const char* option : {"answer1", "answer2", "answer3", "answer4"})
                player.tap(option);
            EXPECT_EQ(pupil.time(), 58) << "a question takes one answer";
            EXPECT_EQ(pupil.score(), 0);

            // A pause across the slide must leave both sheets fit for use.
            leaveAndReturn(player);
            player.step(2);
            resumeAndWaitForTheGame(player);
            pupil.scoreOnce();
            if (onSecondSheet)
                pupil.scoreOnce();

            // With one second left, the penalty of two must stop at 0.
            waitForTime(player, 1);
            pupil.answer(false);
            EXPECT_EQ(pupil.time(), 0);
            EXPECT_EQ(pupil.isOver(), !onSecondSheet);
            player.step(1.52);
            player.tap("pause_icon");
            player.step(0.2);
            EXPECT_FALSE(Player::sees("resume_icon")) << "the last slide must not wake the pause icon";
            pupil.waitForAward();
        });
    }
}

TEST_F(CourseGames, TheQuizTipsSparkleOnTheRightPictureItself)
{
    play([](Player& player) {
        player.jumpTo(GameNumber::Quiz);
        // The right picture is told from the others by being the option that is not enabled.
        Node* target = nullptr;
        for (int number = 1; number <= P005::kOptionCount; ++number) {
            Node& option = Player::require(fmt::format("answer{:02}", number));
            if (!RQBase::convertToRQBase(&option)->isEnabled())
                target = &option;
        }
        ASSERT_TRUE(target) << "the right picture is the finger's";

        player.waitUntil(
            "the finger's click", [] { return Player::findOfClass<ParticleSystem>() != nullptr; }, 5);
        const ParticleSystem& sparkle = *Player::findOfClass<ParticleSystem>();
        // Positions can be compared only under the same parent. The sparkle must sit in the middle
        // of the picture: its position plus half its size.
        EXPECT_EQ(sparkle.getParent(), target->getParent());
        EXPECT_LT(glm::distance(sparkle.getPosition(), target->getPosition() + target->getContentSize().center()),
                  0.01f);
    });
}

TEST_F(CourseGames, AQuizPauseHidesTheQuestionBeingAskedAndResumeShowsItAgain)
{
    play([](Player& player) {
        CoursePlayer pupil = startPlaying(player, GameNumber::Quiz);
        RQLayerJson& document = *Player::findOfClass<P005>()->getDocument();
        Node& frame = *document.getSubNode("frame");
        Node& first = *document.getSubNode("answer_layer");
        Node& second = *document.getSubNode("answer_layer_next");
        // In a pause the frame and the first sheet are hidden and the second stays visible; in
        // play all three show.
        const auto expectShown = [&](bool shownFrame, bool shownFirst, bool shownSecond) {
            EXPECT_EQ(frame.isVisible(), shownFrame);
            EXPECT_EQ(first.isVisible(), shownFirst);
            EXPECT_EQ(second.isVisible(), shownSecond);
        };

        player.tap("pause_icon");
        player.step(0.6);
        expectShown(false, false, true);
        resumeAndWaitForTheGame(player);
        expectShown(true, true, true);

        // Until the next question has slid in, the one answered is still the one being asked.
        pupil.answer(true);
        // 0.7 seconds after the answer the slide is still under way, so the pause must hide the
        // same sheet as before.
        player.step(0.7);
        leaveAndReturn(player);
        expectShown(false, false, true);
        player.step(2);
        resume(player);
        expectShown(true, true, true);

        player.step(0.7);
        pupil.scoreOnce();
        pupil.scoreOnce();
        EXPECT_EQ(pupil.score(), 3);
    });
}

TEST_F(CourseGames, BombsTakeTimeAndAlarmClocksGiveIt)
{
    play([](Player& player) {
        CoursePlayer pupil = startPlaying(player, GameNumber::Bubbles);
        // The first bomb comes with the third wave, and the first clock with the fourth.
        for (const auto& [kind, change] : {std::pair{P006::kBomb, -2}, {P006::kAlarmClock, 2}}) {
            player.waitUntil(
                "that bubble", [&] { return !pupil.bubbles(kind).empty(); }, kind == P006::kBomb ? 8.5 : 3);
            // Read just before the pop, as the wait above has used up time.
            const int before = pupil.time();
            ASSERT_TRUE(pupil.pop(kind));
            player.step(0.1);
            player.look(fmt::format("bubbles-kind{}", static_cast<int>(kind)));
            // With the 0.1 above, 0.9 seconds pass after the pop. A second that had not started
            // again could have run out by now and taken one more.
            player.step(0.8);
            EXPECT_EQ(pupil.time(), before + change) << "and the second starts again";
        }
        EXPECT_EQ(pupil.score(), 0);

        // A bubble pops once, however often it is touched.
        player.waitUntil("a bubble", [&] { return !pupil.bubbles(P006::kPlain).empty(); });
        // The pointer keeps the bubble alive after the game lets go of it, so its place can still
        // be tapped and its parent asked for.
        const RefPtr<Node> bubble = pupil.bubbles(P006::kPlain).front();
        for (int touch = 0; touch < 3; ++touch)
            player.tap(bubble->convertToWorldSpace({0, 0}));
        EXPECT_EQ(pupil.score(), 10);
        player.step(0.5);
        EXPECT_FALSE(bubble->getParent());

        waitForTime(player, 3);
        player.look("bubbles-busy");
        ASSERT_TRUE(pupil.pop(P006::kBomb));
        EXPECT_EQ(pupil.time(), 0);
    });
}

TEST_F(CourseGames, BubblesComeInGrowingWavesAndHangStillInAPause)
{
    play([](Player& player) {
        startPlaying(player, GameNumber::Bubbles);
        // 40 of the 45 seconds are over by then. What follows num: in the log is collected; num:10
        // must have come and num:12 must not.
        waitForTime(player, 5);
        std::set<std::string> waves;
        for (const std::string& line : player.events().log)
            if (line.find("num:") != std::string::npos)
                waves.insert(line.substr(line.find("num:")));
        EXPECT_TRUE(waves.contains("num:10") && !waves.contains("num:12"));

        // The heights of the bubbles in the layer: in a pause they must stay exactly equal, and
        // just after it one change is enough.
        const auto places = [] {
            std::vector<float> heights;
            for (Node* bubble : Player::require("bubble_layer").getChildren())
                heights.push_back(bubble->getPosition().y);
            return heights;
        };
        player.tap("pause_icon");
        const std::vector<float> before = places();
        player.step(3);
        EXPECT_EQ(places(), before);
        resume(player);
        player.step(0.1);
        EXPECT_NE(places(), before);
    });
}

TEST_F(CourseGames, OddCardsTurnBackAndAPairGivesTime)
{
    play([](Player& player) {
        player.jumpTo(GameNumber::Cards);
        player.tap("play_btn");
        player.step(1.1);
        player.look("cards-deal");
        // Pausing in the middle of the deal must not let the clock start early: after the resume
        // and the rest of the deal it still shows 60.
        player.tap("pause_icon");
        player.step(5);
        resume(player);
        CoursePlayer pupil(player);
        pupil.waitForDeal();
        EXPECT_EQ(pupil.time(), 60) << "the clock waits for the deal";

        pupil.turnTwoCards(false);
        // Tapped while two odd cards are open. After half a second all 12 backs are there again,
        // so neither those two nor the third stayed turned.
        player.tap(*pupil.cardBacks().back());
        player.step(0.5);
        EXPECT_EQ(pupil.cardBacks().size(), 12u) << "a third card does not turn meanwhile";
        EXPECT_EQ(pupil.score(), 0);

        // Lets time run first, so that the gain shows: 57 and the 2 seconds for a pair make 59.
        // The pair leaves 10 of the 12 cards.
        waitForTime(player, 57);
        pupil.turnTwoCards(true);
        EXPECT_EQ(pupil.cardBacks().size(), 10u);
        EXPECT_EQ(pupil.score(), 1);
        EXPECT_EQ(pupil.time(), 59);
    });
}

TEST_F(CourseGames, TilesWaitForTheFirstTapAndEveryTwentyFourthRowGivesTime)
{
    play([](Player& player) {
        CoursePlayer pupil = startPlaying(player, GameNumber::Tiles);
        // Neither tap is in row 1, where the next right tile lies, so neither may score, start the
        // clock or end the round, even though the first is on a white tile.
        player.tap(pupil.tileIn(0, true));
        player.tap(pupil.tileIn(2, false));
        leaveAndReturn(player);
        player.step(3);
        EXPECT_EQ(pupil.time(), 30);
        EXPECT_EQ(pupil.score(), 0);

        std::vector<int> clockRows;
        for (int row = 1; row <= 50; ++row) {
            if (pupil.tileIn(1, false).isAlarmClock())
                clockRows.push_back(row);
            pupil.stepOnTile(false);
        }
        EXPECT_THAT(clockRows, ElementsAre(24, 48));
        // 50 rows at 15 points make 750. The steps take 6 seconds and the two clock rows give 2
        // each, which leaves 28.
        EXPECT_EQ(pupil.score(), 750);
        EXPECT_EQ(pupil.time(), 30 - 6 + 4);
        // However many rows have gone by, at most eight rows of four tiles exist, so passed rows
        // must be given up.
        EXPECT_LE(Block::getBlocks().size(), 4u * 8);
    });
}

TEST_F(CourseGames, AWhiteTileEndsTheGameAndACountdownThatAPauseStarted)
{
    play([](Player& player) {
        CoursePlayer pupil = startPlaying(player, GameNumber::Tiles);
        // No tile has been tapped, so the clock still waits; the resume starts it, and 2.1 seconds
        // take it from 30 to 28.
        player.tap("pause_icon");
        resume(player);
        player.step(2.1);
        const Block& white = pupil.tileIn(P008::kActiveRow, true);
        pupil.stepOnTile(true);
        EXPECT_EQ(white.getColor(), (Color3{255, 0, 0}));
        player.step(0.5);
        player.look("tiles-white");
        EXPECT_TRUE(Player::sees("finished.png"));
        // After the white tile neither a right tap nor 40 more seconds, longer than the 28 left,
        // may change the clock or the score.
        pupil.stepOnTile(false);
        player.step(40);
        EXPECT_EQ(pupil.time(), 28);
        EXPECT_EQ(Player::textOf("score"), "0");
        EXPECT_FALSE(player.heard("sound/P005_5007.mp3"));
        EXPECT_EQ(recordOf(GameNumber::Tiles).exp, 0);
    });
}

} // namespace
} // namespace vellory
