#include "shell/PBase.h"

#include "framework/widgets/RQVScrollLayer.h"
#include "support/WidgetTest.h"

namespace vellory {
namespace {

using PBaseTest = WidgetTest;

TEST_F(PBaseTest, AScrollHintRunsBackFromTheFarEndOncePerKey)
{
    // Ten squares behind a window three long: the far end lies 700 away, which takes 700 / 600 s to come back from.
    RQScrollItem::List items;
    for (int i = 0; i < 10; ++i)
        items.emplace_back(RQScrollItem::create(RQSprite::create(kSquare), 100, 100));
    RQScrollLayer* list = show(RQVScrollLayer::create());
    list->initWithItems(items, {200, 350, 300, 300});
    const Vec2 start = list->getPosition();
    constexpr float kWait = 0.5f;
    constexpr float kWayBack = 700.0f / 600;

    for (const std::string key : {"hint", "", ""}) {
        PBase::showScrollMenuDemo(list, kWait, key);
        EXPECT_TRUE(list->isScrollPaused());
        EXPECT_EQ(std::abs(list->getPosition().y - start.y), 700);
        step(kWait + kWayBack - 0.05f);
        EXPECT_NE(list->getPosition(), start);
        step(0.1f);
        EXPECT_THAT(list->getPosition(), IsAt(start.x, start.y));
        step(1); // the list takes touches again a little later
        EXPECT_FALSE(list->isScrollPaused());
    }

    PBase::showScrollMenuDemo(list, kWait, "hint");
    EXPECT_EQ(list->getPosition(), start);
    EXPECT_FALSE(list->isScrollPaused() || list->getNumberOfRunningActions() > 0);
}

} // namespace
} // namespace vellory
