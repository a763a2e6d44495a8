/*
 * Builds a message panel over a shaded screen and tells which of its buttons lies at a point. The
 * constructor places everything by fixed positions on the panel's picture and shrinks what is too
 * big for its room. Buttons are kept in the order of their labels, so the index found by a hit
 * test is also that of the label.
 */
#include "desktop/MessageCard.h"

#include "engine/app/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"
#include "framework/widgets/RQSprite.h"
#include "shell/XNUtils.h"

namespace vellory {

namespace {

constexpr Color4 kShade{0, 0, 0, 150};
constexpr Color4 kInk{143, 45, 82, 255};
constexpr Color4 kButtonRim{36, 130, 112, 255};
constexpr float kScreenMargin = 8;

// Places and room on the panel's picture.
constexpr float kTitleY = 498;
constexpr Size kTitleRoom{320, 60};
constexpr float kTextY = 300;
constexpr Size kTextRoom{490, 270};
constexpr float kButtonsY = 100;
constexpr float kButtonsWidth = 530;
constexpr Size kButtonTextRoom{170, 56};

// Gives the largest factor that fits both ways; the 1 keeps small things from being enlarged. A
// size of 980x270 in a room of 490x270 gives 0.5.
float scaleToFit(Size size, Size room)
{
    return std::min({1.0f, room.width / size.width, room.height / size.height});
}

Label* addText(Node& parent, const std::string& text, float fontSize, float y, Size room)
{
    Label* label = Label::createWithSystemFont(text, {}, fontSize);
    label->setHorizontalAlignment(TextHAlignment::Center);
    // Set before the content size is read, since wrapping changes that size. Titles and button
    // labels wrap at this width too and are then shrunk into their smaller rooms.
    label->setMaxLineWidth(kTextRoom.width);
    label->setScale(scaleToFit(label->getContentSize(), room));
    label->setPosition({parent.getContentSize().width / 2, y});
    parent.addChild(label);
    return label;
}

} // namespace

MessageCard::MessageCard(const std::string& title, const std::string& text, const std::vector<std::string>& buttons)
{
    const Rect visible = Director::getInstance().getVisibleRect();
    Node* panel = XNUtils::sprite("desktop/message.png");
    panel->setPosition(visible.center());
    panel->setScale(
        scaleToFit(panel->getContentSize(), {visible.size.width - kScreenMargin, visible.size.height - kScreenMargin}));
    addChild(LayerColor::create(kShade));
    addChild(panel);

    addText(*panel, title, 40, kTitleY, kTitleRoom);
    addText(*panel, text, 31, kTextY, kTextRoom)->setTextColor(kInk);
    addButtons(*panel, buttons);
}

void MessageCard::addButtons(Node& panel, const std::vector<std::string>& labels)
{
    const auto count = static_cast<float>(labels.size());
    for (const std::string& label : labels) {
        Node* button = XNUtils::sprite("desktop/button.png");
        const Size size = button->getContentSize();
        // Three buttons get a pitch of at most 176.7 and stand at -1, 0 and 1 pitches from the
        // middle, two at -0.5 and 0.5. The number of buttons stored so far serves as this one's
        // index, so it is stored only after it has been placed.
        const float pitch = std::min(size.width, kButtonsWidth / count);
        const float fromMiddle = static_cast<float>(m_buttons.size()) - (count - 1) / 2;
        button->setScale(scaleToFit(size, {pitch, size.height}));
        button->setPosition({panel.getContentSize().width / 2 + fromMiddle * pitch, kButtonsY});
        addText(*button, label, 40, size.height / 2, kButtonTextRoom)->enableOutline(kButtonRim, 2);
        panel.addChild(button);
        m_buttons.push_back(button);
    }
}

std::optional<int> MessageCard::getButtonAt(Vec2 point) const
{
    const auto found = std::ranges::find_if(m_buttons, [point](const Node* button) {
        // The bounding box is in the space of the button's parent, so the world point is brought
        // there first.
        return button->getBoundingBox().contains(button->getParent()->convertToNodeSpace(point));
    });
    return found == m_buttons.end() ? std::nullopt : std::optional(static_cast<int>(found - m_buttons.begin()));
}

} // namespace vellory
