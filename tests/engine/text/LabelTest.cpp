/*
 * Lays out text with system, TrueType and bitmap fonts and compares the reported sizes with the
 * ink found on the screen. The helper marks captures a frame and gives the box and the amount of
 * light in one colour channel. Most tests set up a label, measure it, change one property and
 * measure again. The font tests write their own font list, pictures and damaged files first.
 */
#include "engine/text/Label.h"

#include "engine/files/FileUtils.h"
#include "engine/files/Plist.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

namespace vellory {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kScript = "fonts/Monotype Corsiva.TTF";
constexpr const char* kRoundFile = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr const char* kSentence = "I would like something pretty to wear to the ball tonight";
constexpr Vec2 kMiddle{384, 680};

// White text can be measured in any channel. Red is the default, and coloured parts can be told
// apart by asking for their own channel.
class LabelTest : public EngineTest {
protected:
    struct Marks {
        Rect box;
        float amount = 0; ///< in whole pixels' worth
    };

    /// Where one colour channel of the screen is lit.
    static Marks marks(std::uint8_t Color4::*channel = &Color4::r)
    {
        const auto frame = director().captureFrame();
        Marks found;
        for (int y = 0; y < frame->getHeight(); ++y)
            for (int x = 0; x < frame->getWidth(); ++x) {
                const int level = frame->getPixel(x, y).*channel;
                // Faint edge pixels count towards the amount by their share of full light, but a
                // pixel enters the box only from level 100 on.
                found.amount += static_cast<float>(level) / 255;
                if (level < 100)
                    continue;
                // Image rows count from the top and the scene's y from the bottom, hence the
                // reversal.
                const Rect pixel(Vec2(x, frame->getHeight() - 1 - y), {1, 1});
                // A box without size means that nothing has been found yet. Uniting with it would
                // pull the origin into the result.
                found.box = found.box.size.isZero() ? pixel : found.box.united(pixel);
            }
        return found;
    }

    static Label* plain(const std::string& text, float size)
    {
        return show(Label::createWithSystemFont(text, "", size), kMiddle);
    }
};

TEST_F(LabelTest, SizeIsKnownAtOnceAndPixelsAreMadeOnlyToBeSeen)
{
    const std::size_t textureBytes = Texture::getTotalBytes();
    Label* label = plain("HHHH", 100);
    const Rect box = label->getBoundingBox();
    EXPECT_NEAR(box.size.height, 125, 1);
    // Far outside the window, which is 768 wide, so this draw has no reason to make a picture of
    // the text.
    label->setPositionX(2000);
    director().draw();
    label->setPosition(kMiddle);
    step();
    // Neither the draw off the screen nor a step without a draw has made a texture. The capture in
    // marks below is the first to need one.
    EXPECT_EQ(Texture::getTotalBytes(), textureBytes);

    const Rect ink = marks().box;
    EXPECT_NEAR(ink.minX(), box.minX(), 10);
    EXPECT_NEAR(ink.maxX(), box.maxX(), 10);
    EXPECT_NEAR(ink.minY(), box.minY() + 25, 2); // the baseline
    EXPECT_NEAR(ink.size.height, 70, 2);

    label->setString("");
    EXPECT_TRUE(label->getContentSize().isZero());
    EXPECT_EQ(marks().amount, 0);
}

TEST_F(LabelTest, TrueTypeWrapsAfterItsScaleAndASystemFontBeforeIt)
{
    Label* system = plain(kSentence, 60);
    // 600 is measured before the scale of 0.5, which makes 300 on the screen. The TrueType label
    // below gets its 300 directly, because its width applies after the scale.
    system->setDimensions(600);
    system->setScale(0.5f);
    const Marks expected = marks();
    ASSERT_EQ(system->getLineCount(), 4);
    // Hidden so that marks sees just the second label.
    system->setVisible(false);

    Label* trueType = show(Label::createWithTTF(kSentence, kRoundFile, 60), kMiddle);
    trueType->setDimensions(300);
    trueType->setScale(0.5f);
    EXPECT_EQ(trueType->getBoundingBox(), system->getBoundingBox());
    EXPECT_EQ(marks().box, expected.box);
    EXPECT_LE(expected.box.size.width, 300);

    trueType->setDimensions(0);
    trueType->setMaxLineWidth(300);
    EXPECT_EQ(trueType->getLineCount(), 4);
    // A maximum width limits the lines but does not fix the box, which closes around the text,
    // unlike with setDimensions.
    EXPECT_NEAR(trueType->getBoundingBox().size.width, expected.box.size.width, 4);
}

TEST_F(LabelTest, AlignsEachLineInItsBox)
{
    Label* label = plain("HHHHH\n\nH", 40);
    label->setDimensions(400, 400);
    const Rect box = label->getBoundingBox();
    for (const int side : {0, 1, 2}) {
        SCOPED_TRACE(side);
        // The same number picks both alignments: 0 is top left, 1 the middle and 2 bottom right.
        // The anchor below names the same spot, for example (0, 1) for 0.
        label->setAlignment(static_cast<TextHAlignment>(side), static_cast<TextVAlignment>(side));
        const Vec2 anchor(side / 2.0f, 1 - side / 2.0f);
        const Rect ink = marks().box;
        EXPECT_LT(glm::distance(ink.at(anchor), box.at(anchor)), 14);

        // The bar of the lone H on the last line.
        const float x = ink.minX() + 11 + (ink.size.width - 22) * anchor.x;
        // Capitals are 0.7 of the font size high, so at 40 the bar lies half of 28 above the
        // bottom. 11 is half the width allowed for the letter.
        EXPECT_THAT(pixelAt(x, ink.minY() + 14), IsColor(Paint::kWhite, 40));
    }
}

TEST_F(LabelTest, ChineseComesFromTheFallbackFaceAndWrapsBetweenCharacters)
{
    Label* label = show(Label::createWithTTF("一", kScript, 100), kMiddle);
    const Size stroke = marks().box.size; // a missing glyph would be a tall box, or nothing
    EXPECT_GT(stroke.width, 80);
    EXPECT_LT(stroke.height, 15);

    label->setString("我想要一条漂亮的裙子");
    label->setMaxLineWidth(450);
    // Ten characters of 100 units each: four fit into 450, which gives lines of 4, 4 and 2 and a
    // width of 400.
    EXPECT_EQ(label->getLineCount(), 3);
    EXPECT_NEAR(label->getContentSize().width, 400, 2);
}

TEST_F(LabelTest, FlourishesHangOutsideTheBoxUncut)
{
    Label* label = show(Label::createWithTTF("jf", kScript, 150), kMiddle);
    const Marks tight = marks();
    EXPECT_LT(tight.box.minX(), label->getBoundingBox().minX() - 5);

    // The spaces give the strokes room inside the box. If the bare text had been cut at its edges,
    // more ink would appear now.
    label->setString("   jf   ");
    EXPECT_NEAR(marks().amount, tight.amount, tight.amount * 0.01f);
}

TEST_F(LabelTest, StaysSmoothWhenSmallAndSharpWhenLarge)
{
    Label* label = plain("Hill", 160);
    const float amount = marks().amount;

    // Sampling a large picture sparsely would hit or miss the stems, depending on where they fall.
    label->setScale(0.05f);
    director().draw();
    for (const float shift : {0.0f, 0.25f, 0.5f, 0.75f}) {
        label->setPosition(kMiddle + shift);
        // Scaling by 0.05 both ways leaves 0.0025 of the ink, and shifts by parts of a pixel may
        // change that by 12 percent at most.
        EXPECT_NEAR(marks().amount, amount * 0.05f * 0.05f, amount * 0.05f * 0.05f * 0.12f) << shift;
    }

    label->setString("l");
    label->setSystemFontSize(16);
    director().draw();
    label->setScale(10);
    director().draw();
    const Rect stem = marks().box;
    // Full white and full black lie 2 pixels to either side of the edge. A picture made at size 16
    // and enlarged ten times would have a wider blur.
    EXPECT_THAT(pixelAt(stem.minX() + 2, stem.midY()), IsColor(Paint::kWhite));
    EXPECT_THAT(pixelAt(stem.minX() - 2, stem.midY()), IsColor(Paint::kBlack));
}

TEST_F(LabelTest, ShadowOutlineAndTextAreOneDrawCallInTheirOwnColours)
{
    Label* label = plain("l", 200);
    label->setTextColor(Paint::kRed);
    label->enableOutline(Paint::kGreen, 6);
    label->enableShadow(Paint::kBlue, {80, -10});
    // Text, outline and shadow are pure red, green and blue, so each channel shows one of them
    // alone.
    const Rect text = marks(&Color4::r).box, outline = marks(&Color4::g).box, shadow = marks(&Color4::b).box;

    EXPECT_LT(glm::distance(outline.center(), text.center()), 1.5f);
    // The outline adds 6 on the left and 6 on the right.
    EXPECT_NEAR(outline.size.width, text.size.width + 12, 2);
    EXPECT_EQ(shadow, Rect(outline.origin + Vec2(80, -10), outline.size));
    EXPECT_EQ(countDrawCalls(), 1);

    label->setOpacity(128);
    // No green shows through the half-faded red, so the parts fade together as one picture.
    EXPECT_THAT(pixelAt(text.center()), IsColor({128, 0, 0, 255}));
}

TEST_F(LabelTest, ARealFileWinsOverAStandInAndAStandInMayBeScaled)
{
    const Value halfSize = ValueMap{{"file", kRoundFile}, {"scale", 0.5}};
    // The list must be in place before the labels ask for fonts. It also names real.ttf at half
    // size, but a file of that name exists and is used at full size.
    writeText("fonts/fonts.plist", Plist::print({{"default", ValueMap{{"file", kRoundFile}}},
                                                 {"faces", ValueMap{{"Thin", halfSize}, {"real.ttf", halfSize}}}}));
    writeText("real.ttf", FileUtils::read(kRoundFile).value());

    const Size full = Label::createWithSystemFont("Hat", "no such font", 40)->getContentSize();
    EXPECT_EQ(Label::createWithSystemFont("Hat", "Thin", 40)->getContentSize(), full * 0.5f);
    EXPECT_EQ(Label::createWithTTF("Hat", "real.ttf", 40)->getContentSize(), full);
    EXPECT_THAT(logLines(), testing::IsEmpty());
}

TEST_F(LabelTest, BitmapFontPlacesAndKernsItsPieces)
{
    writePicture("fonts/digits.png", 20, 10, [](int x, int) { return x < 10 ? Paint::kRed : Paint::kGreen; });
    Label* label = show(Label::create());
    label->setAnchorPoint(Anchor::kBottomLeft);
    label->setString("1?2");
    ASSERT_TRUE(label->setBitmapFont(writeText("fonts/digits.fnt", R"(common lineHeight=30 base=20
page id=0 file="digits.png"
char id=49 x=0 y=0 width=10 height=10 xoffset=2 yoffset=5 xadvance=20
char id=50 x=10 y=0 width=10 height=10 xoffset=0 yoffset=15 xadvance=12
kerning first=49 second=50 amount=-3)")));

    // '?' has no entry and takes no room, and the kerning still joins its neighbours: 20 - 3 + 12
    // = 29.
    EXPECT_EQ(label->getContentSize(), (Size{29, 30}));
    // Offsets run down from the top of the line: 30 - 5 - 10 = 15 for the first piece and 30 - 15
    // - 10 = 5 for the second, which starts at 20 - 3 = 17.
    EXPECT_EQ(marks(&Color4::r).box, Rect(2, 15, 10, 10));
    EXPECT_EQ(marks(&Color4::g).box, Rect(17, 5, 10, 10));
}

TEST_F(LabelTest, ABadFontIsOneLogLineAndLeavesTheTextReadable)
{
    EXPECT_EQ(Label::createWithTTF("Hat", "absent.ttf", 20), nullptr);
    Label* label = plain("Hat", 20);
    EXPECT_FALSE(label->setTTFConfig({writeText("broken.ttf", "not a font"), 40}));
    EXPECT_FALSE(label->setBitmapFont(writeText("broken.fnt", "char id=")));

    EXPECT_THAT(logLines(), ElementsAre(HasSubstr("absent.ttf"), HasSubstr("broken.ttf"), HasSubstr("broken.fnt")));
    // The refused font still hands over its size, while the text goes on being drawn with a
    // working one.
    EXPECT_EQ(label->getFontSize(), 40);
    EXPECT_GT(marks().amount, 100);
}

} // namespace
} // namespace vellory
