// The steps of playing the styling contest.
#pragma once

#include "play/support/DressingPlayer.h"

namespace vellory {

class ContestPlayer {
public:
    explicit ContestPlayer(Player& player) : m_player(player) {}

    void acceptInvitation()
    {
        m_player.waitFor("open.png");
        m_player.step(0.6);
        m_player.tap("open.png");
        DressingPlayer(m_player).waitForDrawer();
    }

    void waitForResult()
    {
        m_player.waitFor("result_close");
        m_player.step(1);
    }

    /// From the invitation until the shop shows again.
    void compete(bool well = true)
    {
        acceptInvitation();
        DressingPlayer(m_player).dress(well);
        m_player.tap("finish");
        waitForResult();
        m_player.tap("result_close");
        m_player.waitForScene(GameNumber::Shop);
    }

private:
    Player& m_player;
};

} // namespace vellory
