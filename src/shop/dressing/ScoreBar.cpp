/*
 * Plays the climb of the score bar in two legs, first to the outfit's height and then, after a
 * pause, to the total with the skill's bonus. The bar, the sparks, the skill marker and the stars
 * run as separate actions that nothing synchronises, so they keep step by using the same durations
 * from the two grades. A change to one timing has to be made in the others too.
 */
#include "shop/dressing/ScoreBar.h"

#include "engine/particles/ParticleSystem.h"
#include "framework/documents/RQLayerJson.h"
#include "framework/skeleton/RQSkeletonAnimation.h"
#include "framework/widgets/RQSprite.h"
#include "shell/Common.h"
#include "shell/LabelStyle.h"
#include "shell/Motions.h"
#include "shell/XNUtils.h"
#include "shop/dressing/ResultPieces.h"

#include <fmt/format.h>

namespace vellory {

namespace {

constexpr int kSparksZ = 1010;

} // namespace

// Serves both the stars along the bar and those on the evaluation card, which differ in node name
// and sound.
void popStar(RQLayerJson& document, const std::string& name, const char* sound)
{
    RQSkeletonAnimation* star = document.getSubSkeleton(name);
    star->playAnimation("aniStar");
    XNUtils::playParticle("particles/star.plist", star);
    Common::sound.play(sound);
}

// The document is kept for later lookups and must outlive the bar. Its bar_fill sprite is hidden
// and replaced.
ScoreBar::ScoreBar(RQLayerJson& document)
    : m_document(document), m_bar(replaceWithBar(*document.getSubSprite("bar_fill"), BarGrowth::Upwards))
{
}

// With an outfit at 60 percent and a total of 80, the bar climbs for 3 seconds, rests for
// kBonusPause and climbs for 1 more. With equal percents there is no pause or marker, and the
// second leg lasts 0 seconds.
void ScoreBar::climb(Grade outfit, Grade total, int bonus)
{
    const bool skillShows = outfit.percent < total.percent;
    const float pause = skillShows ? kBonusPause : 0;
    m_bar->runAction(sequence(progressFromTo(outfit.seconds(), 0, static_cast<float>(outfit.percent)), delay(pause),
                              progressTo(total.seconds() - outfit.seconds(), static_cast<float>(total.percent))));
    if (skillShows)
        showSkillMarker(outfit, total, bonus);
    sendSparksUp(outfit, total, pause);
    lightStars(outfit, total);
}

void ScoreBar::fadeAway(float seconds)
{
    m_bar->runAction(fadeOut(seconds));
}

// Measured in the space of the bar's parent: 60 percent of a bar 500 high is 300.
float ScoreBar::heightOf(Grade grade) const
{
    return m_bar->getBoundingBox().size.height * static_cast<float>(grade.percent) / 100;
}

// The marker waits unseen at the outfit's height and appears when the bar sets off again. It then
// rises to the total's height in the time the bar takes for its second leg.
void ScoreBar::showSkillMarker(Grade outfit, Grade total, int bonus)
{
    const Vec2 foot = m_bar->getBoundingBox().at(Anchor::kBottom);
    RQSprite* marker = createSkillLine();
    marker->setScale(0.5f);
    marker->setPosition(foot + Vec2(0, heightOf(outfit)));
    marker->setCascadeOpacityEnabled(true);
    marker->setVisible(false);
    m_bar->getParent()->addChild(marker, m_bar->getLocalZOrder() + 1);

    // The script face is set at twice the size and shown at half scale; Chinese keeps its own face at that size.
    Label* label = createSkillLabel(bonus, 40, {.chinese = times(1), .scale = isChinese() ? 1 : 0.5f});
    label->setAnchorPoint(Anchor::kRight);
    // Anchored at its right edge, the label ends 10 to the left of the line, halfway up.
    label->setPosition({-10, marker->getContentSize().height / 2});
    if (isEnglish())
        label->enableShadow({234, 110, 20, 255}, {1, -1});
    marker->addChild(label);

    marker->runAction(sequence(delay(outfit.seconds() + kBonusPause), show(),
                               moveTo(total.seconds() - outfit.seconds(), foot + Vec2(0, heightOf(total)))));
}

void ScoreBar::sendSparksUp(Grade outfit, Grade total, float pause)
{
    Node* track = m_document.getSubNode("bar_bottom");
    const Vec2 foot{track->getContentSize().width / 2, 0};
    ParticleSystem* sparks = XNUtils::playParticle("particles/up.plist", track, foot);
    // Without the particles the sparks are left out, and the bar and stars go on as usual.
    if (!sparks)
        return;
    // The sparks leave the document for its parent, so the document's scale no longer applies to
    // them; rise multiplies it in again.
    XNUtils::reorderNodeToOtherParent(sparks, m_document.getParent(), true, kSparksZ);

    const auto rise = [this](float seconds, float height) {
        return moveBy(seconds, {0, height * m_document.getScale()});
    };
    sparks->runAction(sequence(rise(outfit.seconds(), heightOf(outfit)), delay(pause),
                               rise(total.seconds() - outfit.seconds(), heightOf(total) - heightOf(outfit)),
                               call([sparks] { sparks->stopEmitting(); })));
}

// Star n pops as the bar passes its height, n seconds after the start. Stars owed to the bonus
// wait for the pause as well: going from 3 stars to 4, the fourth pops at 4 seconds plus
// kBonusPause.
void ScoreBar::lightStars(Grade outfit, Grade total)
{
    for (int star = 1; star <= total.stars; ++star) {
        const float wait = static_cast<float>(star) + (star > outfit.stars ? kBonusPause : 0);
        // The document is captured instead of this object, so the delayed pops do not depend on
        // the ScoreBar.
        m_document.runActionDelay(wait, [&document = m_document, star] {
            popStar(document, fmt::format("star_clear{:02}", star), "Common:star");
            if (star == Grade::kTopStars) {
                Node* light = document.getSubNode("progress_star05_light");
                light->setVisible(true);
                light->runAction(spin(1.5f));
            }
        });
    }
}

} // namespace vellory
