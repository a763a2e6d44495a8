/*
 * Swaps a placed sprite for a bar that fills, makes the line and the lettering that mark a skill's
 * bonus, and starts the result's music. The pieces keep no state; the caller places the line and
 * the label.
 */
#include "shop/dressing/ResultPieces.h"

#include "engine/actions/Actions.h"
#include "framework/widgets/RQSprite.h"
#include "shell/Common.h"
#include "shell/LabelStyle.h"
#include "shell/XNUtils.h"

namespace vellory {

ProgressTimer* replaceWithBar(Sprite& sprite, BarGrowth growth)
{
    using enum ProgressTimer::Direction;
    ProgressTimer* bar = ProgressTimer::create(&sprite, growth == BarGrowth::Upwards ? BottomToTop : LeftToRight);
    bar->setAnchorPoint(sprite.getAnchorPoint());
    bar->setPosition(sprite.getPosition());
    bar->setScaleXY(sprite.getScaleXY());
    // The bar takes the sprite's place in the parent, while the sprite itself stays there, hidden.
    sprite.getParent()->addChild(bar, sprite.getLocalZOrder());
    sprite.setVisible(false);
    return bar;
}

RQSprite* createSkillLine()
{
    return XNUtils::sprite("game/p002_dress/dress_result/line.png");
}

Label* createSkillLabel(int bonus, float size, const LabelStyle& style)
{
    Label* label = Label::createWithSystemFont("skill + " + std::to_string(bonus), "", size);
    styleLabel(label, style);
    label->setTextColor({236, 16, 123, 255});
    return label;
}

void playResultMusic(Node& scene)
{
    Common::playMusic("BGM:bg006");
    // The wait is an action of the scene, so it depends on the scene still running.
    scene.runAction(sequence(delay(10), call([] { Audio::stopBackgroundMusic(); })));
}

} // namespace vellory
