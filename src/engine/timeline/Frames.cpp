#include "engine/timeline/Frames.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/timeline/ActionTimeline.h"

#include <algorithm>

namespace vellory {

void TextureFrame::onEnter(Node& node, ActionTimeline&, int) const
{
    auto* sprite = dynamic_cast<Sprite*>(&node);
    if (!sprite || textureName.empty())
        return;

    const BlendFunc blend = sprite->getBlendFunc();
    if (SpriteFrame* frame = SpriteFrameCache::getInstance().find(textureName))
        sprite->setSpriteFrame(frame);
    else
        sprite->setTexture(textureName);
    sprite->setBlendFunc(blend);
}

void EventFrame::onEnter(Node& node, ActionTimeline& animation, int currentFrame) const
{
    if (currentFrame == index)
        animation.raiseEvent(node, event);
}

void InnerActionFrame::start(ActionTimeline& inner, const ActionTimeline& outer) const
{
    if (type == InnerActionType::SingleFrame) {
        inner.gotoFrameAndPause(singleFrameIndex);
        return;
    }

    FrameRange range{startFrameIndex, endFrameIndex};
    if (entersWithName)
        range =
            animationName == kAllAnimations ? inner.getWholeRange() : inner.findRange(animationName).value_or(range);
    const double framesLeft = static_cast<double>(outer.getDuration()) - index;
    range.end = std::min(range.end, truncateToInt(range.start + framesLeft));
    inner.play(range, type == InnerActionType::Loop);
}

} // namespace vellory
