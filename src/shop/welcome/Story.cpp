/*
 * Turns a page of the story into one long action sequence, which runs on the page's picture and
 * ends with the caller's action. Steps for other nodes are started through cue() and take no time
 * in the sequence, so separate delays set the pace. Placing, hiding and styling happen at once
 * while a sequence is built, unless wrapped in call() or cue(). Pages are to be told in order from
 * 1: the first prepares the last one's labels, and each page before the last leaves the cover
 * black for the next to lift. The actions outlive the Story, so they hold nodes and not the Story
 * itself.
 */
#include "shop/welcome/Story.h"

#include "content/tables/Cells.h"
#include "content/tables/Welcome.h"
#include "engine/actions/Actions.h"
#include "framework/documents/RQLayerJson.h"
#include "framework/utils/RQActions.h"
#include "shell/Common.h"
#include "shell/LabelStyle.h"

#include <fmt/core.h>

namespace vellory {

namespace {

constexpr float kLineFadeSeconds = 0.1f;
constexpr float kPageFadeSeconds = 0.3f;
constexpr int kBubbleCount = 4;
constexpr LabelStyle kNarration;
constexpr LabelStyle kConversation{.chinese = 52};
// The conversation's lines leave at one size, whatever size they came in at.
constexpr LabelStyle kParting{.english = 72, .chinese = 52};

// A label's number is its page's hundred, plus its place among the page's lines.
constexpr int kFirstShopWindowLine = 301;
constexpr int kFirstGreetingLine = 303;
constexpr int kFirstInvitingLine = 306;

float secondsOf(const Welcome& row)
{
    return cells::seconds(row.pageDuration, 1);
}

std::string bubbleName(const std::string& speaker, int number)
{
    return fmt::format("s03_{}_bubble{}", speaker, number);
}

// A step that has another node run an action.
Action* cue(Node* node, Action* action)
{
    // The step runs long after this function has returned, so it holds references of its own to
    // both node and action.
    return call([node = RefPtr(node), action = RefPtr(action)] { node->runAction(action); });
}

} // namespace

Story::Story(RQLayerJson& document, Node& cover) : m_document(document), m_cover(cover), m_chinese(usesChineseTexts())
{
}

Node* Story::tell(int page, Action* then) const
{
    Node* picture = node(fmt::format("loading_{}", page));
    picture->setVisible(true);
    picture->stopAllActions();
    // Any page but 1 and 2 gets the shop window. Building it here, after the old actions are
    // stopped, also sets its nodes to their starting places.
    picture->runAction(sequence(page == 1 ? bedroomPage() : page == 2 ? wishPage() : shopWindowPage(), then));
    return picture;
}

// The view drifts across her room while she tells what she loves.
Action* Story::bedroomPage() const
{
    prepareShopWindowLines();
    const Welcome& row = *Welcome::find(1);
    const float seconds = secondsOf(row);
    // With 9 seconds, the lines come in at 0.15, 3.15 and, outside Chinese, 6.15. The drift then
    // takes 8.8 of the 9.5 seconds waited, so the view is at rest before the page darkens.
    return sequence(fadeLinesIn(101, m_chinese ? 2 : 3, 0.15f, seconds / 3, kNarration), delay(0.15f),
                    cue(node("s01"), moveBy(seconds - 0.2f, {160, 0})), playSound(row.voice), delay(seconds + 0.5f),
                    darken());
}

// The last page's lines wait, unseen, from the first page on; each is lettered again as it comes in.
void Story::prepareShopWindowLines() const
{
    // The numbers have to match the lines used later. In Chinese: 301 and 302 at the window, 303
    // to 305 for the greeting, 306 and 307 for the invitation, 308 for the answer, so 8. Otherwise
    // the invitation runs to 309 and the answer is 310 and 311, so 11.
    const int count = m_chinese ? 8 : 11;
    for (int number = kFirstShopWindowLine; number < kFirstShopWindowLine + count; ++number) {
        Label* text = label(number);
        text->setScale(0.5f);
        // Twice the font at half the scale keeps the size and gives finer letters: 40 becomes 80,
        // shown as 40. Meant to run once, since a second run would double the font again at the
        // same scale.
        text->setSystemFontSize(text->getSystemFontSize() * 2);
        text->setVisible(true);
        text->setOpacity(0);
    }
}

// The view sinks from the night sky to the girl who is wishing on it.
Action* Story::wishPage() const
{
    const Welcome& row = *Welcome::find(2);
    Node* night = node("s02");
    // Read before the node is moved off, as this is where the move has to end. A night 1000 wide
    // starts 200 to the left and 100 below.
    const Vec2 home = night->getPosition();
    night->setPosition(home + Vec2(-0.2f * night->getContentSize().width, -100));
    return sequence(brighten(), cue(night, moveTo(3, home)), delay(3.2f), playSound(row.voice),
                    fadeLinesIn(201, 1, 0, 0, kNarration), delay(secondsOf(row) + 0.5f), darken());
}

Action* Story::shopWindowPage() const
{
    node("s03_light")->setVisible(false);
    node("s03_girl2")->setVisible(false);
    for (const char* speaker : {"girl", "man"})
        for (int i = 1; i <= kBubbleCount; ++i)
            node(bubbleName(speaker, i))->setVisible(false);
    // There is no darkening at the end, as no page follows.
    return sequence(brighten(), admireWindow(), designerArrives(), designerInvites(), heroineAccepts());
}

Action* Story::admireWindow() const
{
    const Welcome& row = *Welcome::find(3);
    const float seconds = secondsOf(row);
    std::vector<Action*> steps{playSound(row.voice)};
    for (const int i : {0, 1}) {
        const float wait = static_cast<float>(i) * seconds / 2;
        steps.push_back(cue(
            line(kFirstShopWindowLine + i, kConversation),
            sequence(delay(wait), fadeIn(kLineFadeSeconds), delay(seconds - wait - 0.2f), fadeOut(kLineFadeSeconds))));
    }
    return sequence(sequence(steps), delay(seconds + 0.2f));
}

// She waits beyond the page's edge until the shop's lights come on.
Action* Story::designerArrives() const
{
    Node* designer = node("s03_man");
    const Vec2 home = designer->getPosition();
    designer->setPosition(home + Vec2(1.2f * designer->getContentSize().width, 0));
    return sequence(RQActionShow::create(node("s03_light")), delay(0.2f), cue(designer, moveTo(2.5f, home)),
                    delay(2.7f), RQActionShow::create(node("s03_girl2")), delay(0.1f));
}

Action* Story::designerInvites() const
{
    const Welcome& row = *Welcome::find(3);
    const float greeting = cells::seconds(row.stylistDelays, 1);
    const float invitation = cells::seconds(row.stylistDelays, 2);
    const int invitingLines = m_chinese ? 2 : 4;

    // The new style is wrapped in call() so that it waits until the lines leave; applied here, it
    // would come before they are even shown. These steps take no time, so the lines fade together
    // after 1 second, within the 1.2 waited.
    std::vector<Action*> clearLines;
    for (int number = kFirstGreetingLine; number < kFirstInvitingLine + invitingLines; ++number) {
        Label* text = label(number);
        clearLines.push_back(call([text = RefPtr(text), chinese = m_chinese] { styleLabel(text, kParting, chinese); }));
        clearLines.push_back(cue(text, sequence(delay(1), fadeOut(kLineFadeSeconds))));
    }

    return sequence(playSound(cells::item(row.stylistVoices, 1)),
                    fadeLinesIn(kFirstGreetingLine, 3, 0, greeting / 3, kConversation), delay(greeting),
                    playSound(cells::item(row.stylistVoices, 2)), raiseBubbles("man"),
                    fadeLinesIn(kFirstInvitingLine, invitingLines, 0, invitation / 4, kConversation),
                    delay(invitation + 0.3f), dropBubbles("man"), sequence(clearLines), delay(1.2f));
}

Action* Story::heroineAccepts() const
{
    const Welcome& row = *Welcome::find(4);
    // The answer's number follows the last inviting line: 306 + 2 is 308 in Chinese, 306 + 4 is
    // 310 otherwise.
    return sequence(RQActionHide::create(node("s03_girl2")), playSound(row.voice),
                    m_chinese ? fadeLinesIn(308, 1, 0.5f, 0, kConversation)
                              : fadeLinesIn(310, 2, 0, 0.5f, kConversation),
                    raiseBubbles("girl"), delay(secondsOf(row) + 0.5f));
}

Node* Story::node(const std::string& name) const
{
    return m_document.getSubNode(name);
}

Label* Story::label(int number) const
{
    // Number 301 is "Text_301_cn" in Chinese and "Text_301" otherwise.
    return m_document.getSubLabel(fmt::format("Text_{}{}", number, m_chinese ? "_cn" : ""));
}

Label* Story::line(int number, const LabelStyle& style) const
{
    Label* text = label(number);
    styleLabel(text, style, m_chinese);
    text->setVisible(true);
    // Unseen through opacity and not through visibility, because the fade that follows works on
    // opacity.
    text->setOpacity(0);
    return text;
}

// Styles and hides the lines at once, and returns steps that start their fades without waiting for
// them; the caller adds the delay.
Action* Story::fadeLinesIn(int first, int count, float firstDelay, float interval, const LabelStyle& style) const
{
    std::vector<Action*> cues;
    for (int i = 0; i < count; ++i) {
        const float wait = firstDelay + static_cast<float>(i) * interval;
        cues.push_back(cue(line(first + i, style), sequence(delay(wait), fadeIn(kLineFadeSeconds))));
    }
    return sequence(cues);
}

// Three little bubbles lead up to the big one, which pops in.
Action* Story::raiseBubbles(const std::string& speaker) const
{
    std::vector<Action*> cues;
    for (int i = 1; i <= kBubbleCount; ++i) {
        Action* pop = i == kBubbleCount ? sequence(scaleTo(0.1f, 1.02f), scaleTo(0.1f, 1)) : nullptr;
        // The bubbles start at 0, 0.5, 1 and 1.5 seconds, each counting its own wait from the same
        // moment.
        cues.push_back(
            cue(node(bubbleName(speaker, i)), sequence(delay(0.5f * static_cast<float>(i - 1)), show(), pop)));
    }
    return sequence(cues);
}

Action* Story::dropBubbles(const std::string& speaker) const
{
    std::vector<Action*> cues;
    for (int i = 0; i < kBubbleCount; ++i)
        cues.push_back(
            cue(node(bubbleName(speaker, kBubbleCount - i)), sequence(delay(0.3f * static_cast<float>(i)), hide())));
    return sequence(cues);
}

Action* Story::darken() const
{
    // The cue returns at once, so a delay of the same length holds the page until the cover is
    // fully black.
    return sequence(cue(&m_cover, fadeIn(kPageFadeSeconds)), delay(kPageFadeSeconds));
}

Action* Story::brighten() const
{
    return sequence(cue(&m_cover, fadeOut(kPageFadeSeconds)), delay(kPageFadeSeconds));
}

} // namespace vellory
