#include "framework/widgets/QVToolbar.h"

#include "engine/events/EventDispatcher.h"
#include "framework/host/HostBridge.h"
#include "framework/touch/Notify.h"
#include "framework/utils/Audio.h"
#include "framework/utils/Nodes.h"
#include "framework/utils/Time.h"

namespace vellory {

namespace {
constexpr const char* kDefaultMusicOnFile = "button/music_def_on.png";
constexpr const char* kDefaultMusicOffFile = "button/music_def_off.png";

// All toolbars share these throttles, so one press of a key acts on the top-most toolbar that wants it and no other.
constexpr const char* kBackKeyThrottle = "QVToolbar::backKey";
constexpr const char* kMenuKeyThrottle = "QVToolbar::menuKey";
constexpr long kKeyIntervalMs = 800;
} // namespace

QVToolbar* QVToolbar::createBackKey(std::function<void()> onBackKey)
{
    QVToolbar* toolbar = create();
    toolbar->setOnBackKey(std::move(onBackKey));
    return toolbar;
}

bool QVToolbar::init(TouchCallback onClick)
{
    if (!RQLayer::init())
        return false;
    const auto keys = makeRef<KeyListener>();
    keys->onReleased = [this](KeyEvent& event) { onKeyReleased(event); };
    EventDispatcher::getInstance().add(keys, this);
    m_onButtonClick = std::move(onClick);
    return true;
}

void QVToolbar::onEnter()
{
    RQLayer::onEnter();
    musicButtonStatus();
}

RQButton* QVToolbar::addButton(const std::string& file, Vec2 position, int tag, float scale,
                               const std::string& selectedSuffix, const std::string& selectedExt, int zOrder,
                               int touchPriority)
{
    RQButton* button = RQButton::create(file);
    if (!button)
        return nullptr;
    button->setPosition(position);
    button->setScale(scale);
    button->setSelectedSpriteSuffix(selectedSuffix, selectedExt);
    button->setTouchPriority(touchPriority);
    button->setOnClick([toolbar = WeakPtr(this)](Node* node, RQTouchEvent* event) {
        if (toolbar)
            toolbar->onMenuButtonClick(node, event);
    });
    addChild(button, zOrder, tag);
    return button;
}

void QVToolbar::onMenuButtonClick(Node* button, RQTouchEvent* event)
{
    if (button->getTag() == kMusicButtonTag) {
        const bool mute = !Audio::getIsBGMusicMute();
        Audio::setIsBGMusicMute(mute);
        Audio::setIsEffectMute(mute);
        musicButtonStatus();
    }
    notify(m_onButtonClick, button, event);
}

void QVToolbar::setMusicButtonFile(std::string onFile, std::string offFile)
{
    m_musicOnFile = std::move(onFile);
    m_musicOffFile = std::move(offFile);
}

void QVToolbar::musicButtonStatus()
{
    RQButton* button = getButtonByTag(kMusicButtonTag);
    if (!button)
        return;
    if (Audio::getIsBGMusicMute())
        button->loadSpriteTexture(m_musicOffFile.empty() ? kDefaultMusicOffFile : m_musicOffFile);
    else
        button->loadSpriteTexture(m_musicOnFile.empty() ? kDefaultMusicOnFile : m_musicOnFile);
}

void QVToolbar::onKeyReleased(KeyEvent& event)
{
    if (!Nodes::isVisibleInParent(this))
        return;
    if (event.key == Key::Back)
        pressBackKey();
    else if (event.key == Key::Menu && Time::canClick(kMenuKeyThrottle, kKeyIntervalMs))
        HostBridge::callaction_void(HostAction::EndApp);
}

void QVToolbar::pressBackKey()
{
    RQButton* target = findBackKeyTarget();
    if (!s_backKeyEnabled || !(target || m_onBackKey) || !Time::canClick(kBackKeyThrottle, kKeyIntervalMs))
        return;
    if (target && target->isEnabled() && (m_invisibleBackKey || Nodes::isVisibleInParent(target)))
        onMenuButtonClick(target, nullptr);
    notify(m_onBackKey);
}

RQButton* QVToolbar::findBackKeyTarget() const
{
    for (const int tag : {kBackButtonTag, kSecondBackButtonTag, kCloseButtonTag})
        if (RQButton* button = getButtonByTag(tag))
            return button;
    return nullptr;
}

} // namespace vellory
