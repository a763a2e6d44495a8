// The steps of a visit to the shop's achievements, role and course dialogs. Each starts and ends in the open shop or
// in the open dialog, as its name says.
#pragma once

#include "play/support/ShopPlayer.h"

#include <fmt/core.h>

#include <algorithm>

namespace vellory {

class DialogsPlayer {
public:
    /// Long enough for a dialog to open or close.
    static constexpr double kSettleSeconds = 0.8;

    explicit DialogsPlayer(Player& player) : m_player(player) {}

    void openAchievements() { openFromRoom("trophy_bg"); }
    void openCourses() { openFromRoom("function_course"); }
    void openDiary() { tapAndSettle("role_head"); }
    void close() { tapAndSettle("close"); }

    /// Takes the reward of an achievement that has reached its target, admires it, and puts it away.
    void claim(int achievement)
    {
        m_player.tap(fmt::format("getbutton{:02}", achievement));
        m_player.step(2.6);
        tapAndSettle("button/light.png");
    }

    /// Puts an earned title's crown on, or takes it off.
    void toggleCrown(int title)
    {
        m_player.tap("title_segment");
        tapAndSettle(fmt::format("title_puton_{}", title));
    }

    void begin(GameNumber game)
    {
        m_player.tap(fmt::format("begin{:02}", std::ranges::find(kCourseGames, game) - kCourseGames.begin() + 1));
        m_player.waitForScene(game);
    }

    void tapAndSettle(const std::string& name)
    {
        m_player.tap(name);
        m_player.step(kSettleSeconds);
    }

private:
    void openFromRoom(std::string_view entry)
    {
        ShopPlayer(m_player).tapInRoom(entry);
        m_player.step(kSettleSeconds);
    }

    Player& m_player;
};

} // namespace vellory
