// A one-line text input of fixed size. Its text slides left, so that the end and the cursor stay in view.
#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/TextField.h"
#include "framework/widgets/RQLayer.h"

namespace vellory {

class XNTextField : public RQLayer, public TextFieldDelegate {
public:
    static XNTextField* textFieldWithPlaceHolder(Size size, const std::string& placeholder, const std::string& fontName,
                                                 float fontSize);
    virtual bool initWithPlaceHolder(Size size, const std::string& placeholder, const std::string& fontName,
                                     float fontSize);

    const std::string& getString() const { return m_text; }
    void setString(const std::string& text);
    void openIME();
    void closeIME();
    void setCursor(int height, int width);

    bool onTextFieldInsertText(TextField& field, std::string_view text) override;
    bool onTextFieldDeleteBackward(TextField& field, std::string_view text) override;

private:
    void showText(float rightMargin);

    RefPtr<TextField> m_field;
    RefPtr<Sprite> m_cursor;
    std::string m_text;
};

} // namespace vellory
