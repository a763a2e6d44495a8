// The contest's race and its result.
#include "content/profile/UserInfo.h"
#include "content/tables/Cells.h"
#include "content/tables/Rank.h"
#include "content/tables/RankRemark.h"
#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "engine/render/RenderTexture.h"
#include "framework/documents/RQLayerJson.h"
#include "framework/widgets/QVModalDialog.h"
#include "framework/widgets/RQSprite.h"
#include "shell/Common.h"
#include "shell/LabelStyle.h"
#include "shell/XNUtils.h"
#include "shop/contest/P003.h"
#include "shop/dressing/ResultPieces.h"

#include <fmt/format.h>

namespace vellory {

using namespace contest;

namespace {

// updateTimes takes one off before it shows the count, so the pictures run 05, 04, 03, 02, 01, 00
// and the sixth call ends the race.
constexpr int kRaceSeconds = 6;
constexpr int kVariants = 2;
/// The voices of the remarks for the podium come first, then those for the other places.
constexpr int kFirstConsolationVoice = 6;
constexpr int kConfettiZ = 1100;

// The key must name a row of the table, because the lookup's result is dereferenced at once.
const std::string& remarkRow(std::string_view key)
{
    return ConfigDataTemplate<RankRemark>::Tem(key)->text;
}

} // namespace

void P003::startRace()
{
    // calculateGrade sets m_place, so a second call finds it nonzero and returns before a place is
    // drawn or a win counted again.
    if (m_place != 0)
        return;
    m_drawer->setVisible(false);
    calculateGrade();
    m_gradeDialog->show(QVModalDialogAnimationType::EaseBack);
    setUIIsVisible(false, true);
    stopFinishParticle();

    m_countdown = kRaceSeconds;
    Common::sound.play("P003:3003");
    // Ten repeats are more than the six that the countdown uses. Both schedules end when endRace
    // unschedules them, not by running out.
    schedule("updateTimes", [this](float) { updateTimes(); }, {.interval = 1, .repeats = 10, .delay = 1});
    schedule("updateRanks", [this](float dt) { updateRanks(dt); }, {.interval = 0.2f, .repeats = 1000, .delay = 1});
}

void P003::calculateGrade()
{
    UserInfo& profile = *UserInfo::getInstance();
    const int score = getDressScore();
    // The place has to be settled first: the scores, stars, remark and portraits below all read
    // m_place.
    choosePlace(score);
    if (m_place == 1)
        profile.achievementPlus1(kContestWins, false);

    // She races without her skill bonus, which is added for all to see at the end. The rivals and their names are
    // dealt from one moment of the clock.
    const std::uint32_t seed = Clock::seed();
    Scores scores = drawScores(score, m_place, seed);
    // endRace asks getExtraScore again and adds the answer back, so the owner reaches the score
    // drawn for her only if her bonus is the same at both moments.
    scores[kOwner] -= getExtraScore();
    m_board->start(scores, seed);

    writeRemark();
    Label* stars = getDocument()->getSubLabel("star_lbl");
    styleLabel(stars, {.english = 96, .chinese = 80});
    stars->setTextColor(withAlpha(kWhite));
    stars->setString(std::to_string(starsFor(m_place)));

    profile.pendingStars = starsFor(m_place);
    profile.returnSource = UserInfo::kFromContest;
    paintPortraits();
}

// Whoever wears exactly what a rival of the podium wears takes that rival's place.
void P003::choosePlace(int score)
{
    // The drawn place stands unless an outfit matches. Both variants of each place are compared,
    // not just the one picked for the portrait, and a later match replaces an earlier one.
    m_place = drawPlace(score);
    for (int place = 1; place <= kPodiumPlaces; ++place) {
        m_podiumKeys[place - 1] = Rank::keyFor(m_theme, place, 1 + Random::randomInt(kVariants));
        for (int variant = 1; variant <= kVariants; ++variant)
            if (m_model->isDressSameWithConfig(Rank::keyFor(m_theme, place, variant)))
                m_place = place;
    }
}

void P003::writeRemark()
{
    const std::vector<std::string> praises = cells::items(remarkRow("before3_remark"));
    const std::vector<std::string> consolations = cells::items(remarkRow("end3_remark"));
    // Both indices are drawn whatever the place, and the place then decides which one serves the
    // text and the voice alike.
    const int praise = Random::randomIndex(praises);
    const int consolation = Random::randomIndex(consolations);
    const bool onPodium = m_place <= kPodiumPlaces;

    std::string text = remarkRow("same_remark") + (onPodium ? praises[praise] : consolations[consolation]);
    Strings::replaceAll(text, "[icon]", "      ");
    // The replacement runs on the joined text, so the shared opening and the chosen remark may
    // both contain the place.
    Strings::replaceAll(text, "%i", std::to_string(m_place));
    Label* remark = getDocument()->getSubLabel("remark_label");
    remark->setString(text);
    styleLabel(remark, {.english = 50, .chinese = times(1.5f)});
    // Index 0 of the praises gives P003:match001 and index 0 of the consolations P003:match006.
    // Five praises fit before the two ranges of voices would meet.
    m_remarkVoiceKey = fmt::format("P003:match{:03}", onPodium ? praise + 1 : consolation + kFirstConsolationVoice);

    RQSprite& suggestion = *getDocument()->getSubSprite("try_icon");
    suggestion.setVisible(!onPodium);
    if (!onPodium)
        showSuggestion(suggestion, {"clothes", "pants", "skirt"});
}

// The one doll sits for all three portraits, and is herself again before the frame is drawn.
void P003::paintPortraits()
{
    // This copy is what brings the owner's clothes back, since each refresh below changes what the
    // model wears.
    const DressState ownOutfit = m_model->dressData;
    RQSkeletonAnimation& sitter = *m_model->skeleton;
    sitter.saveCurrentProperties();
    sitter.setScale(0.3f);
    sitter.setPosition({87, 21});

    for (int place = 1; place <= kPodiumPlaces; ++place) {
        const Rank* rival = ConfigDataTemplate<Rank>::Tem(m_podiumKeys[place - 1]);
        // On her own place the owner appears in her own outfit. With a place below the podium no
        // turn of the loop matches, and all three frames show rivals.
        m_model->refresh(place == m_place ? ownOutfit : dress::outfitOf(*rival), false);

        Node& frame = *getDocument()->getSubNode(fmt::format("num{}_bg", place));
        const Size size = frame.getContentSize();
        RenderTexture* portrait = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
        portrait->render(sitter);
        portrait->setPosition(size.center());
        frame.addChild(portrait);
    }

    m_model->refresh(ownOutfit, false);
    sitter.restoreSavedScale();
    sitter.restoreSavedPosition();
    // The fade starts only after the three portraits have been rendered, so they are taken before
    // it can touch the doll's opacity.
    sitter.runAction(fadeOut(0.2f));
}

void P003::updateTimes()
{
    --m_countdown;
    Common::sound.play("P003:3002");
    getDocument()
        ->getSubSprite("time_number")
        ->loadSpriteTexture(fmt::format("game/p003_match/time/time_number{:02}.png", m_countdown));
    if (m_countdown < 1)
        endRace();
}

void P003::endRace()
{
    // A further updateRanks would set the owner's bar outright while addBonus animates it, and a
    // further updateTimes would end the race a second time.
    unscheduleAll();
    m_board->finish();
    const int bonus = getExtraScore();
    if (bonus > 0)
        m_board->addBonus(bonus);

    const auto showResult = [this] {
        playResultMusic(*this);
        m_resultDialog->show(QVModalDialogAnimationType::EaseBack);
    };
    // Counting the delays alone, the grade panel closes after 2.5 seconds, the result opens at 4
    // and the congratulation follows at 4.5. A bonus moves each of these back by half a second,
    // the time its bar needs to grow.
    runAction(sequence(delay(2.5f + (bonus > 0 ? RaceBoard::kBonusSeconds : 0)),
                       call([this] { m_gradeDialog->close(); }), playSound("Common:close"), //
                       delay(1.5f), call(showResult), playSound("Common:popup"),            //
                       delay(0.5f), call([this] { congratulate(); })));
}

void P003::congratulate()
{
    // writeRemark chose this key together with the text, so the voice belongs to the remark on
    // show. It plays for every place, the confetti for the first alone.
    Common::sound.play(m_remarkVoiceKey);
    if (m_place == 1)
        XNUtils::playParticle("particles/congratulate.plist", this, getWinSize().center(), kConfettiZ);
}

} // namespace vellory
