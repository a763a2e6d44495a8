// A scrolling list whose items stand in a row, from left to right.
#pragma once

#include "framework/widgets/RQScrollLayer.h"

namespace vellory {

class RQHScrollLayer : public RQScrollLayer {
public:
    static RQHScrollLayer* create() { return makeInitialised<RQHScrollLayer>(); }
    RQHScrollLayer() : RQScrollLayer(true) {}

    bool isHScrollbox() const override { return true; }
};

} // namespace vellory
