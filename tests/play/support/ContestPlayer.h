// The steps of playing the styling contest.
#pragma once

#include "content/tables/Rank.h"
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

    /// The outfit in which a winner of this theme's podium came first, when everything in it is free or earned, as a
    /// player who has studied the podiums would wear it. Null when none is at hand.
    const Rank* findWinnersOutfit() const
    {
        const DressingPlayer dressing(m_player);
        for (int variant = 1; variant <= 2; ++variant) {
            const Rank& outfit = *ConfigDataTemplate<Rank>::Tem(Rank::keyFor(dressing.scene().getTheme(), 1, variant));
            if (std::ranges::all_of(Rank::kCategories, [&](std::string_view category) {
                    return isAtHand(std::string(category), outfit.itemOf(category));
                }))
                return &outfit;
        }
        return nullptr;
    }

    void wear(const Rank& outfit)
    {
        DressingPlayer dressing(m_player);
        for (const std::string_view category : Rank::kCategories)
            if (outfit.itemOf(category) > 0)
                dressing.wear(std::string(category), outfit.itemOf(category));
    }

    /// From the invitation until the shop shows again. A winner's outfit is worn when `well` and one is at hand, and
    /// the result says whether it was.
    bool compete(bool well = true)
    {
        acceptInvitation();
        const Rank* winners = well ? findWinnersOutfit() : nullptr;
        if (winners)
            wear(*winners);
        else
            DressingPlayer(m_player).dress(well);
        m_player.tap("finish");
        waitForResult();
        m_player.tap("result_close");
        m_player.waitForScene(GameNumber::Shop);
        return winners != nullptr;
    }

private:
    static bool isAtHand(const std::string& category, int item)
    {
        const Clothes* row = Clothes::find(category, item);
        return item == 0 || (row && (row->unlockMode == Clothes::kFree ||
                                     UserInfo::getInstance()->isDressItemEarned(category, item)));
    }

    Player& m_player;
};

} // namespace vellory
