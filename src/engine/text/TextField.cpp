#include "engine/text/TextField.h"

#include "engine/events/EventDispatcher.h"
#include "engine/text/Utf8.h"

namespace vellory {

TextField* TextField::create(const std::string& placeholder, const std::string& fontName, float fontSize)
{
    auto* field = makeInitialised<TextField>();
    field->setSystemFontName(fontName);
    field->setSystemFontSize(fontSize);
    field->setPlaceholder(placeholder);
    return field;
}

void TextField::setPlaceholder(const std::string& placeholder)
{
    m_placeholder = placeholder;
    layOut();
}

void TextField::attachKeyboard()
{
    if (s_focused)
        s_focused->detachKeyboard();
    s_focused = this;

    m_listener = makeRef<TextListener>();
    m_listener->onInsert = [this](std::string_view text) { insert(text); };
    m_listener->onDeleteBackward = [this] { deleteBackward(); };
    EventDispatcher::getInstance().add(m_listener, this);
}

void TextField::detachKeyboard()
{
    if (!hasKeyboard())
        return;
    EventDispatcher::getInstance().remove(m_listener);
    m_listener.reset();
    s_focused.reset();
}

void TextField::onExit()
{
    detachKeyboard();
    Label::onExit();
}

void TextField::insert(std::string_view text)
{
    const auto handled = [this](std::string_view piece) {
        return m_delegate && m_delegate->onTextFieldInsertText(*this, piece);
    };

    const auto line = text.substr(0, text.find('\n'));
    if (!line.empty() && !handled(line))
        setString(getString() + std::string(line));
    if (line.size() < text.size() && !handled("\n"))
        detachKeyboard();
}

void TextField::deleteBackward()
{
    // A copy, so that a delegate that edits the field as well does not cost a second character.
    const std::string before = getString();
    const auto last = lastUtf8Character(before);
    if (!last.empty() && !(m_delegate && m_delegate->onTextFieldDeleteBackward(*this, last)))
        setString(before.substr(0, before.size() - last.size()));
}

} // namespace vellory
