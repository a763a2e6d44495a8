// The storyboards of the picture book's three pages.
#pragma once

#include <string>

namespace vellory {

class Action;
class Label;
class Node;
class RQLayerJson;
struct LabelStyle;

/// What it starts holds on to the document's nodes alone, so a story need not outlive the call of `tell`.
class Story {
public:
    static constexpr int kPageCount = 3;

    /// `cover` darkens the screen between two pages.
    Story(RQLayerJson& document, Node& cover);

    /// Shows a page, counted from 1, and runs its storyboard on it, followed by `then`. Returns the page.
    Node* tell(int page, Action* then) const;

private:
    Action* bedroomPage() const;
    void prepareShopWindowLines() const;
    Action* wishPage() const;
    Action* shopWindowPage() const;
    Action* admireWindow() const;
    Action* designerArrives() const;
    Action* designerInvites() const;
    Action* heroineAccepts() const;

    Node* node(const std::string& name) const;
    /// The label of that number in the reader's language; `line` also letters it, ready to fade in.
    Label* label(int number) const;
    Label* line(int number, const LabelStyle& style) const;
    /// Steps that start something on other nodes, and take no time themselves.
    Action* fadeLinesIn(int first, int count, float firstDelay, float interval, const LabelStyle& style) const;
    Action* raiseBubbles(const std::string& speaker) const;
    Action* dropBubbles(const std::string& speaker) const;
    /// These two last as long as their fade.
    Action* darken() const;
    Action* brighten() const;

    RQLayerJson& m_document;
    Node& m_cover;
    bool m_chinese;
};

} // namespace vellory
