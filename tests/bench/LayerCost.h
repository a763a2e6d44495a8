// Where a scene's frame goes: what each layer adds to it, found by drawing the frame with and without that layer.
#pragma once

#include "engine/scene/Node.h"

namespace vellory {

struct LayerCost {
    std::string name;
    int depth = 0;
    int drawCalls = 0;
    /// Filled by the layer, in screens.
    double blendedScreens = 0;
    double opaqueScreens = 0;
    /// Medians of the frames with it, less those without; the processor time counts every thread of the process.
    double wallMs = 0;
    double processorMs = 0;

    /// The layers under `root` that draw anything, parents first, each measured over that many pairs of frames.
    /// A layer is opened up while it takes at least a quarter of the frame and its children are few.
    static std::vector<LayerCost> measureUnder(Node& root, int frames);
};

} // namespace vellory
