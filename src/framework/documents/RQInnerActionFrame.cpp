/*
 * Starts a nested document's own timeline when the playhead enters exactly this key's frame; a
 * node that is no second-generation layer, or has no timeline to run, is passed over.
 */
#include "framework/documents/RQInnerActionFrame.h"

#include "framework/documents/RQLayerJson2x.h"

namespace vellory {

void RQInnerActionFrame::onEnter(Node& node, ActionTimeline& animation, int currentFrame) const
{
    auto* nested = dynamic_cast<RQLayerJson2x*>(&node);
    if (!nested || currentFrame != index)
        return;
    if (RQActionTimeline* inner = nested->runInnerTimeline())
        start(*inner, animation);
}

} // namespace vellory
