// A label that the keyboard types into, and that shows a grey placeholder while it is empty.
#pragma once

#include "engine/events/Listeners.h"
#include "engine/text/Label.h"

#include <string>
#include <string_view>

namespace vellory {

class TextField;

/// Hears of an edit before it is made. Answering true means that it has been dealt with, and the field does nothing.
class TextFieldDelegate {
public:
    virtual bool onTextFieldInsertText(TextField& field, std::string_view text) = 0;
    /// `text` is the whole of the last character.
    virtual bool onTextFieldDeleteBackward(TextField& field, std::string_view text) = 0;

protected:
    ~TextFieldDelegate() = default;
};

class TextField : public Label {
public:
    /// The font is a file or the name of a system font.
    static TextField* create(const std::string& placeholder, const std::string& fontName, float fontSize);

    void setPlaceholder(const std::string& placeholder);

    /// The delegate is not held: it outlives the field, or takes itself away.
    void setDelegate(TextFieldDelegate* delegate) { m_delegate = delegate; }

    /// The keyboard types into one field at a time, until enter is pressed or the field leaves the scene.
    void attachKeyboard();
    void detachKeyboard();
    bool hasKeyboard() const { return m_listener != nullptr; }

    void onExit() override;

protected:
    const std::string& getShownText() const override { return getString().empty() ? m_placeholder : getString(); }
    Color4 getShownColor() const override { return getString().empty() ? withAlpha(kGray) : getTextColor(); }

private:
    void insert(std::string_view text);
    void deleteBackward();

    static inline WeakPtr<TextField> s_focused;

    std::string m_placeholder;
    TextFieldDelegate* m_delegate = nullptr;
    RefPtr<TextListener> m_listener;
};

} // namespace vellory
