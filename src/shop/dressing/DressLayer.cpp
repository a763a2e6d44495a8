// The dressing interface's set-up, score, finish button and snapshot.
#include "shop/dressing/DressLayer.h"

#include "content/profile/UserInfo.h"
#include "content/tables/Clothes.h"
#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/core/Shuffle.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/documents/RQLayerJson.h"
#include "framework/utils/RQUtils.h"
#include "framework/widgets/QVSnapshotLayer.h"
#include "framework/widgets/RQSprite.h"
#include "shell/Common.h"
#include "shell/Loading.h"
#include "shell/XNUtils.h"

#include <numeric>

namespace vellory {

namespace {

/// Behind every control, so that the scene hears only of taps that nothing else wanted.
constexpr int kSceneTouchPriority = 10;
constexpr float kItemStateSeconds = 1;
/// In a snapshot the drawer is gone, so the model steps into the middle.
constexpr Vec2 kSnapshotStep{90, 0};

/// From the middle of the model's layer.
Vec2 sparkleOffset(std::string_view category)
{
    // The keys are views of string literals, which live as long as the program, so a static map
    // can hold them. A category without an entry sparkles at the model's middle.
    static const std::map<std::string_view, Vec2> s_offsets{
        {"hair", {-64, 296}},    {"clothes", {-60, 148}},    {"pants", {-90, 58}},    {"skirt", {-83, 116}},
        {"coat", {-78, 125}},    {"shoe", {-140, -260}},     {"toushi", {-95, 320}},  {"erhuan", {-87, 320}},
        {"siwa", {-57, -85}},    {"xianglian", {-100, 230}}, {"shoushi", {-22, 150}}, {"yaolian", {-70, 122}},
        {"baobao", {-175, -17}}, {"glasses", {-82, 305}},
    };
    const auto found = s_offsets.find(category);
    return found == s_offsets.end() ? Vec2(0, 0) : found->second;
}

} // namespace

bool DressLayer::init()
{
    if (!PBase::init())
        return false;
    // Only a name of three characters or more counts. Until setModelName() has been called the
    // name is shorter, and the owner is dressed.
    m_modelName = s_modelName.size() > 2 ? s_modelName : Model::kOwnerName;
    addGameAlbumButton();

    noClickMoveEffect();
    setTouchPriority(kSceneTouchPriority);
    setCustomizeTouchRect(getVisibleRect());
    setOnClick([this](Node*, RQTouchEvent* event) { closeDrawerOnTapBeside(event->touch); });
    m_resetButton->setOnClick([this] { undress(); });
    // Catches items that are earned while the list is open. The tick uses m_itemList without a
    // test, so the list must exist by the time of the first one.
    schedule("refreshCategoryItems", [this](float) { refreshCategoryItems(); }, {kItemStateSeconds});
    return true;
}

void DressLayer::undress()
{
    // The reset button is wired in init(), before the scene has set a model.
    if (!m_model)
        return;
    Common::sound.play("Common:button");
    m_model->refresh(m_model->getClearData(false), false);
    refreshFinishState({});
}

void DressLayer::leaveForShop()
{
    setEnabled(false, true);
    Common::sound.play("Common:button");
    Loading::gotoScene(GameNumber::Shop);
}

int DressLayer::getDressScore() const
{
    int score = getExtraScore();
    // An item without a row in the table adds nothing. With a bonus of 5 and two items that score
    // 10 and 20, the result is 35.
    for (const auto& [category, item] : m_model->dressData)
        if (const Clothes* row = Clothes::find(category, item))
            score += row->scoreFor(m_theme);
    return score;
}

int DressLayer::getExtraScore() const
{
    // The contest takes its bonus from the Bubbles skill, any other dressing scene from the Quiz
    // skill.
    const bool contest = getGameNumber() == GameNumber::Contest;
    return UserInfo::getInstance()->getSkillEffect(contest ? GameNumber::Bubbles : GameNumber::Quiz);
}

int DressLayer::randomGetThemeBestClothes(std::string_view category, _eThemeType theme, int count)
{
    // A negative count becomes 0, because the vector's size is unsigned and would turn it into a
    // huge one. An empty list falls through to the answer 1.
    std::vector<int> items(std::max(count, 0));
    std::iota(items.begin(), items.end(), 1);
    // Shuffling the numbers makes the first match a random one: with 2 and 4 suitable and the
    // order 3, 4, 1, 2, 5, the answer is 4.
    shuffleByClock(items);
    for (const int item : items)
        if (const Clothes* row = Clothes::find(category, item); row && row->bestTheme == theme)
            return item;
    return 1;
}

void DressLayer::showSuggestion(RQSprite& icon, const std::array<const char*, 3>& categories) const
{
    const char* category = categories[RQUtils::randomIndex(categories)];
    // The theme alone decides, not the locks, so the icon may show an item that is not yet earned.
    const int item = randomGetThemeBestClothes(category, m_theme, m_model->getItemsCount(category));
    icon.loadSpriteTexture(Clothes::iconPath(category, item));
}

void DressLayer::announceTheme(Node& banner, float fadeSeconds, std::function<void()> done)
{
    const auto sweep = [&banner] {
        const Vec2 leftEdge{0, banner.getContentSize().height / 2};
        if (ParticleSystem* sparkle = XNUtils::playParticle("particles/theme.plist", &banner, leftEdge))
            sparkle->runAction(moveBy(0.3f, {300, 0}));
    };
    // The call to `sweep` only starts the sparkle, so the fade runs alongside it; `done` waits for
    // the end of the fade.
    banner.runAction(
        sequence(delay(0.5f), playSound("P003:3001"), call(sweep), fadeIn(fadeSeconds), call(std::move(done))));
}

void DressLayer::refreshFinishState(const std::string& category)
{
    const bool mayGoOut = m_model->isMayGoOutWithCurrentDressup();
    RQSprite* finish = getDocument()->getSubSprite("finish");
    finish->setEnabled(mayGoOut);
    finish->setIsSelected(!mayGoOut);
    // Each change of dress passes here, so a sparkle that is already running is kept and not
    // doubled.
    if (!mayGoOut)
        stopFinishParticle();
    else if (!m_finishParticle)
        m_finishParticle = XNUtils::playParticle("particles/okicon.plist", finish);

    // Marks the worn item of the open category, whatever `category` says; that argument serves
    // only the sparkle on the model.
    selctedCategoryItem();
    playDressParticle(category);
}

void DressLayer::stopFinishParticle()
{
    // The member is cleared at once, even if the last particles are still dying out, so the next
    // complete outfit starts a new sparkle.
    if (ParticleSystem* particle = std::exchange(m_finishParticle, {}))
        particle->stopEmitting();
}

void DressLayer::playDressParticle(const std::string& category)
{
    // The limiter is asked only when the category has an item on, so taking one off does not use
    // up its turn.
    if (m_model->getItem(category) < 1 || !RQUtils::canClick("show_dress_particle", 1000))
        return;
    // On a model of 400 by 800, shoes sparkle at (200, 400) + (-140, -260) = (60, 140).
    const Vec2 place = m_model->getContentSize().center() + sparkleOffset(category);
    XNUtils::playParticle("particles/newclothe.plist", m_model, place);
    Common::sound.play("Common:change");
}

void DressLayer::showSnapshot()
{
    if (!m_model)
        return;
    onSnapshotBefore();
    Common::sound.play("Common:camera");
    // The model moves for the picture only and is put back right after it. The controls, in
    // contrast, stay hidden until onSnapshotClosed().
    m_model->saveCurrentPosition();
    m_model->setPosition(m_model->getPosition() + kSnapshotStep);
    snapWithStamp(Anchor::kBottomLeft, getVisibleRect().origin + Vec2(20, 20));
    m_model->restoreSavedPosition();
}

void DressLayer::onSnapshotBefore()
{
    PBase::onSnapshotBefore();
    setDressingControlsVisible(false);
}

void DressLayer::onSnapshotClosed()
{
    PBase::onSnapshotClosed();
    setDressingControlsVisible(true);
    RQUtils::releaseLastScreenShot();
    Director::getInstance().purgeCachedData();
}

void DressLayer::setDressingControlsVisible(bool visible)
{
    // A scene's document may lack the hint or the theme, hence the null test; the drawer has to
    // exist.
    for (const char* name : {"finish", "task_hint", "theme_bg"})
        if (Node* control = getDocument()->getSubNode(name))
            control->setVisible(visible);
    m_drawer->setVisible(visible);
}

// The picture on show has the device's resolution; the one that is kept has a pixel to a point.
void DressLayer::resetCaptureScreen()
{
    const Sprite* shown = getSnapshotLayer()->getSnapshotSprite();
    if (!shown)
        return;
    // A second sprite on the same texture, so that the one on show keeps its own scale and
    // position.
    Sprite* picture = Sprite::createWithTexture(shown->getTexture());
    // A texture 2048 wide in a view 1024 wide is scaled by 0.5.
    picture->setScale(getVisibleRect().size.width / picture->getContentSize().width);
    picture->setPosition(getVisibleRect().center());
    Layer* canvas = Layer::create();
    canvas->addChild(picture);
    RQUtils::captureScreen(canvas, false);
}

} // namespace vellory
