/*
 * Opens second-generation documents and checks the nodes they give, the registry that finds nodes
 * by name or index, and the treatment of broken or odd input. RQLayerJson::create() reads a
 * document and picks the generation, building nodes from the content's children in document order,
 * parents before their children. Named nodes enter the registry as they are built, and the typed
 * getters return null when the entry is of another kind. Layout and touch are checked by drawn
 * pixels and taps where the properties alone would not prove them.
 */
#include "DocumentTest.h"
#include "engine/text/Label.h"
#include "framework/documents/RQLayerJson1x.h"
#include "framework/skeleton/RQSkeletonAnimation.h"
#include "framework/widgets/RQButton.h"
#include "framework/widgets/RQScrollLayer.h"

namespace vellory {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

using DocumentRegistry = DocumentTest;
using DocumentReader = DocumentTest;

TEST_F(DocumentRegistry, ListsParentsFirstAndANameMeansItsFirstEntry)
{
    RQLayerJson& document = open(R"(
        {"ctype": "PanelObjectData", "Name": "box", "Children": [{"ctype": "ButtonObjectData", "Name": "twin"}]},
        {"ctype": "SpriteObjectData", "Name": "twin"})");
    // The button is a child of the box and so comes before the sprite, which makes it the node
    // that "twin" means.
    EXPECT_THAT(namesIn(document), ElementsAre("box", "twin", "twin"));
    EXPECT_NE(document.getSubButton("twin"), nullptr);
    // The first entry decides, and it is a button; the lookup does not go on in search of a layer.
    EXPECT_EQ(document.getSubLayer("twin"), nullptr);

    // Takes the button out of the box and out of the registry, after which "twin" means the
    // sprite. Two entries are left, so 2 is the first index past the end.
    document.removeSubNode("twin");
    EXPECT_TRUE(document.getSubNode("box")->getChildren().empty());
    EXPECT_NE(document.getSubSprite("twin"), nullptr);
    EXPECT_EQ(document.getSubButton("twin"), nullptr);

    for (const int index : {-1, 2}) {
        EXPECT_EQ(document.getSubNodeByIndex(index), nullptr);
        EXPECT_EQ(document.getSubKeyByIndex(index), std::nullopt);
    }
}

TEST_F(DocumentRegistry, ADestroyedNodeReadsAsNull)
{
    RQLayerJson& document = open(R"({"ctype": "SpriteObjectData", "Name": "gone"})");
    document.getSubNode("gone")->removeFromParent();
    // The registry must not keep a dangling pointer to the destroyed node. Setting a click handler
    // on it does nothing but return null.
    step();
    EXPECT_EQ(document.getSubNode("gone"), nullptr);
    EXPECT_EQ(document.setSubNodeOnClick("gone", [] {}), nullptr);
}

TEST_F(DocumentRegistry, AReplacementTakesTheOldNodesPlace)
{
    RQLayerJson& document = open(R"(
        {"ctype": "SpriteObjectData", "Name": "bar", "Tag": 7, "Position": {"X": 5, "Y": 6}, "Alpha": 90},
        {"ctype": "SpriteObjectData", "Name": "frame"})");
    Node* bar = Node::create();
    document.replaceSubNode("bar", bar, true);

    // The new node stands before "frame", where the old one stood, and is not appended. It also
    // keeps index 0, so code that goes by drawing order or by index does not notice the change.
    EXPECT_THAT(document.getChildren(), ElementsAre(bar, document.getSubNode("frame")));
    EXPECT_EQ(document.getSubNodeByIndex(0), bar);
    EXPECT_EQ(bar->getName(), "bar");
    EXPECT_EQ(bar->getTag(), 7);
    EXPECT_EQ(bar->getPosition(), Vec2(5, 6));
    EXPECT_EQ(bar->getOpacity(), 90);
}

TEST_F(DocumentReader, AMissingOrMalformedFileGivesNullAndOneLogLine)
{
    EXPECT_EQ(RQLayerJson::create("absent.json"), nullptr);
    EXPECT_EQ(RQLayerJson::create(writeText("torn.json", R"({"Content": {)")), nullptr);
    // One line for each failure, naming the file, and no others.
    EXPECT_THAT(logLines(), ElementsAre(HasSubstr("absent.json"), HasSubstr("torn.json")));
}

TEST_F(DocumentReader, AWidgetTreeOfAnyValueMeansTheFirstGeneration)
{
    // The presence of the key decides, even with null as its value and with "Content" beside it.
    EXPECT_NE(dynamic_cast<RQLayerJson1x*>(
                  RQLayerJson::create(writeText("old.json", R"({"Content": {}, "widgetTree": null})"))),
              nullptr);
}

TEST_F(DocumentReader, CommonKeysAreCutAndDefaulted)
{
    RQLayerJson& document = open(R"(
        {"ctype": "SpriteObjectData", "Name": "a", "position": {"X": 10.456, "Y": -3.999}, "Scale": {"ScaleX": 1.05},
         "RotationSkewX": 30, "RotationSkewY": 30.2, "CColor": {"R": 10}, "VisibleForFrame": 1, "UserData": "hat"},
        {"ctype": "SpriteObjectData", "Name": "b", "Rotation": 45},
        {"ctype": "SpriteObjectData", "Name": "c", "RotationSkewX": 30, "RotationSkewY": 30.25})");
    const RQSprite& a = *document.getSubSprite("a");
    // Positions are cut towards zero after two decimals, not rounded: 10.456 gives 10.45 and
    // -3.999 gives -3.99. "position" is also accepted in lower case.
    EXPECT_EQ(a.getPosition(), Vec2(10.45f, -3.99f));
    EXPECT_EQ(a.getSavedPosition(), a.getPosition());
    EXPECT_EQ(a.getScaleXY(), Vec2(1.05f, 1));
    // Skews of 30 and 30.2 are close enough to count as one plain rotation and become equal; a
    // difference of 0.25, as in "c", is kept.
    EXPECT_EQ(a.getRotationSkew(), Vec2(30, 30));
    EXPECT_EQ(a.getColor(), (Color3{10, 255, 255}));
    // The number 1 is not the value true, so the node is hidden.
    EXPECT_FALSE(a.isVisible());
    EXPECT_EQ(a.getUserString(), "hat");
    // "Rotation" is not read; a node turns through its two skew values.
    EXPECT_EQ(document.getSubNode("b")->getRotation(), 0);
    EXPECT_EQ(document.getSubNode("c")->getRotationSkew(), Vec2(30, 30.25f));
}

TEST_F(DocumentReader, NodesThatCannotBeBuiltGoWithTheirChildrenAndTakeNoZOrder)
{
    RQLayerJson& document = open(R"(
        {"ctype": "SpriteObjectData", "Name": "first", "FileData": {"Path": "absent.png"}},
        {"ctype": "spriteObjectData", "Name": "x", "Children": [{"ctype": "SpriteObjectData", "Name": "x"}]},
        {"ctype": "SpriteObjectData", "Name": "x", "EditorOnly": true},
        {"ctype": "ParticleObjectData", "Name": "x", "FileData": {"Path": "absent.plist"}},
        {"ctype": "GameMapObjectData", "Name": "x"},
        {"ctype": "QVSpineObjectData", "Name": "x", "JsonFile": {"Path": "absent.json"}},
        42,
        {"ctype": "ButtonObjectData", "Name": "spot", "LayoutOnly": true,
         "Children": [{"ctype": "SpriteObjectData", "Name": "kept"}]})");
    // A missing picture does not stop a sprite, so "first" stays. An unknown type, which includes
    // a wrong capital, takes its child along. A LayoutOnly node is built and keeps its children.
    EXPECT_THAT(namesIn(document), ElementsAre("first", "spot", "kept"));
    // Z orders go up in tens. "spot" is the second node built, so 20 shows that the six skipped
    // entries before it used up none.
    EXPECT_EQ(document.getSubNode("spot")->getLocalZOrder(), 20);
    // A LayoutOnly button is built as a plain node and not as a button.
    EXPECT_EQ(document.getSubBase("spot"), nullptr);
}

TEST_F(DocumentReader, APanelHasItsBackdropClipsAndMaySwallowTouches)
{
    writePicture("green.png", 400, 20, Paint::kGreen);
    RQLayerJson& document = open(R"(
        {"ctype": "ButtonObjectData", "Name": "below", "NormalFileData": {"Path": "green.png"},
         "Position": {"X": 100, "Y": 220}},
        {"ctype": "PanelObjectData", "Size": {"X": 100, "Y": 100}, "Position": {"X": 200, "Y": 200},
         "AnchorPoint": {"ScaleX": 0.5, "ScaleY": 0.5}, "ClipAble": true, "CallBackName": "",
         "ComboBoxIndex": 1, "SingleColor": {"G": 0, "B": 0},
         "Children": [{"ctype": "SpriteObjectData", "FileData": {"Path": "green.png"}}]})");
    // The panel covers 150 to 250 both ways, as it is anchored at its middle. Red is missing from
    // SingleColor and defaults to 255, so the backdrop is red.
    EXPECT_THAT(pixelAt(155, 245), IsColor(Paint::kRed));
    EXPECT_THAT(pixelAt(245, 160), IsColor(Paint::kGreen));
    // The child picture is 400 wide and would reach far past this point, but ClipAble cuts it off
    // at x = 250.
    EXPECT_THAT(pixelAt(255, 160), IsColor(Paint::kBlack));

    int clicks = 0;
    document.setSubNodeOnClick("below", [&clicks] { ++clicks; });
    // The button runs beneath the panel here, and the panel keeps the tap. At x = 300 the same
    // button lies free of the panel and gets its click.
    tap({200, 230});
    EXPECT_EQ(clicks, 0);
    tap({300, 230});
    EXPECT_EQ(clicks, 1);
}

TEST_F(DocumentReader, AButtonHasItsSizeFlipAndPressedPicture)
{
    writePicture("up.png", 20, 20, [](int x, int) { return x < 10 ? Paint::kRed : Paint::kGreen; });
    writePicture("down.png", 20, 20, Paint::kBlue);
    RQLayerJson& document = open(R"(
        {"ctype": "ButtonObjectData", "Name": "go", "Size": {"X": 100, "Y": 40}, "FlipX": true,
         "NormalFileData": {"Path": "up.png"}, "PressedFileData": {"Path": "down.png"}},
        {"ctype": "ButtonObjectData", "Name": "off", "DisplayState": false, "ButtonText": "No"})");
    // The 20 x 20 picture is stretched to 100 x 40. Without the flip, x = 90 would fall in its
    // green half.
    EXPECT_THAT(pixelAt(90, 20), IsColor(Paint::kRed));
    EXPECT_FALSE(document.getSubButton("off")->isEnabled());
    EXPECT_EQ(document.getSubButton("off")->getTitleControl()->getString(), "No");

    document.getSubButton("go")->setIsSelected(true);
    EXPECT_THAT(pixelAt(90, 20), IsColor(Paint::kBlue));
}

TEST_F(DocumentReader, ATextsColourGoesToItsLettersAndASkeletonStartsPlaying)
{
    writeSkeleton();
    RQLayerJson& document = open(R"(
        {"ctype": "TextObjectData", "Name": "hello", "LabelText": "Hi", "FontSize": 30, "CColor": {"R": 1},
         "IsCustomSize": true, "Size": {"X": 200, "Y": 50}, "HorizontalAlignmentType": "HT_Left"},
        {"ctype": "QVSpineObjectData", "Name": "cat", "JsonFile": {"Path": "rig/cat.json"}, "Animation": "purr"})");
    const Label& label = *document.getSubLabel("hello");
    // The colour goes to the letters while the node stays white; set on both, it would tint the
    // letters twice.
    EXPECT_EQ(label.getTextColor(), (Color4{1, 255, 255, 255}));
    EXPECT_EQ(label.getColor(), kWhite);
    EXPECT_EQ(label.getSystemFontSize(), 30);
    EXPECT_EQ(label.getDimensions(), (Size{200, 50}));
    EXPECT_EQ(label.getHorizontalAlignment(), TextHAlignment::Right);

    // "purr" lasts one second, so this looks at the skeleton after a full pass.
    step(1.5f);
    EXPECT_EQ(document.getSubSkeleton("cat")->getPlayingAnimationName(), "purr");

    // A skeleton on data that is stored already shares it, and knows its files.
    const RQSkeletonAnimation& again =
        *open(R"({"ctype": "QVSpineObjectData", "Name": "cat", "JsonFile": {"Path": "rig/cat.json"}})")
             .getSubSkeleton("cat");
    // Compares addresses: both skeletons must use one stored object and not equal copies.
    EXPECT_EQ(&again.getSkeletonData(), &document.getSubSkeleton("cat")->getSkeletonData());
    EXPECT_EQ(again.getSkeletonDataFile(), "rig/cat.json");
    // The document names no atlas; the path follows from that of the JSON file.
    EXPECT_EQ(again.getAtlasFile(), "rig/cat.atlas");
}

TEST_F(DocumentReader, ListsTakeTheirChildrenAndAVerticalOneIsAlignedToItsTop)
{
    // Ends with the brace that closes the object, so it has to follow an opened one.
    const std::string body = R"("Size": {"X": 100, "Y": 100}, "Children": [
        {"ctype": "PanelObjectData", "Size": {"X": 50, "Y": 50}, "Position": {"Y": 90}},
        {"ctype": "PanelObjectData", "Size": {"X": 50, "Y": 50}, "Position": {"X": 50, "Y": 40}}]})";
    RQLayerJson& document = open(R"({"ctype": "ListViewObjectData", "Name": "column", "DirectionType": "Vertical", )" +
                                 body + R"(, {"ctype": "PageViewObjectData", "Name": "pages", )" + body);
    const RQScrollLayer& column = *document.getSubScrollLayer("column");
    EXPECT_EQ(column.getItemCount(), 2);
    // The upper child reaches 90 + 50 = 140 in a list 100 high, so both children move down by 40
    // and keep their distance.
    EXPECT_EQ(column.getChildren()[0]->getPosition().y, 50);
    EXPECT_EQ(column.getChildren()[1]->getPosition().y, 0);
    EXPECT_FALSE(column.isPageMode());

    const RQScrollLayer& pages = *document.getSubScrollLayer("pages");
    EXPECT_TRUE(pages.isHScrollbox());
    EXPECT_TRUE(pages.isPageMode());
    // A page view is horizontal, and its children stay at the heights given.
    EXPECT_EQ(pages.getChildren()[0]->getPosition().y, 90);
}

TEST_F(DocumentReader, NestedDocumentsKeepTheirOwnNamesAndACircleIsCut)
{
    writeDocument("inner.json", R"({"ctype": "SpriteObjectData", "Name": "deep"}, )" + nesting("screen.json"));
    RQLayerJson& document = open(nesting("inner.json") + ", " + nesting("inner.json"));
    // The inner names do not enter the outer registry. One document used twice side by side is no
    // circle and is built both times.
    EXPECT_THAT(namesIn(document), ElementsAre("nested", "nested"));
    for (Node* child : document.getChildren()) {
        const auto& inner = dynamic_cast<RQLayerJson&>(*child);
        EXPECT_THAT(namesIn(inner), ElementsAre("deep", "nested"));
        // screen.json is still being built when inner.json asks for it, so that node is kept, with
        // its name, but left empty.
        EXPECT_EQ(inner.getSubLayerJson("nested")->getSubNodeCount(), 0);
    }
    EXPECT_THAT(logLines(), Contains(HasSubstr("screen.json is nested in itself")));
}

} // namespace
} // namespace vellory
