/*
 * Takes the director's window size once, in the constructor, and sets a centred anchor.
 */
#include "engine/scene/Layer.h"

#include "engine/app/Director.h"

namespace vellory {

Layer* Layer::create()
{
    return makeInitialised<Layer>();
}

Layer::Layer()
{
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Anchor::kCenter);
    setContentSize(Director::getInstance().getWinSize());
}

} // namespace vellory
