// Every kind of resource that the game loads, missing, cut short or malformed: one log line that names it, and nothing.
#include "engine/audio/Mp3.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Json.h"
#include "engine/files/Plist.h"
#include "engine/model/ModelData.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TileMap.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/Label.h"
#include "support/SilentMp3.h"
#include "support/SkeletonTest.h"

namespace vellory {
namespace {

using testing::HasSubstr;
using ResourceFaultsTest = SkeletonTest;

// The font has to be installed at this path: its bytes are dereferenced while the table of kinds
// is built, before the first check runs.
constexpr const char* kFontFile = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";

// Integer division rounds down, so 150 bytes of sound leave 75 and an odd length loses the middle
// byte too.
std::string firstHalfOf(std::string_view whole)
{
    return std::string(whole.substr(0, whole.size() / 2));
}

TEST_F(ResourceFaultsTest, AMissingCutOrMalformedResourceIsOneLineThatNamesItAndNothing)
{
    // One row of the table: the contents of a file that loads, contents that are complete but
    // wrong, and a loader that returns true on success. The cut file has no field, because the
    // loop derives it from whole.
    struct Kind {
        std::string extension;
        std::string whole;
        std::string malformed;
        std::function<bool(const std::string& file)> loads;
    };
    const std::string particles = Plist::print({{"textureFileName", "figure.png"}, {"maxParticles", 5}});
    // Two rows share .json and two share .plist, so the later row overwrites the files of the
    // earlier one and reads them with another loader. The .ttf row takes its bytes from the
    // installed font, the .png row from a picture written here.
    const Kind kinds[] = {
        {".png",
         *FileUtils::read(writePicture("whole.png", 64, 64,
                                       [](int x, int y) {
                                           // The products wrap to a byte: column 37 gives 259,
                                           // which is stored as 3.
                                           return Color4{std::uint8_t(x * 7), std::uint8_t(y * 5), 9, 255};
                                       })),
         "PNG", [](const std::string& file) { return Sprite::create(file) != nullptr; }},
        {".plist", Plist::print({{"key", "value"}}), "<plist><array/></plist>",
         [](const std::string& file) { return Plist::read(file).has_value(); }},
        {".json", R"({"a": [1, 2, 3]})", "{'a'}", [](const std::string& file) { return Json::read(file).has_value(); }},
        {".atlas", std::string(kAtlas), "\nfigure.png\nred\n  xy: two",
         [](const std::string& file) { return Atlas::load(file) != nullptr; }},
        {".json", std::string(kJson), "[1, 2]",
         [](const std::string& file) { return SkeletonData::load(file, *Atlas::load("figure.atlas")) != nullptr; }},
        {".ttf", *FileUtils::read(kFontFile), "not a font",
         [](const std::string& file) { return Label::createWithTTF("Hat", file, 20) != nullptr; }},
        {".fnt", "common lineHeight=30 base=20\npage id=0 file=\"figure.png\"\nchar id=49 x=0 y=0 width=10 height=10",
         "char id=", [](const std::string& file) { return BitmapFont::load(file) != nullptr; }},
        {".gltf", R"({"asset": {"version": "2.0"}, "nodes": [{"name": "empty"}]})", R"({"asset": 7})",
         [](const std::string& file) { return ModelData::load(file) != nullptr; }},
        {".mp3", silentMp3(0.5).substr(0, 150), "ID3 and nothing else",
         [](const std::string& file) { return Mp3::read(file).has_value(); }},
        {".plist", particles, Plist::print({{"maxParticles", -1}}),
         [](const std::string& file) { return ParticleSystem::create(file) != nullptr; }},
        {".tmx", R"(<map orientation="orthogonal" width="1" height="1" tilewidth="2" tileheight="2"></map>)", "<map/>",
         [](const std::string& file) { return TileMap::create(file) != nullptr; }},
    };
    for (const Kind& kind : kinds) {
        const std::string whole = writeText("whole" + kind.extension, kind.whole);
        // The whole file has to load first. Otherwise a loader that refuses everything, or a
        // mistake in the row, would pass the checks below.
        ASSERT_TRUE(kind.loads(whole)) << whole;
        // The first pair fixes the element type, a C string with a std::string, and the braced
        // second one converts to it. The names become "cut.png" and "bad.png" for the first row.
        for (const auto& [fault, bytes] : {std::pair{"cut", firstHalfOf(kind.whole)}, {"bad", kind.malformed}}) {
            // Counted anew for each fault, after the whole file has loaded, so that lines logged
            // earlier do not matter.
            const std::size_t linesBefore = logLines().size();
            const std::string file = writeText(fault + kind.extension, bytes);
            EXPECT_FALSE(kind.loads(file)) << file;
            // Stops the test on a wrong count, so back() is not called on a log that is still
            // empty.
            ASSERT_EQ(logLines().size(), linesBefore + 1) << file;
            EXPECT_THAT(logLines().back(), HasSubstr(file));
        }
        // No file of this name is written. As "absent.json" and "absent.plist" each come up twice,
        // a failure has to be logged again the second time.
        const std::size_t linesBefore = logLines().size();
        EXPECT_FALSE(kind.loads("absent" + kind.extension));
        ASSERT_EQ(logLines().size(), linesBefore + 1) << kind.extension;
        EXPECT_THAT(logLines().back(), HasSubstr("absent" + kind.extension));
    }
}

} // namespace
} // namespace vellory
