// What the four course games have in common: the tips, the clock and the score, pausing, and the end with its award.
// A game holds one, and says through its rules and hooks how it differs.
#pragma once

#include "engine/events/Listeners.h"
#include "minigames/frame/Flourishes.h"
#include "minigames/frame/TipsScreen.h"

#include <optional>

namespace vellory {

class AwardLayer;
class Label;
class PauseLayer;

class CourseFrame {
public:
    struct Rules {
        const char* document;
        int seconds;
        int dialogZ;
        /// Where the score panel stands among the document's parts; by default where the document puts it.
        std::optional<int> panelZ = std::nullopt;
        /// Otherwise the clock shows 0 for a full second first.
        bool endsAtZero = false;
        /// Otherwise the pictures of a bonus or a penalty rise in the document, and shrink with it.
        bool timeChangeInScene = false;
    };

    /// Any of them may be left empty.
    struct Hooks {
        using Hook = std::function<void()>;

        Hook demonstrate = {}; ///< the tips' finger is due
        Hook play = {};        ///< the tips' play button was tapped
        Hook tick = {};        ///< a second has passed, and the game goes on
        Hook pause = {};       ///< the countdown has stopped
        Hook resume = {};      ///< the game starts the countdown again itself, if it should run
        Hook stop = {};        ///< the last banner starts to drop
        Hook clear = {};       ///< the award dialog is about to open
    };

    /// The seconds that a bonus gives and a penalty takes.
    static constexpr int kTimeStep = 2;

    CourseFrame(PBase& scene, const Rules& rules) : m_scene(scene), m_rules(rules), m_time(rules.seconds) {}

    /// Builds the scene's document and the tips over it. False when either does not load.
    bool init(Hooks hooks);
    void onSceneEntered();
    void onSceneLeft();

    TipsScreen& getTips() { return m_tips; }
    /// Adds the two dialogs to the scene and wires the pause icon.
    void addDialogs();
    /// From now until the end, a return from the background pauses the game.
    void setRunning() { m_running = !m_ended; }
    bool isPaused() const { return m_paused; }
    bool hasEnded() const { return m_ended; }

    void addScore(int points);

    int getTime() const { return m_time; }
    void setTime(int seconds);
    /// The next tick comes a full second from now. Does nothing once the game has ended.
    void startCountdown();
    void stopCountdown();
    /// One tick of the countdown.
    void updateTime();

    /// A clock and a number, such as `flourish::kPlusTwo`, float up to the time label, which throbs.
    void showTimeChange(const char* numberPicture);
    void throbClock();

    /// Ends the game, once: the banner drops, and then the award dialog records the score.
    void finish(const char* banner);

private:
    /// Pins the time and the score to the top of the screen.
    void initLabel();
    bool showGamePlayTips();
    void pauseClick();
    void pause();
    void closePause();
    void showEndLayer();

    PBase& m_scene;
    const Rules m_rules;
    Hooks m_hooks;
    TipsScreen m_tips;

    int m_time;
    int m_score = 0;
    bool m_warned = false;
    bool m_running = false;
    bool m_paused = false;
    bool m_ended = false;

    // Parts of the scene, which live as long as it does.
    Label* m_timeLabel = nullptr;
    Label* m_scoreLabel = nullptr;
    PauseLayer* m_pauseLayer = nullptr;
    AwardLayer* m_awardLayer = nullptr;
    /// Hears the app come back from the background.
    RefPtr<CustomListener> m_foregroundListener;
};

} // namespace vellory
