#include "shop/hub/P001.h"

#include "support/EngineTest.h"

namespace vellory {
namespace {

using ShopScene = EngineTest;

// A shop without its room would fail at the first tap: the loading scene gets nothing to show rather than that.
TEST_F(ShopScene, IsNotHandedOverWhenItsRoomDoesNotLoad)
{
    EXPECT_EQ(P001::createSceneNode(nullptr), nullptr);
}

} // namespace
} // namespace vellory
