/*
 * Handles the gift box that asks for a rating and the host's button for more games. A tap on the
 * box opens the store page and raises g_is5StarsRate; when the app comes back,
 * setRate5WillEnterForeground judges by the time away whether to post kRatingClosedEvent, and
 * lowers the flag. Online parameters set the delay of the box's close button. The last arguments
 * of the other button are remembered, so that it can be shown again.
 */
#include "shell/CommonWithNewFunction.h"

#include "engine/core/Numbers.h"
#include "engine/events/EventDispatcher.h"
#include "engine/files/Settings.h"
#include "framework/skeleton/RQSkeletonAnimation.h"
#include "framework/utils/RQUtils.h"
#include "framework/widgets/RQLayer.h"
#include "framework/widgets/RQSprite.h"
#include "shell/Common.h"
#include "shell/Stores.h"

#include <rapidjson/document.h>

namespace vellory {

namespace {

constexpr std::string_view kRatedKey = "Is_Reviewed_Store";
constexpr std::int64_t kShortestRatingVisitMs = 5000;
constexpr float kSecondsToReachStore = 2;
constexpr int kDefaultCloseCountdown = 7;
constexpr int kTopCorner = 1;
constexpr int kBottomCorner = 2;

// Lasts for one run of the program: once the box is closed, initRate5Button keeps it hidden until
// the next start.
bool s_giftBoxAllowed = true;

// Hands the member to `read`, or null when the parameters do not have it.
template <class Reader>
auto readOnlineParameter(const char* name, Reader read)
{
    // The parsed document is local, so the reader has to return a plain value and not a pointer
    // into it.
    rapidjson::Document parameters;
    parameters.Parse<rapidjson::kParseIterativeFlag>(
        RQUtils::callaction_retstr(HostAction::GetOnlineParameters).c_str());
    // The order matters: HasMember may be asked of an object alone, so text that fails to parse,
    // or that holds an array, has to drop out first.
    const bool present = !parameters.HasParseError() && parameters.IsObject() && parameters.HasMember(name);
    return read(present ? &parameters[name] : nullptr);
}

void addCloseButton(RQSkeletonAnimation& giftBox, RQLayer& layer)
{
    RQSprite* close = RQSprite::create("game/p001_main/5rate/giftbox_close.png");
    if (!close)
        return;
    giftBox.addChild(close, 2);
    giftBox.bindNodeToBone(close, "close");
    close->noClickMoveEffect();
    close->setVisible(false);
    close->setOnClick([&giftBox] {
        giftBox.setVisible(false);
        s_giftBoxAllowed = false;
    });
    const auto wait = static_cast<float>(CommonWithNewFunction::get5StarsRateCloseButtonTime());
    // The delay runs on the layer and holds its own reference to the button, so the button still
    // exists when it fires.
    layer.runActionDelay(wait, [button = RefPtr(close)] { button->setVisible(true); });
}

void goToRatingPage(RQLayer& layer)
{
    if (CommonWithNewFunction::isRate5())
        return;
    if (!RQUtils::isNetworkAvailable())
        return RQUtils::showMessage("请连接网络后进行五星好评!");

    g_is5StarsRate = true;
    g_isGameInBackGround = false;
    RQUtils::openURL(storePageLink());
    // If g_isGameInBackGround is still false after these 2 seconds, the trip is called off and a
    // later return to the app posts no event for it.
    layer.runActionDelay(kSecondsToReachStore, [] { g_is5StarsRate &= g_isGameInBackGround; });
}

} // namespace

bool CommonWithNewFunction::isRate5()
{
    return Settings::getInstance().getBool(kRatedKey);
}

void CommonWithNewFunction::setRate5(bool rated)
{
    Settings::getInstance().set(kRatedKey, rated);
}

void CommonWithNewFunction::setRate5WillEnterForeground(std::int64_t backgroundTimeMs)
{
    // An absence of 4,999 ms posts nothing, one of 5,000 ms posts the event. Listeners are called
    // before the flags are cleared.
    if (g_is5StarsRate && RQUtils::millisecond() - backgroundTimeMs >= kShortestRatingVisitMs)
        EventDispatcher::getInstance().post(kRatingClosedEvent);
    g_is5StarsRate = g_isGameInBackGround = false;
}

bool CommonWithNewFunction::isShow5RateButton()
{
    // A missing parameter shows the button. One that is present has to be the JSON value true, so
    // 1 or a quoted true hides it.
    return readOnlineParameter("ifButtShow", [](const rapidjson::Value* value) { return !value || value->IsTrue(); });
}

int CommonWithNewFunction::get5StarsRateCloseButtonTime()
{
    return readOnlineParameter("buttCloseCountdown", [](const rapidjson::Value* value) {
        // A value of 3 gives 3 seconds, while 3.5, a quoted 3 or no value gives 7.
        return value && value->IsInt() ? value->GetInt() : kDefaultCloseCountdown;
    });
}

RQSkeletonAnimation* CommonWithNewFunction::initRate5Button(RQSkeletonAnimation* skeleton, const Rect& rect,
                                                            RQLayer* layer)
{
    if (!skeleton)
        return nullptr;
    changeParent(skeleton, layer);
    skeleton->setPosition({rect.minX() + 100, rect.midY() - 280});
    skeleton->playAnimation("aniIdle", true, 0);
    skeleton->setSlotTexture("reward", "game/p001_main/5rate/reward.png", "RGBA8888");
    addCloseButton(*skeleton, *layer);

    if (RQBase* box = RQBase::convertToRQBase(skeleton->getChildByName("box"))) {
        box->noClickMoveEffect();
        // Under the close button, which was added at 2.
        box->nodeInstance()->setLocalZOrder(1);
        box->setOnClick([layer] { goToRatingPage(*layer); });
    }

    // When this fails the caller gets null, yet the skeleton stays attached, hidden.
    if (isShowRateSkeleton() && s_giftBoxAllowed)
        return skeleton;
    skeleton->setVisible(false);
    return nullptr;
}

void CommonWithNewFunction::changeParent(Node* node, Node* newParent)
{
    if (newParent)
        newParent->addChild(node);
}

bool CommonWithNewFunction::isShowBigMoreGameButton()
{
    return RQUtils::isMoreGameEnabled();
}

void CommonWithNewFunction::showBigMoreGameButton(Node* node, int x, int y, int side, int corner, bool flag,
                                                  bool raiseAboveBanner)
{
    if (!isShowBigMoreGameButton())
        return;
    const bool sharesEdgeWithBanner = corner == (g_isTopBannerAds ? kTopCorner : kBottomCorner);
    // With y at 20, the bottom corner and a banner 90 high at the bottom, the button goes to 110;
    // with the banner at the top it stays at 20.
    const float raise = raiseAboveBanner && sharesEdgeWithBanner ? Common::getAdsSize().height : 0;
    RQUtils::showMoreGameButtonNew(x, truncateToInt(static_cast<float>(y) + raise), side, corner, flag);
    // Keeps y without the raise, so that a later show adds the banner height of that moment and
    // does not raise the button twice.
    s_moreGameProperty = {node, x, y, side, corner, flag, raiseAboveBanner};
}

void CommonWithNewFunction::hideBigMoreGameButton()
{
    RQUtils::hideMoreGameButton();
}

void CommonWithNewFunction::resumeshowBigMoreGameButton()
{
    // Hiding leaves the remembered arguments in place, so this works after it. Before a first show
    // there is nothing to repeat.
    if (const auto last = s_moreGameProperty)
        showBigMoreGameButton(last->node, last->x, last->y, last->side, last->corner, last->flag,
                              last->raiseAboveBanner);
}

} // namespace vellory
