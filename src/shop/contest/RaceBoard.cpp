/*
 * Moves each entrant's bar towards a final score and re-sorts the rows as the shown scores change.
 * An entrant keeps its index throughout; only its position changes, picked from the row positions
 * recorded at construction. start sets the targets and names, advance steps the shown scores, and
 * finish jumps them to the targets. Each redraw goes through show, which ranks by shown scores,
 * not final ones. start has to come before advance, as the targets are zero until then.
 */
#include "shop/contest/RaceBoard.h"

#include "content/tables/Cells.h"
#include "content/tables/Wording.h"
#include "engine/actions/Actions.h"
#include "engine/core/Shuffle.h"
#include "framework/documents/RQLayerJson.h"
#include "framework/widgets/RQSprite.h"
#include "shell/LabelStyle.h"
#include "shop/dressing/ResultPieces.h"

#include <fmt/format.h>

namespace vellory {

using namespace contest;

namespace {

// The marks separate the names. Each rival takes a different entry, so a list needs at least as
// many names as there are rivals: the eleven Chinese ones leave two over for nine.
constexpr Wording kRivalNames{"Ada#Aisha#Alice#Amara#Anya#Bella#Bonnie#Carmen#Chloe#Clara#Daisy#Dara#Elena#Ellie#Esme#"
                              "Farah#Freya#Grace#Hana#Hazel#"
                              "Imani#Iris#Ivy#Jade#Juno#Keiko#Layla#Leah#Lily#Lola#Lucia#Maya#Mei#Mila#Nadia#Nia#Nora#"
                              "Olive#Paige#Poppy#Priya#Rosa#"
                              "Ruby#Sana#Sofia#Tess#Willow#Yara#Zoe",
                              "朵朵#甜甜#小雨#可可#晴晴#萌萌#乐乐#悠悠#小雪#依依#果果"};
constexpr Wording kOwnerName{"You", "我"};
constexpr Color4 kOwnerColor{243, 16, 123, 255};
constexpr float kNameSize = 72;
constexpr int kMarkerZ = 100;

void showName(Label& label, const std::string& name)
{
    label.setString(name);
    label.setScale(0.5f);
    label.setTTFConfig({isChinese() ? "fonts/system.ttf" : kScriptFont, kNameSize});
}

} // namespace

RaceBoard::RaceBoard(const RQLayerJson& document)
{
    for (int i = 0; i < kEntrants; ++i) {
        const std::string barName = fmt::format("bar{:02}", i + 1);
        RQSprite& picture = *document.getSubSprite(barName);
        Entrant& entrant = m_entrants[i];
        entrant = {replaceWithBar(picture, BarGrowth::Rightwards),
                   document.getSubLabel(fmt::format("name{:02}", i + 1))};
        entrant.bar->setName(barName);
        picture.removeFromParent();
        // Row i is where the document placed bar i + 1. It is recorded before the first show,
        // which moves the bars and names away from these places.
        m_rows[i] = {entrant.bar->getPosition(), entrant.name->getPosition()};
    }
}

void RaceBoard::start(const Scores& finalScores, std::uint32_t seed)
{
    // The shown scores are left alone, so on a fresh board the bars grow from zero.
    m_finalScores = finalScores;
    nameEntrants(seed);
}

void RaceBoard::nameEntrants(std::uint32_t seed)
{
    std::vector<std::string> names = cells::items(kRivalNames.textInAnyStore());
    shuffleByClock(names, seed);
    // The rivals hold the indices below kOwner, and the shuffled names are handed out in that
    // order.
    for (int rival = 0; rival < kOwner; ++rival)
        showName(*m_entrants[rival].name, names[rival]);
    showName(*m_entrants[kOwner].name, kOwnerName.textInAnyStore());
    m_entrants[kOwner].name->setTextColor(kOwnerColor);
}

void RaceBoard::advance(float dt)
{
    for (int i = 0; i < kEntrants; ++i)
        m_shownScores[i] = advanceScore(m_shownScores[i], m_finalScores[i], dt);
    // Drawn after the loop because rowOf compares the whole array: ranking inside it would set new
    // scores against old ones.
    show();
}

void RaceBoard::finish()
{
    m_shownScores = m_finalScores;
    show();
}

void RaceBoard::show()
{
    for (int i = 0; i < kEntrants; ++i) {
        const Row& row = m_rows[rowOf(m_shownScores, i)];
        m_entrants[i].bar->setPercentage(static_cast<float>(barPercent(m_shownScores[i])));
        m_entrants[i].bar->setPosition(row.bar);
        m_entrants[i].name->setPosition(row.name);
    }
}

void RaceBoard::addBonus(int bonus)
{
    ProgressTimer& bar = *m_entrants[kOwner].bar;
    const float before = bar.getPercentage();
    m_finalScores[kOwner] += bonus;
    // This moves the owner to her new row and sets her bar to its new length, which can then be
    // read as the end of the animation. She overtakes at once; only the bar's growth is shown
    // gradually.
    finish();
    const float after = bar.getPercentage();
    bar.setPercentage(before);
    bar.runAction(progressFromTo(kBonusSeconds, before, after));

    const Rect box = bar.getBoundingBox();
    // The box is measured after the change of row, so the tip lies in the new one. At 60 percent
    // of a bar 500 wide it is 298 from the left edge.
    const Vec2 tip{box.minX() + before / 100 * box.size.width - 2, box.maxY()};
    RQSprite* line = createSkillLine();
    line->setRotation(-90);
    line->setScale(0.7f, 0.5f);
    line->setPosition(tip);
    Label* label = createSkillLabel(bonus, 30);
    label->setAnchorPoint(Anchor::kBottomLeft);
    label->setPosition(tip + Vec2(12, 0));
    for (Node* marker : std::array<Node*, 2>{line, label}) {
        bar.getParent()->addChild(marker, kMarkerZ);
        // From 60 to 70 percent of a width of 500 the markers travel 50, in the same time as the
        // bar grows, and so stay at its tip.
        marker->runAction(moveBy(kBonusSeconds, {(after - before) / 100 * box.size.width, 0}));
    }
}

} // namespace vellory
