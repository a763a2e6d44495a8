/*
 * Loads a small glTF model into a sprite at a fixed spot and checks pixels, sizes and taps at
 * offsets from it. The expected values follow from the numbers in the model text and in
 * ModelBuffer, so a change to either moves them. Taps come back through the click callback, which
 * sets a flag that isHitAt reads and clears. The malformed models are edits of the same text, and
 * the last test covers DrawNode3D without a sprite.
 */
#include "framework/widgets/RQSprite3D.h"

#include "support/EngineTest.h"

namespace vellory {
namespace {

/// Two squares of 100 about the origin: "front" is red, and "back", 50 behind and 60 to the right, has a picture.
/// In the second that "rise" takes, the front goes up by 200. A white one, "flag", hangs half on the front and half on
/// a joint 400 to the left.
constexpr std::string_view kModel = R"({
  "asset": {"version": "2.0"},
  "nodes": [{"name": "front", "mesh": 0}, {"name": "back", "mesh": 1, "translation": [60, 0, -50]},
            {"name": "flag", "mesh": 2, "skin": 0}, {"name": "pole", "children": [4], "translation": [-400, 0, 0]}, {"name": "tip"}],
  "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 0}]},
             {"primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 1}]},
             {"primitives": [{"attributes": {"POSITION": 0, "JOINTS_0": 4, "WEIGHTS_0": 5}, "indices": 1}]}],
  "skins": [{"joints": [0, 4]}],
  "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1]}}, {"pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}}],
  "textures": [{"source": 0}],
  "images": [{"uri": "blue.png"}],
  "animations": [{"name": "rise", "samplers": [{"input": 2, "output": 3}],
                  "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}]}],
  "buffers": [{"uri": "model.bin", "byteLength": 172}],
  "bufferViews": [{"buffer": 0, "byteLength": 172}],
  "accessors": [{"bufferView": 0, "byteOffset": 0, "componentType": 5126, "count": 4, "type": "VEC3"},
                {"bufferView": 0, "byteOffset": 144, "componentType": 5123, "count": 6, "type": "SCALAR"},
                {"bufferView": 0, "byteOffset": 48, "componentType": 5126, "count": 2, "type": "SCALAR"},
                {"bufferView": 0, "byteOffset": 56, "componentType": 5126, "count": 2, "type": "VEC3"},
                {"bufferView": 0, "byteOffset": 156, "componentType": 5121, "count": 4, "type": "VEC4"},
                {"bufferView": 0, "byteOffset": 80, "componentType": 5126, "count": 4, "type": "VEC4"}]})";

// The members lie back to back at bytes 0, 48, 56, 80, 144 and 156, 172 in all, as the accessors
// of kModel say. Reordering or resizing one means changing those numbers too.
struct ModelBuffer {
    float points[12]{-50, -50, 0, 50, -50, 0, 50, 50, 0, -50, 50, 0};
    float times[2]{0, 1};
    float places[6]{0, 0, 0, 0, 200, 0};
    float weights[16]{0.5f, 0.5f, 0, 0, 0.5f, 0.5f, 0, 0, 0.5f, 0.5f, 0, 0, 0.5f, 0.5f, 0, 0};
    std::uint16_t triangles[6]{0, 1, 2, 0, 2, 3};
    std::uint8_t joints[16]{0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0};
};

class RQSprite3DTest : public EngineTest {
protected:
    static constexpr Vec2 kPlace{400, 600};

    RQSprite3DTest()
    {
        const ModelBuffer buffer;
        writeText("model.bin", {reinterpret_cast<const char*>(&buffer), sizeof buffer});
        writePicture("blue.png", 2, 2, Paint::kBlue);
        m_sprite = show(RQSprite3D::create(writeText("model.gltf", kModel)), kPlace);
        m_sprite->noClickMoveEffect();
        m_sprite->setOnClick([this] { m_clicked = true; });
    }

    static Color4 colorAt(float x, float y) { return pixelAt(kPlace + Vec2(x, y)); }
    // Reading the flag also clears it, so one tap's hit cannot count for the next.
    bool isHitAt(Vec2 point)
    {
        tap(point);
        return std::exchange(m_clicked, false);
    }

    RQSprite3D* m_sprite = nullptr;
    bool m_clicked = false;
};

TEST_F(RQSprite3DTest, NearMeshesHideFarOnesAndAGivenPictureReplacesTheModelsOwn)
{
    // The front covers x from -50 to 50 and the back from 10 to 110, so 30 lies on both and the
    // nearer wins.
    EXPECT_THAT(colorAt(30, 0), IsColor(Paint::kRed));
    EXPECT_THAT(colorAt(90, 0), IsColor(Paint::kBlue));
    // Joints at 0 and -400 with equal weights put the flag's centre at -200. The whole model then
    // runs from -250 to 110, which is the width of 360 below.
    EXPECT_THAT(colorAt(-200, 0), IsColor(Paint::kWhite));
    EXPECT_EQ(m_sprite->getContentSize(), Size(360, 100));

    m_sprite->removeFromParent();
    RQSprite3D* green = RQSprite3D::create("model.gltf", writePicture("green.png", 2, 2, Paint::kGreen));
    green->setOpacity(128);
    show(green->clone()->nodeInstance(), kPlace);
    EXPECT_THAT(colorAt(90, 0), IsColor({0, 128, 0, 255}));
}

TEST_F(RQSprite3DTest, AnAnimationMovesMeshesAndSkinsForItsPartAndCount)
{
    // The part starts at 0.5 and lasts 0.25. After 0.35 the second pass has reached 0.6, so the
    // front is up by 120 and its top is at 170.
    m_sprite->playAnimation("", "rise", 0.5f, 0.25f, 2, true);
    step(0.35f);
    EXPECT_NEAR(m_sprite->getTouchAABB().max.y, 170, 0.1f);
    step(1);
    EXPECT_EQ(m_sprite->getNumberOfRunningActions(), 0u);
    // The pose of 0.75 stays after the last pass: the front is up by 150 and covers 100 to 200,
    // the flag is up by half of that and covers 25 to 125.
    EXPECT_THAT(colorAt(0, 190), IsColor(Paint::kRed));
    EXPECT_THAT(colorAt(-200, 120), IsColor(Paint::kWhite));
    EXPECT_THAT(colorAt(-200, 20), IsColor(Paint::kBlack));

    // A count of 0 goes on repeating and a length of 0 takes the whole second, so 3.25 falls at
    // 0.25 and the top is at 50 + 50. The model has no "sink", and asking for it leaves the
    // running animation alone.
    m_sprite->playAnimation(0, 0, 0, true);
    m_sprite->playAnimation("", "sink", 0, 0, 1, false);
    step(3.25f);
    EXPECT_NEAR(m_sprite->getTouchAABB().max.y, 100, 0.1f);
}

TEST_F(RQSprite3DTest, TouchesHitTheTurnedBoxOfTheVisibleMeshesOrTheCustomOne)
{
    m_sprite->setRotation(45);
    // Turned back by 45 degrees this point is (-198, 0), on the flag's part of the box. The next
    // one becomes about (-85, -113), outside the box, though an upright rectangle around the
    // turned box would hold it.
    EXPECT_TRUE(isHitAt(kPlace + Vec2(-140, 140)));
    EXPECT_FALSE(isHitAt(kPlace + Vec2(-140, -20)));
    m_sprite->setMeshVisible("flag", false);
    EXPECT_FALSE(isHitAt(kPlace + Vec2(-140, 140)));

    m_sprite->setRotation(0);
    m_sprite->setCustomizeTouchAABB({{200, 200, -1}, {220, 220, 1}});
    EXPECT_TRUE(isHitAt(kPlace + Vec2(210, 210)));
    EXPECT_FALSE(isHitAt(kPlace));
    m_sprite->cancelCustomizeTouchAABB();
    EXPECT_TRUE(isHitAt(kPlace));
}

TEST_F(RQSprite3DTest, ThroughAPerspectiveCameraItIsTouchedWhereItIsSeen)
{
    constexpr unsigned kMask = 2;
    Camera* camera = Camera::createPerspective(90, kScreen.width / kScreen.height, 1, 2000);
    // A view of 90 degrees shows twice the distance, here half the screen's height. Aiming 50
    // below the sprite puts the front from 0 to 200 above the screen's centre.
    camera->lookAt({kPlace.x, kPlace.y - 50, kScreen.height / 4}, {kPlace.x, kPlace.y - 50, 0}); // twice as large
    camera->setCameraMask(kMask);
    m_sprite->setCameraMask(kMask);
    m_sprite->setCamera3d(show(camera));

    const Vec2 top = kScreen.center() + Vec2(0, 190);
    const Vec2 below = kScreen.center() - Vec2(0, 10);
    EXPECT_THAT(pixelAt(top), IsColor(Paint::kRed));
    EXPECT_TRUE(isHitAt(top));
    EXPECT_THAT(pixelAt(below), IsColor(Paint::kBlack));
    EXPECT_FALSE(isHitAt(below));

    // The camera now looks away from the sprite. Its line of sight meets the box only when drawn
    // backwards, which must not count as a hit.
    camera->lookAt({kPlace, 300}, {kPlace, 600});
    EXPECT_FALSE(isHitAt(kScreen.center()));
}

TEST_F(RQSprite3DTest, DebugDrawingOutlinesTheTouchBox)
{
    m_sprite->setCustomizeTouchAABB({{200.5f, 200.5f, -1}, {260.5f, 260.5f, 1}});
    m_sprite->setDebugDrawEnabled(true);
    step();
    for (const Vec2& onEdge : {Vec2(200.5f, 230), Vec2(260.5f, 230), Vec2(230, 200.5f), Vec2(230, 260.5f)})
        EXPECT_THAT(colorAt(onEdge.x, onEdge.y), IsColor(Paint::kGreen));
    EXPECT_THAT(colorAt(230.5f, 230.5f), IsColor(Paint::kBlack));

    m_sprite->setDebugDrawEnabled(false);
    EXPECT_THAT(colorAt(200.5f, 230), IsColor(Paint::kBlack));
}

TEST_F(RQSprite3DTest, AMalformedModelGivesNullAndOneLineThatNamesIt)
{
    // The faults are, in order: broken JSON, a mesh and a child out of range, a joint index
    // without a joint, weights that end at 184 of 172 bytes, too few points for the indices, a
    // count far beyond the buffer, four values for two times, a missing buffer, and a picture that
    // is none.
    const std::pair<std::string_view, std::string_view> faults[] = {
        {R"("asset")", R"("asset)"},
        {R"("mesh": 1)", R"("mesh": 9)"},
        {R"("children": [4])", R"("children": [40])"},
        {R"("joints": [0, 4])", R"("joints": [0])"},
        {R"("byteOffset": 80)", R"("byteOffset": 120)"},
        {R"("count": 4)", R"("count": 3)"},
        {R"("count": 4)", R"("count": 4000000000000)"},
        {R"("output": 3)", R"("output": 0)"},
        {"model.bin", "missing.bin"},
        {"blue.png", "model.bin"},
    };
    for (const auto& [sound, broken] : faults) {
        SCOPED_TRACE(broken);
        const std::size_t linesBefore = logLines().size();
        // This edits the first match. A text that kModel no longer contains makes replace throw,
        // so the table must follow changes to the model.
        writeText("bad.gltf", std::string(kModel).replace(kModel.find(sound), sound.size(), broken));

        EXPECT_EQ(RQSprite3D::create("bad.gltf"), nullptr);
        ASSERT_EQ(logLines().size(), linesBefore + 1);
        EXPECT_THAT(logLines().back(), testing::HasSubstr("bad.gltf"));
    }
}

TEST(DrawNode3D, GrowsToTwiceItsSizeOrByAsMuchAsIsAdded)
{
    // A line takes two points, so 257 lines need 514, just over the first 512, and the capacity
    // doubles. Adding 600 at once exceeds a doubling, which gives 512 + 600.
    const RefPtr<DrawNode3D> byLines = makeRef<DrawNode3D>();
    for (int line = 0; line < 257; ++line)
        byLines->drawLine({}, {}, {});
    EXPECT_EQ(byLines->getCapacity(), 1024u);

    const RefPtr<DrawNode3D> atOnce = makeRef<DrawNode3D>();
    atOnce->ensureCapacity(600);
    EXPECT_EQ(atOnce->getCapacity(), 1112u);
}

} // namespace
} // namespace vellory
