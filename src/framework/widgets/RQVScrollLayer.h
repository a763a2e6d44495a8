// A scrolling list whose items stand in a column, from top to bottom.
#pragma once

#include "framework/widgets/RQScrollLayer.h"

namespace vellory {

class RQVScrollLayer : public RQScrollLayer {
public:
    static RQVScrollLayer* create() { return makeInitialised<RQVScrollLayer>(); }
    RQVScrollLayer() : RQScrollLayer(false) {}

    bool isHScrollbox() const override { return false; }
};

} // namespace vellory
