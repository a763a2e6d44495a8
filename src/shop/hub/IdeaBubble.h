// Plays a thought bubble: it pops up, floats for three rounds and pops away.
#pragma once

namespace vellory {

class Node;
class RQSkeletonAnimation;

class IdeaBubble {
public:
    explicit IdeaBubble(RQSkeletonAnimation& skeleton);

    /// What the bubble holds shows while it floats, and starts to fade `lead` seconds before it pops away.
    void play(Node& content, float fadeOutSeconds, float lead);
    float getSeconds() const;

private:
    RQSkeletonAnimation& m_skeleton;
    float m_popSeconds;
    float m_floatSeconds;
};

} // namespace vellory
