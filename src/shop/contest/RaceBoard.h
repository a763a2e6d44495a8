// The board on which the ten entrants' bars grow and overtake each other.
#pragma once

#include "engine/core/Geometry.h"
#include "shop/contest/ContestRules.h"

namespace vellory {

class Label;
class ProgressTimer;
class RQLayerJson;

class RaceBoard {
public:
    static constexpr float kBonusSeconds = 0.5f;

    /// Takes over the document's bars and names.
    explicit RaceBoard(const RQLayerJson& document);

    /// Names the entrants, in an order that the seed shuffles, and gives them the scores that they race to.
    void start(const contest::Scores& finalScores, std::uint32_t seed);
    void advance(float dt);
    /// Puts every bar at its final score.
    void finish();
    /// Lets the owner's bar grow by her skill bonus, past whoever that overtakes.
    void addBonus(int bonus);

private:
    struct Entrant {
        ProgressTimer* bar;
        Label* name;
    };
    /// Where a row's bar and name stand in the panel.
    struct Row {
        Vec2 bar;
        Vec2 name;
    };

    void nameEntrants(std::uint32_t seed);
    void show();

    std::array<Entrant, contest::kEntrants> m_entrants;
    std::array<Row, contest::kEntrants> m_rows;
    contest::Scores m_finalScores{};
    contest::Scores m_shownScores{};
};

} // namespace vellory
