/*
 * Builds documents of the first generation, which keep their nodes in a widget tree, and checks
 * the nodes and animations that come out. The helpers write each document as text to the same path
 * and open it right away. Positions in such a document count from the anchor point of the parent,
 * so the numbers expected here carry the middle of the surrounding panel, (100, 50). Its
 * animations have names and say themselves whether they loop.
 */
#include "framework/documents/RQLayerJson1x.h"

#include "DocumentTest.h"
#include "engine/actions/Easing.h"
#include "engine/text/Label.h"
#include "framework/skeleton/RQSkeletonAnimation.h"
#include "framework/widgets/RQButton.h"
#include "framework/widgets/RQScrollLayer.h"

namespace vellory {
namespace {

class FirstGenerationDocument : public DocumentTest {
protected:
    // Doubled braces are literal ones for fmt. The options follow a comma and so must not be
    // empty; several children need commas between them.
    static std::string widget(const std::string& type, const std::string& options, const std::string& children = {})
    {
        return fmt::format(R"({{"classname": "{0}", "options": {{"classname": "{0}", {1}}}, "children": [{2}]}})", type,
                           options, children);
    }

    /// The children stand in a panel of 200 x 100 that is anchored at its middle.
    RQLayerJson1x& openTree(const std::string& children, const std::string& more = R"("animation": {})")
    {
        const std::string tree = widget("Panel", R"("width": 200, "height": 100)", children);
        return *show(RQLayerJson1x::create(writeText("ui/old.json", R"({"widgetTree": )" + tree + ", " + more + "}")));
    }

    // The hat goes from x = -100 at frame 0 to 0 at frame 10, as the last key has no position,
    // which is 0 to 100 once the panel's middle is added. The tween type stands on the key that
    // the move leads to. "nobody" names no widget, and its frame 90 must not lengthen the
    // animation.
    RQLayerJson1x& openSlide(int tweenType, const std::string& loop = "false")
    {
        return openTree(widget("ImageView", R"("name": "hat")"),
                        R"("animation": {"actionlist": [{"name": "slide", "loop": )" + loop + R"(, "actionnodelist": [
            {"name": "nobody", "actionframelist": [{"frameid": 90}]},
            {"name": "hat", "ActionTag": 4, "actionframelist": [{"positionx": -100},
                {"frameid": 10, "opacity": 55, "tweenType": )" +
                            std::to_string(tweenType) + "}]}]}]}");
    }
};

TEST_F(FirstGenerationDocument, BuildsEachTypeFromItsParentsAnchorPoint)
{
    writePicture("hat.png", 12, 6);
    writeSkeleton();
    RQLayerJson1x& document = openTree(
        widget("ImageView",
               R"("name": "hat", "x": 10.456, "ZOrder": 5, "colorG": 3, "fileNameData": {"path": "hat.png"})") +
            "," + widget("Slider", R"("name": "x")", widget("Panel", R"("name": "x")")) + "," +
            widget("Button", R"("name": "go", "normalData": {"path": "hat.png"}, "ignoreSize": false, "width": 70)") +
            "," + widget("Label", R"("name": "hi", "text": "Hi", "fontSize": 18.9, "hAlignment": 2)") + "," +
            widget("QVSpineView", R"("name": "x", "customProperty": "{\"JsonFile\": \"rig/cat.json\"}")") + "," +
            widget("QVSpineView", R"("name": "cat", "customProperty":
                "{\"JsonFile\": \"rig/cat.json\", \"AtlasFile\": \"rig/cat.atlas\", \"Animation\": \"purr\"}")") +
            "," +
            widget("ListView", R"("name": "list", "direction": 1, "width": 50, "height": 50)",
                   widget("Panel", R"("name": "row", "y": 60, "height": 20)")),
        R"("textures": ["a.plist", "b.plist"], "texturesPng": ["a.png"])");
    // The slider is missing along with its child, and so is the skeleton that names no atlas. The
    // unnamed panel at the root is not listed either.
    EXPECT_THAT(namesIn(document), testing::ElementsAre("hat", "go", "hi", "cat", "list", "row"));

    const RQSprite& hat = *document.getSubSprite("hat");
    // 10.456 + 100 and 0 + 50; the x value keeps its third decimal.
    EXPECT_EQ(hat.getSavedPosition(), Vec2(110.456f, 50));
    // The picture's own size shows that "hat.png" was read as a file, although the document lists
    // sheets: two of them, but only one page.
    EXPECT_EQ(hat.getContentSize(), (Size{12, 6}));
    EXPECT_EQ(hat.getLocalZOrder(), 5);
    EXPECT_EQ(hat.getColor().g, 3);
    EXPECT_EQ(document.getSubButton("go")->getContentSize().width, 70);
    // The font size loses its fraction and is not rounded up to 19.
    EXPECT_EQ(document.getSubLabel("hi")->getFontSize(), 18);
    EXPECT_EQ(document.getSubLabel("hi")->getHorizontalAlignment(), TextHAlignment::Right);
    EXPECT_EQ(document.getSubSkeleton("cat")->getPlayingAnimationName(), "purr");
    EXPECT_EQ(document.getSubScrollLayer("list")->getItemCount(), 1);
    // The row is moved to the top of the list. Its anchor is its middle, so with a height of 20 in
    // a list of 50 it stands at 50 - 10 = 40.
    EXPECT_EQ(document.getSubNode("row")->getPosition().y, 40);
}

TEST_F(FirstGenerationDocument, WithSheetsPicturesAreFrameNames)
{
    writePicture("ui/sheet.png", 32, 32);
    writeText("ui/sheet.plist", R"(<plist><dict><key>frames</key><dict><key>hat</key><dict>
        <key>frame</key><string>{{2,2},{9,7}}</string></dict></dict></dict></plist>)");
    RQLayerJson1x& document = openTree(widget("ImageView", R"("name": "hat", "fileNameData": {"path": "hat"})"),
                                       R"("textures": ["sheet.plist"], "texturesPng": ["sheet.png"])");
    // No file is called "hat", so the rectangle can only come from the frame of that name in the
    // sheet, which is found beside the document.
    EXPECT_EQ(document.getSubSprite("hat")->getTextureRect(), Rect(2, 2, 9, 7));
}

TEST_F(FirstGenerationDocument, OnlyTheDocumentSaysWhetherAnAnimationLoops)
{
    // Both documents are written to one path, but the first has been read before the second
    // replaces its file.
    RQLayerJson1x& once = openSlide(0);
    RQLayerJson1x& endless = openSlide(0, "true");
    EXPECT_EQ(once.getAnimationDuration("slide"), 1);
    // Without a name there is no single duration to give, so the answer is 0 even though "slide"
    // lasts a second.
    EXPECT_EQ(once.getAnimationDuration(), 0);

    // The flags ask for a loop, but the document says false, so the animation is over after one
    // second and the hat rests on its last key.
    once.playAnimation("slide", true, true);
    endless.playAllAnimation();
    step(1.25f);
    EXPECT_FALSE(once.isAnimationPlaying("slide"));
    EXPECT_EQ(once.getSubNode("hat")->getPosition(), Vec2(100, 50));
    EXPECT_EQ(once.getSubNode("hat")->getOpacity(), 55);
    // 1.25 s is a quarter into the second pass, a quarter of the way from 0 to 100.
    EXPECT_NEAR(endless.getSubNode("hat")->getPosition().x, 25, 0.01);

    EXPECT_TRUE(endless.isAnimationPlaying("slide"));
    endless.stopAnimation("slide");
    EXPECT_FALSE(endless.isAnimationPlaying("slide"));
}

TEST_F(FirstGenerationDocument, TweenTypesHaveTheirOwnNumbers)
{
    // 28 stands for an unknown number, which falls back to an even move.
    for (const auto& [tweenType, easing] : {std::pair{1, Easing::SineIn},
                                            {22, Easing::ElasticIn},
                                            {23, Easing::BackOut},
                                            {27, Easing::BounceInOut},
                                            {28, Easing::Linear}}) {
        SCOPED_TRACE(tweenType);
        RQLayerJson1x& document = openSlide(tweenType);
        document.playAnimation("slide");
        // 0.7 and not half time, where an in-out easing would give the same value as an even move
        // and hide a wrong choice.
        step(0.7f);
        EXPECT_NEAR(document.getSubNode("hat")->getPosition().x, 100 * eased(easing, 0.7f), 0.01);
    }
}

} // namespace
} // namespace vellory
