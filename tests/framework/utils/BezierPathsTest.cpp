/*
 * Writes small path files and checks how they are turned into sampled points and into actions that
 * move a node. A file holds points, each with its arriving and leaving control point, and curves
 * that name points by index. Faulty files must give an empty result and a log line.
 */
#include "framework/utils/BezierPaths.h"

#include "engine/actions/Actions.h"
#include "engine/files/Plist.h"
#include "support/EngineTest.h"

namespace vellory {
namespace {

using testing::IsEmpty;

class BezierPathsTest : public EngineTest, protected BezierPaths {
protected:
    /// A straight stretch of 90 to the right, then one of 90 upwards.
    std::string pathFile(const ValueVector& curves) const
    {
        // Each entry is the point, the control point before it and the one after it. The inner
        // controls lie at thirds of their stretch, so a node moves at even speed. The outer ones,
        // (-80, 0) and (90, 170), matter only when the path is closed.
        const ValueVector points{"{0,0}|{-80,0}|{30,0}", "{90,0}|{60,0}|{90,30}", "{90,90}|{90,60}|{90,170}"};
        return writeText("path.plist", Plist::print({{"points", points}, {"curves", curves}}));
    }

    /// Where the actions have taken a node after that long.
    static Vec2 travel(const std::vector<Action*>& actions, float seconds)
    {
        // Starts away from the path, so a correct result shows that the actions use absolute
        // positions.
        Node* node = show(Node::create(), {500, 500});
        node->runAction(sequence(actions));
        step(seconds);
        return node->getPosition();
    }
};

MATCHER_P2(IsAt, x, y, "")
{
    return glm::distance(arg, Vec2(x, y)) < 0.01f;
}

TEST_F(BezierPathsTest, SamplesEachSegmentShortOfItsEndAndThenTheLastPoint)
{
    // A spacing of 29 fits three times into 90, which gives steps of 30. A stretch leaves out its
    // end because the next one begins there. The curve "1" has a single point and so no stretch,
    // but it keeps its place as an empty list.
    const auto lists = readBezierPonitsFromPlist(pathFile({"0,1,2", "1"}), 29, 50);
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_THAT(lists[0], testing::ElementsAre(IsAt(0, 0), IsAt(30, 0), IsAt(60, 0), IsAt(90, 0), IsAt(90, 30),
                                               IsAt(90, 60), IsAt(90, 90)));
    EXPECT_THAT(lists[1], IsEmpty());

    // Two samples see only the first half of the length, and no spacing counts as 1.
    EXPECT_EQ(readBezierPonitsFromPlist(pathFile({"0,1"}), 0, -1)[0].size(), 45u + 1);
}

TEST_F(BezierPathsTest, ActionsTravelTheCurveAndMayCloseIt)
{
    const std::string file = pathFile({"0,1,2"});
    EXPECT_THAT(travel(readBezierActionPlist(file, 1, false)[0], 1.5f), IsAt(90, 45));
    // Each stretch takes 1 s, so this is halfway through the second. The numbers are those of a
    // cubic from (90, 0) to (0, 0) with controls (90, 170) and (-80, 0): x = (90 + 270 - 240) / 8
    // = 15, y = 510 / 8 = 63.75.
    EXPECT_THAT(travel(readBezierActionPlist(file, 1, true)[0], 1.5f), IsAt(15, 63.75));
    EXPECT_THAT(travel(readBezierActionPlist(file, 1, true)[0], 2), IsAt(0, 0));
}

TEST_F(BezierPathsTest, AMalformedFileGivesNoCurves)
{
    // There are three points, so index 3 does not exist, and one bad curve discards the good one
    // beside it.
    EXPECT_THAT(preReadBezierPlist(pathFile({"0,1", "1,3"})), IsEmpty());
    EXPECT_THAT(preReadBezierPlist(pathFile({"-1,0"})), IsEmpty());
    // Both points exist, but naming them in descending order is refused as well.
    EXPECT_THAT(readBezierActionPlist(pathFile({"1,0"}), 1, false), IsEmpty());
    EXPECT_THAT(preReadBezierPlist(writeText("bare.plist", Plist::print({{"curves", ValueVector{"0"}}}))), IsEmpty());
    EXPECT_THAT(preReadBezierPlist("absent.plist"), IsEmpty());
    EXPECT_EQ(logLines().size(), 5u);
}

} // namespace
} // namespace vellory
