/*
 * Drives a text field through the keyboard events of the dispatcher, as typing would, and checks
 * its string and where its text and cursor stand.
 */
#include "shell/XNTextField.h"

#include "engine/events/EventDispatcher.h"
#include "engine/files/FileUtils.h"
#include "support/EngineTest.h"
#include "support/ResourcePack.h"

namespace vellory {
namespace {

struct XNTextFieldTest : EngineTest {
    XNTextFieldTest()
    {
        FileUtils::setResourceRoot(resourcePackFolder());
        field = show(XNTextField::textFieldWithPlaceHolder({200, 50}, "Your name", "fonts/system.ttf", 30), {300, 300});
    }
    // These two rely on the order of the field's children: the text is first and the cursor last.
    Node& text() const { return *field->getChildren().front(); }
    Node& cursor() const { return *field->getChildren().back(); }

    EventDispatcher& keyboard = EventDispatcher::getInstance();
    XNTextField* field;
};

TEST_F(XNTextFieldTest, ATapOpensTheKeyboardAndEnterDoesNotCloseIt)
{
    // Typed before the field is tapped, so it must not arrive. The deletion after the tap then
    // meets an empty string.
    keyboard.insertText("lost");
    tap(*field);
    keyboard.deleteBackward();
    for (const char* typed : {"A", "\n", "蝶", "蝶"})
        keyboard.insertText(typed);
    // Takes away one whole character, though 蝶 is three bytes long in UTF-8.
    keyboard.deleteBackward();
    EXPECT_EQ(field->getString(), "A蝶");

    field->closeIME();
    step(1);
    EXPECT_FALSE(keyboard.wantsText());
    EXPECT_FALSE(cursor().isVisible());
}

TEST_F(XNTextFieldTest, ALongTextSlidesLeftAndComesBack)
{
    field->setString("abc");
    field->openIME();
    keyboard.insertText("mmmmmmmmmmmmmmmm");
    // The field is 200 wide and the cursor stops at 190. The text ends there too, so its beginning
    // has moved out to the left.
    EXPECT_EQ(cursor().getPosition().x, 190);
    EXPECT_FLOAT_EQ(text().getBoundingBox().maxX(), 190);

    while (field->getString() != "abc")
        keyboard.deleteBackward();
    // Once the text fits again it returns to 0, and the cursor stands right behind it.
    EXPECT_EQ(text().getPosition().x, 0);
    EXPECT_EQ(cursor().getPosition().x, text().getContentSize().width);
}

} // namespace
} // namespace vellory
