/*
 * Types into text fields through the shared event dispatcher, the way a keyboard would. Text
 * reaches a field once it has attached the keyboard, and wantsText() tells whether some field
 * still holds it. A delegate can step in before the field edits its own string.
 */
#include "engine/text/TextField.h"

#include "engine/events/EventDispatcher.h"
#include "support/EngineTest.h"

namespace vellory {
namespace {

class TextFieldTest : public EngineTest {
protected:
    EventDispatcher& keyboard = EventDispatcher::getInstance();
    TextField* field = show(TextField::create("Your name, please", "", 30));
};

TEST_F(TextFieldTest, TakesWholeCharactersUntilEnter)
{
    const float placeholderWidth = field->getContentSize().width;
    keyboard.insertText("unheard");
    field->attachKeyboard();
    keyboard.insertText("Al衣");
    EXPECT_LT(field->getContentSize().width, placeholderWidth / 2);

    // One delete takes off 衣 whole, though it is three bytes long. The newline in the next insert
    // then ends the editing, so "ce" is dropped.
    keyboard.deleteBackward();
    keyboard.insertText("i\nce");
    EXPECT_EQ(field->getString(), "Ali");
    EXPECT_FALSE(keyboard.wantsText());

    field->setString("");
    EXPECT_EQ(field->getContentSize().width, placeholderWidth);
}

TEST_F(TextFieldTest, OnlyOneFieldInTheSceneHasTheKeyboard)
{
    TextField* other = show(TextField::create("", "", 30));
    other->attachKeyboard();
    field->attachKeyboard();
    keyboard.insertText("a");
    EXPECT_EQ(other->getString() + "|" + field->getString(), "|a");

    // Leaving the scene must give the keyboard back, or text would go on being sent to a removed
    // field.
    field->removeFromParent();
    EXPECT_FALSE(keyboard.wantsText());
}

TEST_F(TextFieldTest, ADelegateMayTakeOverTheEditing)
{
    struct Shouter : TextFieldDelegate {
        bool onTextFieldInsertText(TextField& into, std::string_view) override
        {
            // Returning true keeps the field from inserting the text itself, and also from letting
            // the newline end the editing.
            into.setString(into.getString() + "!");
            return true;
        }
        bool onTextFieldDeleteBackward(TextField& from, std::string_view last) override
        {
            from.setString(from.getString().substr(0, from.getString().size() - last.size()));
            return false;
        }
    } shouter;
    field->setDelegate(&shouter);
    field->attachKeyboard();

    keyboard.insertText("a\n");
    keyboard.deleteBackward();
    EXPECT_EQ(field->getString(), "!");
    EXPECT_TRUE(keyboard.wantsText());
}

} // namespace
} // namespace vellory
