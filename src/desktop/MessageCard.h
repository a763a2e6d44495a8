// A message and its buttons over a dimmed screen. The desktop's own boxes have no font for Chinese, so the game
// letters its messages itself.
#pragma once

#include "engine/scene/Node.h"

#include <optional>
#include <string>
#include <vector>

namespace vellory {

class MessageCard : public Node {
public:
    MessageCard(const std::string& title, const std::string& text, const std::vector<std::string>& buttons);

    /// The index of the button at a world point.
    std::optional<int> getButtonAt(Vec2 point) const;

private:
    void addButtons(Node& panel, const std::vector<std::string>& labels);

    std::vector<Node*> m_buttons;
};

} // namespace vellory
