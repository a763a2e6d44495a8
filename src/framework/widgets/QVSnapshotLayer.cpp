#include "framework/widgets/QVSnapshotLayer.h"

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "framework/utils/Screenshots.h"
#include "framework/widgets/QVToolbar.h"

namespace vellory {

namespace {

enum ZOrder { kFrameZ = 0, kSnapshotZ = 1, kButtonZ = 2, kFlashZ = 10010 };

// Measures of the frame's picture, before its scale.
constexpr float kFrameSideRims = 16;
constexpr float kFrameBottomRim = 34;
constexpr Vec2 kLandscapeCloseInset{66, 42};

constexpr float kLoneButtonInset = 20;
constexpr float kFlashScale = 1000;

Vec2 windowCentre()
{
    return Director::getInstance().getWinSize().center();
}

Size visibleSize()
{
    return Director::getInstance().getVisibleSize();
}

float scaledWidth(const Node& node)
{
    return node.getContentSize().width * node.getScaleX();
}

} // namespace

QVSnapshotLayer* QVSnapshotLayer::create(TouchCallback onClick)
{
    return makeInitialised<QVSnapshotLayer>(std::move(onClick));
}

bool QVSnapshotLayer::init(TouchCallback onClick)
{
    m_frame = Sprite::create(kFramePicture);
    if (!RQLayer::init() || !m_frame)
        return false;
    m_onButtonClick = std::move(onClick);

    setClickAble(true);
    noClickMoveEffect();
    setTouchSwallowsTouches(true);
    setCustomizeTouchRect({{0, 0}, Director::getInstance().getWinSize()});
    setVisible(false);
    setEnabled(false, true);

    addChild(m_frame, kFrameZ);
    m_scaleToWidth = visibleSize().width / m_frame->getContentSize().width;
    m_scaleToHeight = visibleSize().height / m_frame->getContentSize().height;

    addChild(QVToolbar::createBackKey([this] { hide(true); }));
    return true;
}

RQButton* QVSnapshotLayer::addButton(const std::string& file, int tag, float scale, float x, float y,
                                     const std::string& selectedSuffix, const std::string& selectedExt,
                                     int touchPriority)
{
    RQButton* button = RQButton::create(file);
    if (!button)
        return nullptr;

    button->setGlobalZOrder(getGlobalZOrder());
    button->setScale(scale);
    button->setPosition({x, y});
    button->setSelectedSpriteSuffix(selectedSuffix, selectedExt);
    button->setTouchPriority(touchPriority);
    button->setTouchSwallowsTouches(true);
    button->setOnClick([this](Node* node, RQTouchEvent* event) { onButtonClick(node, event); });
    if (!selectedSuffix.empty() && !selectedExt.empty())
        button->noClickMoveEffect();
    button->setEnabled(false, true);

    if (tag == QVToolbar::kCloseButtonTag)
        m_closeButton = button;
    else
        m_buttons.push_back(button);
    addChild(button, kButtonZ, tag);
    return button;
}

void QVSnapshotLayer::onEnter()
{
    RQLayer::onEnter();
    if (std::exchange(m_firstEntry, false))
        for (RQButton* button : m_buttons)
            button->saveCurrentVisible();
}

void QVSnapshotLayer::onButtonClick(Node* button, RQTouchEvent* event)
{
    if (button->getTag() == QVToolbar::kCloseButtonTag)
        hide(false);
    if (const TouchCallback callback = m_onButtonClick)
        callback(button, event);
}

void QVSnapshotLayer::snapShow(Node* node, const Rect& rect, bool flash, bool frameSize)
{
    show(Screenshots::captureScreen(node, rect, frameSize), flash);
}

void QVSnapshotLayer::snapShow(const std::string& file, bool flash)
{
    show(Screenshots::captureScreenFromFile(file), flash);
}

void QVSnapshotLayer::show(Texture* texture, bool flash)
{
    if (!texture)
        return;
    if (m_snapshot)
        m_snapshot->removeFromParent();
    m_snapshot = Sprite::createWithTexture(texture);
    m_snapshot->setAnchorPoint(Anchor::kTop);
    addChild(m_snapshot, kSnapshotZ);

    m_frame->setPosition(windowCentre());
    if (windowCentre().y > windowCentre().x)
        layOutPortrait(texture->getContentSize());
    else
        layOutLandscape(texture->getContentSize());
    layOutButtons();
    shrinkToFit();

    setVisible(true);
    if (flash)
        playCameraEffect();
    else
        setControlVisibleEnabled(true);
}

void QVSnapshotLayer::layOutPortrait(Size picture)
{
    const Size plain = m_frame->getContentSize();
    m_frame->setScale(m_scaleToWidth,
                      (plain.width * m_scaleToWidth * picture.height / picture.width - 15) / plain.height);
    const Rect frame = m_frame->getBoundingBox();

    if (m_closeButton) {
        m_closeButton->setAnchorPoint(Anchor::kTopRight);
        m_closeButton->setPosition({frame.maxX() - 5, frame.maxY()});
    }

    m_snapshot->setScale(visibleSize().width / picture.width * 0.8f);
    const float margin = (frame.size.width - m_frame->getScaleX() * kFrameSideRims - scaledWidth(*m_snapshot)) / 2;
    m_snapshot->setPosition({windowCentre().x, frame.maxY() - margin});
}

void QVSnapshotLayer::layOutLandscape(Size picture)
{
    const Size plain = m_frame->getContentSize();
    m_frame->setScale((plain.height * m_scaleToHeight * picture.width / picture.height - 20) / plain.width,
                      m_scaleToHeight);
    const Rect frame = m_frame->getBoundingBox();

    if (m_closeButton) {
        m_closeButton->setAnchorPoint(Anchor::kCenter);
        m_closeButton->setPosition(frame.at(Anchor::kTopRight) - m_frame->getScaleXY() * kLandscapeCloseInset);
    }

    m_snapshot->setScale(visibleSize().height / picture.height * 0.775f);
    const float margin = (frame.size.height - picture.height * m_snapshot->getScaleY()) * 0.4f;
    m_snapshot->setPosition({windowCentre().x, frame.maxY() - margin});
}

// In a row midway between the picture and the frame's bottom rim: evenly spread, or a lone one at the right.
void QVSnapshotLayer::layOutButtons()
{
    const Rect picture = m_snapshot->getBoundingBox();
    const float y = (picture.minY() + m_frame->getBoundingBox().minY() + m_frame->getScaleY() * kFrameBottomRim) / 2;
    if (m_buttons.size() == 1) {
        m_buttons[0]->setPosition({picture.maxX() - scaledWidth(*m_buttons[0]) / 2 - kLoneButtonInset, y});
        return;
    }

    float spare = picture.size.width;
    for (const RQButton* button : m_buttons)
        spare -= scaledWidth(*button);
    const float gap = spare / static_cast<float>(m_buttons.size() + 1);

    float edge = picture.minX();
    for (RQButton* button : m_buttons) {
        button->setPosition({edge + gap + scaledWidth(*button) / 2, y});
        edge += gap + scaledWidth(*button);
    }
}

void QVSnapshotLayer::shrinkToFit()
{
    // A frame made exactly as wide as the screen must not count as wider through rounding, and so go unchecked in
    // height.
    constexpr float kSlack = 0.01f;
    const Size frame = m_frame->getBoundingBox().size;
    if (frame.width > visibleSize().width + kSlack)
        setScale(visibleSize().width / frame.width);
    else if (frame.height > visibleSize().height + kSlack)
        setScale(visibleSize().height / frame.height);
}

void QVSnapshotLayer::hide(bool notify)
{
    setVisible(false);
    setControlVisibleEnabled(false);
    if (const TouchCallback callback = m_onButtonClick; callback && notify && m_closeButton)
        callback(m_closeButton, nullptr);
}

void QVSnapshotLayer::setControlVisibleEnabled(bool enabled)
{
    setEnabled(enabled, true);
    if (m_closeButton)
        m_closeButton->setVisible(enabled);
    for (RQButton* button : m_buttons)
        button->setVisible(enabled && button->getSavedVisible());
    m_frame->setVisible(enabled);
    if (m_snapshot)
        m_snapshot->setVisible(enabled);
}

void QVSnapshotLayer::playCameraEffect()
{
    if (!m_flash) {
        // Without its picture the flash is not seen, but the controls still come.
        m_flash = Sprite::create();
        m_flash->initWithFile("snapshotEffect.png");
        m_flash->setScale(kFlashScale);
        addChild(m_flash, kFlashZ);
    }
    m_flash->setPosition(convertToNodeSpace(windowCentre()));

    setControlVisibleEnabled(false);
    m_flash->stopAllActions();
    m_flash->setVisible(true);
    m_flash->setOpacity(kOpaque);
    m_flash->runAction(sequence(fadeOut(0.25f), vellory::hide(), delay(0.3f), call([this] { onCameraEffectEnded(); })));
}

} // namespace vellory
