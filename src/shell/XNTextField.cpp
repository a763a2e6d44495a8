/*
 * Keeps the typed text in a string of its own and uses the engine's text field as its display and
 * its link to the keyboard. A tap opens the keyboard; the insert and delete callbacks then change
 * the string, and `showText` writes it to the field and places field and cursor.
 * `initWithPlaceHolder` must succeed before the other calls, since they use the field and cursor
 * that it makes.
 */
#include "shell/XNTextField.h"

#include "engine/actions/Actions.h"

namespace vellory {

namespace {
constexpr int kCursorWidth = 4;
constexpr float kTypingMargin = 10;
constexpr int kTextZ = 10;
constexpr int kCursorZ = 20;
} // namespace

XNTextField* XNTextField::textFieldWithPlaceHolder(Size size, const std::string& placeholder,
                                                   const std::string& fontName, float fontSize)
{
    const auto field = makeRef<XNTextField>();
    return field->initWithPlaceHolder(size, placeholder, fontName, fontSize) ? autorelease(field) : nullptr;
}

bool XNTextField::initWithPlaceHolder(Size size, const std::string& placeholder, const std::string& fontName,
                                      float fontSize)
{
    m_field = TextField::create(placeholder, fontName, fontSize);
    if (!m_field || !init())
        return false;
    setIgnoreAnchorPointForPosition(false);
    setContentSize(size);
    setClipArea({{0, 0}, size});

    m_field->setAnchorPoint(Anchor::kLeft);
    m_field->setPosition({0, size.height / 2});
    m_field->setAlignment(TextHAlignment::Left, TextVAlignment::Center);
    m_field->setDelegate(this);
    addChild(m_field, kTextZ);
    // This comes after `setContentSize`, because the cursor is centred on the content's height.
    setCursor(static_cast<int>(fontSize), kCursorWidth);

    setOnClick([this](Node*, RQTouchEvent* event) {
        if (containsTouchLocation(event->touch))
            openIME();
    });
    return true;
}

void XNTextField::setCursor(int height, int width)
{
    removeChild(m_cursor);
    m_cursor = Sprite::create();
    m_cursor->setTextureRect({0, 0, static_cast<float>(width), static_cast<float>(height)});
    m_cursor->setAnchorPoint(Anchor::kLeft);
    m_cursor->setPosition({0, getContentSize().height / 2});
    m_cursor->setVisible(false);
    addChild(m_cursor, kCursorZ);
}

void XNTextField::setString(const std::string& text)
{
    m_text = text;
    showText(kCursorWidth);
}

void XNTextField::openIME()
{
    m_field->setPlaceholder("");
    m_field->setString("");
    m_cursor->setVisible(true);
    // Without this, opening twice would leave two blinks running on one cursor.
    m_cursor->stopAllActions();
    m_cursor->runAction(repeatForever(blink(2, 3)));
    m_cursor->setPositionX(m_field->getContentSize().width);
    m_field->attachKeyboard();
}

void XNTextField::closeIME()
{
    // Blinking switches the visibility, so it must stop before the cursor is hidden, or it could
    // show it again.
    m_cursor->stopAllActions();
    m_cursor->setVisible(false);
    m_field->detachKeyboard();
}

bool XNTextField::onTextFieldInsertText(TextField&, std::string_view text)
{
    if (!text.starts_with('\n')) {
        m_text += text;
        showText(kTypingMargin);
    }
    return true;
}

bool XNTextField::onTextFieldDeleteBackward(TextField&, std::string_view text)
{
    // The length is in bytes, and the smaller of the two is taken so that the unsigned size cannot
    // wrap below zero.
    m_text.resize(m_text.size() - std::min(text.size(), m_text.size()));
    showText(kCursorWidth);
    return true;
}

// Text that fits starts at the left edge; longer text is shifted left by the excess. In a field
// 200 wide with a margin of 10, a text of 150 puts the cursor at 150 and the field at 0, and one
// of 260 puts them at 190 and -70.
void XNTextField::showText(float rightMargin)
{
    m_field->setString(m_text);
    const float width = m_field->getContentSize().width;
    const float cursorX = std::min(width, getContentSize().width - rightMargin);
    m_field->setPositionX(cursorX - width);
    m_cursor->setPositionX(cursorX);
}

} // namespace vellory
