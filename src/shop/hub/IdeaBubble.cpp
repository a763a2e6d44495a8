/*
 * Times a content node against the three animations of a bubble skeleton, with the popping and
 * floating times read on construction.
 */
#include "shop/hub/IdeaBubble.h"

#include "engine/actions/Actions.h"
#include "framework/skeleton/RQSkeletonAnimation.h"

namespace vellory {

IdeaBubble::IdeaBubble(RQSkeletonAnimation& skeleton)
    : m_skeleton(skeleton),
      m_popSeconds(skeleton.getAnimationDuration("aniStart")),
      m_floatSeconds(3 * skeleton.getAnimationDuration("aniIdle"))
{
}

void IdeaBubble::play(Node& content, float fadeOutSeconds, float lead)
{
    m_skeleton.stopAllAnimation();
    m_skeleton.playAnimation("aniStart");
    m_skeleton.addAnimation("aniIdle", true, 0, m_popSeconds);
    m_skeleton.addAnimation("aniEnd", false, 0, m_popSeconds + m_floatSeconds);

    constexpr float kFadeInSeconds = 0.15f;
    content.stopAllActions();
    content.setOpacity(0);
    content.setVisible(true);
    // With 0.5 seconds of popping, 3 of floating and a `lead` of 0.2, the fade-out starts at 0.5 +
    // 0.15 + 2.65 = 3.3, which is 0.2 before floating ends at 3.5. Floating must last at least the
    // fade-in plus `lead`, or the delay turns negative.
    content.runAction(sequence(delay(m_popSeconds), fadeIn(kFadeInSeconds),
                               delay(m_floatSeconds - kFadeInSeconds - lead), fadeOut(fadeOutSeconds), hide()));
}

float IdeaBubble::getSeconds() const
{
    return m_popSeconds + m_floatSeconds + m_skeleton.getAnimationDuration("aniEnd");
}

} // namespace vellory
