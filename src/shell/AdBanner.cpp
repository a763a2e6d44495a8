#include "shell/AdBanner.h"

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "shell/Common.h"

namespace vellory {

namespace {

constexpr Color4 kBackdropColor{110, 110, 110, 125};
constexpr float kHiddenMargin = 5;
constexpr float kOverlayGap = 10;
constexpr int kTopBannerY = -1;

// Where the backdrop's top left corner stands.
Vec2 backdropPlace(bool atTop, bool shown, float height)
{
    const Rect visible = Director::getInstance().getVisibleRect();
    if (atTop)
        return {0, visible.maxY() + (shown ? 0 : height + kHiddenMargin)};
    return {0, visible.minY() + (shown ? height : -kHiddenMargin)};
}

// Only an earlier slide is stopped: the overlays also carry the delays of the controls on them, such as the one that
// brings out the rating gift's close button.
void slide(Node& node, Vec2 target, float seconds)
{
    constexpr int kSlideTag = 8001;
    node.stopAllActionsByTag(kSlideTag);
    if (seconds > 0)
        node.runAction(moveTo(seconds, target), kSlideTag);
    else
        node.setPosition(target);
}

} // namespace

AdBanner::AdBanner(RQLayer* topOverlay, RQLayer* bottomOverlay)
    : m_topOverlay(topOverlay), m_bottomOverlay(bottomOverlay)
{
    const float height = Common::getAdsSize().height;
    setColor(kBackdropColor.rgb());
    setOpacity(kBackdropColor.a);
    setContentSize({Director::getInstance().getWinSize().width, height});
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(Anchor::kTopLeft);
    setPosition(backdropPlace(true, false, height));
}

void AdBanner::refresh(float seconds)
{
    const bool shown = Ads::isAdsReallyVisible();
    if (std::exchange(m_shown, shown) == shown)
        return;

    const bool atTop = Ads::getAdsLastPosY() == kTopBannerY;
    const float height = getContentSize().height;
    if (shown)
        setPosition(backdropPlace(atTop, false, height));
    slide(*this, backdropPlace(atTop, shown, height), seconds);

    RQLayer& overlay = atTop ? *m_topOverlay : *m_bottomOverlay;
    const float clearance = shown ? height + kOverlayGap : 0;
    slide(overlay, overlay.getSavedPosition() + Vec2(0, atTop ? -clearance : clearance), seconds);
}

} // namespace vellory
