// The fixture for tests of touchable nodes: a white square to show, and a record of the callbacks that have run.
#pragma once

#include "engine/core/Clock.h"
#include "framework/widgets/RQSprite.h"
#include "support/EngineTest.h"

namespace vellory {

MATCHER_P2(IsAt, x, y, "")
{
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return std::abs(arg.x - x) < 0.01f && std::abs(arg.y - y) < 0.01f;
}

class WidgetTest : public EngineTest {
protected:
    using Heard = std::vector<std::string>;

    static constexpr const char* kSquare = "square.png";

    WidgetTest()
    {
        writePicture(kSquare, 100, 100);
        // The key throttles outlive a test, so each test has an hour of its own.
        static int s_hours = 0;
        Clock::advance(3600.0 * ++s_hours);
    }

    /// A sprite of 100 x 100, in the scene unless it is given a parent.
    static RQSprite* addSquare(Vec2 position, Node* parent = &scene(), int zOrder = 0)
    {
        RQSprite* square = RQSprite::create(kSquare);
        square->setPosition(position);
        parent->addChild(square, zOrder);
        return square;
    }

    /// A callback of any signature that notes its name.
    auto note(std::string name)
    {
        return [this, name](auto&&...) { m_heard.push_back(name); };
    }

    /// What has been noted since the last call.
    Heard heard() { return std::exchange(m_heard, {}); }

private:
    Heard m_heard;
};

} // namespace vellory
