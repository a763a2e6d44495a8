// One entry of a scrolling list: a framework node and the size of the slot that it takes up.
#pragma once

#include "framework/touch/RQBase.h"

namespace vellory {

class RQScrollItem : public Ref {
public:
    using List = std::vector<RefPtr<RQScrollItem>>;

    /// Null without content.
    static RQScrollItem* create(RQBase* content, float width, float height);
    static RQScrollItem* create(RQBase* content, Size slot) { return create(content, slot.width, slot.height); }
    /// A sprite for each file that loads, in a slot of its own scaled size.
    static List create(const std::vector<std::string>& files, float x, float y, float scale = 1);
    RQScrollItem(RQBase& content, Size slot) : m_content(content), m_node(content.nodeInstance()), m_slot(slot) {}

    RQBase* getContentBase() const { return &m_content; }
    Node* getContentNode() const { return m_node; }
    /// In the list's own units.
    Size getSlotSize() const { return m_slot; }

private:
    RQBase& m_content;
    RefPtr<Node> m_node;
    Size m_slot;
};

} // namespace vellory
