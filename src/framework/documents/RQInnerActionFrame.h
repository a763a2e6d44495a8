// The key with which a document starts the animation of a document nested in it.
#pragma once

#include "engine/timeline/Frames.h"

namespace vellory {

class RQInnerActionFrame : public InnerActionFrame {
public:
    std::unique_ptr<KeyFrame> clone() const override { return std::make_unique<RQInnerActionFrame>(*this); }
    void onEnter(Node& node, ActionTimeline& animation, int currentFrame) const override;
};

} // namespace vellory
