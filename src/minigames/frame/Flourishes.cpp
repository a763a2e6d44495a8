/*
 * Runs short animations that remove their own pictures, and converts the screen's visible area
 * into a node's own coordinates.
 */
#include "minigames/frame/Flourishes.h"

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "framework/widgets/RQSprite.h"
#include "shell/XNUtils.h"

namespace vellory {

void flourish::floatUp(const std::string& picture, Node& parent, Vec2 place, Rise rise, int zOrder)
{
    RQSprite* sprite = XNUtils::sprite(picture);
    sprite->setPosition(place);
    parent.addChild(sprite, zOrder);
    sprite->runAction(sequence(moveBy(rise.seconds, {0, rise.height}), removeSelf()));
}

Node* flourish::dropBanner(const std::string& picture, Node& scene, int zOrder, std::function<void()> done)
{
    constexpr Vec2 kDrop{0, -800};
    RQSprite* banner = XNUtils::sprite(picture);
    // Subtracting `kDrop` starts the banner 800 above the middle, so moving by `kDrop` ends
    // exactly there.
    banner->setPosition(visibleRectIn(scene).center() - kDrop);
    scene.addChild(banner, zOrder);
    banner->runAction(
        sequence(easeInOut(moveBy(0.5f, kDrop), 1), delay(0.5f), fadeOut(0.5f), removeSelf(), call(std::move(done))));
    return banner;
}

Rect visibleRectIn(const Node& node)
{
    // In a node at half scale, a screen 1000 wide measures 2000.
    return transformRect(node.getWorldToNodeTransform(), Director::getInstance().getVisibleRect());
}

} // namespace vellory
