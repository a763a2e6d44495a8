/*
 * Plays the keys of one property as the playhead moves. A jump finds its place in the sorted keys
 * and then ends as an advance does, entering the keys reached and gliding toward the next one.
 * Both rely on m_passed, the number of keys already behind the playhead.
 */
#include "engine/timeline/NodeTimeline.h"

#include <algorithm>

namespace vellory {

NodeTimeline NodeTimeline::clone() const
{
    NodeTimeline copy(m_actionTag);
    for (const auto& frame : m_frames)
        copy.m_frames.push_back(frame->clone());
    return copy;
}

void NodeTimeline::bind(Node* node)
{
    m_node = node;
    m_held = nullptr;
}

void NodeTimeline::addFrame(std::unique_ptr<KeyFrame> frame)
{
    const auto place = std::ranges::upper_bound(m_frames, frame->index, {}, &KeyFrame::index);
    m_frames.insert(place, std::move(frame));
}

void NodeTimeline::removeFramesOutside(FrameRange range)
{
    std::erase_if(m_frames, [range](const auto& frame) { return !range.contains(frame->index); });
    // The old count no longer fits the shorter list, and m_held may point to a key just destroyed.
    m_passed = 0;
    m_held = nullptr;
}

bool NodeTimeline::liesOutside(FrameRange range) const
{
    return !m_frames.empty() && (m_frames.back()->index < range.start || m_frames.front()->index > range.end);
}

void NodeTimeline::jumpTo(int frame, ActionTimeline& animation)
{
    if (!m_node || m_frames.empty())
        return;

    const auto next = std::ranges::lower_bound(m_frames, frame, {}, &KeyFrame::index);
    m_passed = static_cast<std::size_t>(next - m_frames.begin());
    // With keys at 10 and 20, a jump to 15 enters key 10, and so does a jump to 5, as no key comes
    // before it.
    if (next == m_frames.end() || (*next)->index != frame)
        enter(*m_frames[m_passed > 0 ? m_passed - 1 : 0], frame, animation);
    advanceTo(frame, animation);
}

void NodeTimeline::advanceTo(double frame, ActionTimeline& animation)
{
    if (!m_node)
        return;

    for (; m_passed < m_frames.size() && m_frames[m_passed]->index <= frame; ++m_passed)
        enter(*m_frames[m_passed], m_frames[m_passed]->index, animation);
    if (m_passed == 0 || m_passed == m_frames.size())
        return;

    const KeyFrame& from = *m_frames[m_passed - 1];
    const KeyFrame& to = *m_frames[m_passed];
    // The divisor is above zero, since `to` lies after the frame and `from` does not: between keys
    // 10 and 20, frame 15 gives 0.5.
    const double share = (frame - from.index) / (static_cast<double>(to.index) - from.index);
    // Gliding takes the node off the key's own state, so the key must be set again when it is next
    // entered.
    if (from.tween && from.glide(*m_node, to, static_cast<float>(share)))
        m_held = nullptr;
}

// A state is set only once, so that a loop does not keep undoing what the game has done to the node since.
void NodeTimeline::enter(const KeyFrame& key, int currentFrame, ActionTimeline& animation)
{
    if (std::exchange(m_held, &key) != &key || key.isCue())
        key.onEnter(*m_node, animation, currentFrame);
}

} // namespace vellory
