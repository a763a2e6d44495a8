#include "framework/widgets/RQButton.h"

#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "framework/utils/Audio.h"

#include <cmath>

namespace vellory {

namespace {
enum ActionTag { kClickBounceTag = 6387, kIdleTag, kJumpTag, kSquashTag, kReleaseTag };

constexpr int kTitleZOrder = 1;
constexpr float kBeat = 0.1f;

struct Swell {
    float factor;
    float seconds = kBeat;
};

// Swells and comes back, once for each entry.
Action* bounce(float scale, std::initializer_list<Swell> swells)
{
    std::vector<Action*> steps;
    for (const Swell& swell : swells)
        steps.insert(steps.end(), {scaleTo(swell.seconds, swell.factor * scale), scaleTo(kBeat, scale)});
    return sequence(steps);
}

Action* cheerfulBounce(float scale)
{
    return bounce(scale, {{1.2f}, {1.15f}, {1.1f}});
}

Action* idleCycle(RQButton::NormalAniType type, float scale)
{
    using enum RQButton::NormalAniType;
    switch (type) {
    case Bounce: return sequence(delay(5), cheerfulBounce(scale));
    case Breathe: return sequence(scaleTo(1, 0.8f * scale), scaleTo(1, scale));
    case Wobble: return sequence(scaleTo(1, 0.95f * scale, scale), scaleTo(1, scale, 0.95f * scale));
    default: return nullptr;
    }
}
} // namespace

RQButton* RQButton::create(const std::string& file)
{
    auto* button = makeAutoreleased<RQButton>();
    return button->initWithFile(file) ? button : nullptr;
}

RQButton::RQButton()
{
    keepContentSize(true);
}

RQButton::~RQButton() = default;

void RQButton::onEnterTransitionDidFinish()
{
    RQSpriteImageView::onEnterTransitionDidFinish();
    saveCurrentScale();
    playNormalAni();
    setClickAniType(m_clickAni);
}

// The squash follows the finger on and off the button, and only a move-able node hears it move.
void RQButton::setClickAniType(ClickAniType type)
{
    m_clickAni = type;
    if (type == ClickAniType::Squash && isRunning())
        setMoveAble(true);
}

void RQButton::setNormalAniType(NormalAniType type)
{
    m_normalAni = type;
    if (isRunning())
        playNormalAni();
}

void RQButton::playNormalAni()
{
    stopActionByTag(kIdleTag);
    if (Action* cycle = idleCycle(m_normalAni, getSavedScale()))
        runAction(repeatForever(cycle), kIdleTag);
}

void RQButton::playJumpAni()
{
    const auto hop = [](float height) { return moveBy(0.3f, {0, height}); };
    stopActionByTag(kIdleTag);
    runAction(repeatForever(sequence(repeat(sequence(hop(5), hop(-5), hop(-5), hop(5)), 3), delay(3))), kJumpTag);
}

void RQButton::doEventClick(Node* node, RQTouchEvent* event)
{
    if (m_clickAni == ClickAniType::Bounce) {
        if (getActionByTag(kClickBounceTag))
            return;
        playClickBounce();
    }
    if (!m_clickSound.empty())
        Audio::playEffect(m_clickSound);
    RQSpriteImageView::doEventClick(node, event);
}

bool RQButton::doEventTouchAble(Node* node, RQTouchEvent* event)
{
    if (m_clickAni == ClickAniType::Squash) {
        stopActionByTag(kIdleTag);
        squash();
    }
    return RQSpriteImageView::doEventTouchAble(node, event);
}

bool RQButton::doEventWillMoveTo(Node* node, RQTouchEvent* event)
{
    if (m_clickAni != ClickAniType::Squash)
        return RQSpriteImageView::doEventWillMoveTo(node, event);

    const bool inside = containsTouchLocation(event->touch);
    if (inside && !m_pressed) {
        squash();
    } else if (!inside && m_pressed) {
        m_pressed = false;
        springBack(bounce(getSavedScale(), {{1.2f}, {1.12f}, {1.05f}}));
    }
    RQSpriteImageView::doEventWillMoveTo(node, event);
    return false;
}

void RQButton::doEventTouchEnded(Node* node, RQTouchEvent* event)
{
    if (m_pressed)
        springBack(sequence(bounce(getSavedScale(), {{1.2f, 0.07f}, {1.1f, 0.08f}, {1.05f, 0.09f}}),
                            call([this] { playNormalAni(); })));
    RQSpriteImageView::doEventTouchEnded(node, event);
}

void RQButton::playClickBounce()
{
    stopActionByTag(kIdleTag);
    stopActionByTag(kJumpTag);
    runAction(sequence(cheerfulBounce(getSavedScale()), call([this] { playNormalAni(); })), kClickBounceTag);
}

void RQButton::squash()
{
    m_pressed = true;
    stopActionByTag(kReleaseTag);
    runAction(scaleTo(kBeat, 1.1f * getSavedScale(), 0.8f * getSavedScale()), kSquashTag);
}

void RQButton::springBack(Action* spring)
{
    stopActionByTag(kSquashTag);
    stopActionByTag(kReleaseTag);
    runAction(spring, kReleaseTag);
}

Label* RQButton::getTitleControl() const
{
    return m_title;
}

void RQButton::setTitle(const std::string& text)
{
    requireTitle().setString(text);
    m_title->setVisible(!text.empty());
}

void RQButton::setTitle(const std::string& text, const std::string& fontFile, float size, Color3 color)
{
    if (m_title)
        return;
    attachTitle(Label::create());
    m_title->setTTFConfig({fontFile, size});
    m_title->setString(text);
    m_title->setTextColor(withAlpha(color));
}

void RQButton::setTitleSystemFont(const std::string& text, const std::string& fontName, float size, Color3 color)
{
    if (m_title)
        return;
    attachTitle(Label::createWithSystemFont(text, fontName, size));
    m_title->setTextColor(withAlpha(color));
}

void RQButton::setTitleFont(const std::string& fontFile)
{
    Label& title = requireTitle();
    title.setTTFConfig({fontFile, title.getTTFConfig().fontSize});
}

void RQButton::setTitleColor(Color3 color)
{
    requireTitle().setColor(color);
}

void RQButton::setTitleFontSize(float size)
{
    Label& title = requireTitle();
    if (const std::string fontFile = title.getTTFConfig().fontFile; !fontFile.empty())
        title.setTTFConfig({fontFile, std::trunc(size)});
    else
        title.setSystemFontSize(size);
}

Label& RQButton::requireTitle()
{
    if (!m_title) {
        attachTitle(Label::create());
        m_title->setVisible(false);
    }
    return *m_title;
}

void RQButton::attachTitle(Label* label)
{
    m_title = label;
    label->setPosition(getContentSize().center());
    getProtectedNode()->addChild(label, kTitleZOrder);
}

} // namespace vellory
