/*
 * Covers how pictures get from files into textures: the cache and its purging, changed files, bad
 * input, saving, alpha conversion, background loading and partial updates. The cache is one shared
 * object, so textures that exist before a test are subtracted rather than assumed away. Background
 * requests are answered on the main thread while a frame is stepped, and GL objects dropped by a
 * worker are freed there too, so these tests have to step before they look.
 */
#include "engine/render/TextureCache.h"

#include "engine/files/FileUtils.h"
#include "engine/render/GL.h"
#include "engine/scene/Sprite.h"
#include "support/EngineTest.h"

#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

namespace vellory {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TextureCacheTest : public EngineTest {
protected:
    TextureCache& cache = TextureCache::getInstance();
};

TEST_F(TextureCacheTest, AnswersWithoutTheDiskUntilAPurgeDropsWhatNothingHolds)
{
    // Other textures may already exist, so only the growth from here on is compared.
    const std::size_t bytesBefore = Texture::getTotalBytes();
    const RefPtr<Texture> held = cache.load(writePicture("held.png", 4, 2));
    // A plain pointer does not hold the texture, so the purge may drop this one, while the RefPtr
    // above keeps the other.
    const Texture* idle = cache.load(writePicture("idle.png", 8, 8));
    EXPECT_EQ(cache.load(resourcePath() + "held.png"), held);
    // With the file gone, the next load can only be answered from memory, and the load after the
    // purge has to fail.
    std::filesystem::remove(resourcePath() + "idle.png");
    EXPECT_EQ(cache.load("idle.png"), idle);

    director().purgeCachedData();
    EXPECT_EQ(cache.find("held.png"), held);
    EXPECT_EQ(cache.load("idle.png"), nullptr);
    // Only the held picture is left: 4 by 2 pixels of 4 bytes, 32 in all.
    EXPECT_EQ(Texture::getTotalBytes() - bytesBefore, 4 * 2 * 4);
}

TEST_F(TextureCacheTest, WritingOrRenamingAFileMakesItsEntryStale)
{
    const std::string photo = writablePath() + "photo.png";
    const std::string other = writablePath() + "other.png";
    ASSERT_TRUE(makeRef<Image>(1, 1)->saveToFile(photo));
    const RefPtr<Texture> first = cache.load(photo);

    ASSERT_TRUE(makeRef<Image>(2, 2)->saveToFile(photo));
    // The path is the same but the file has changed, so the width of 2 shows that the old entry
    // was not used.
    EXPECT_EQ(cache.load(photo)->getWidth(), 2);

    ASSERT_TRUE(makeRef<Image>(3, 3)->saveToFile(other));
    ASSERT_TRUE(FileUtils::rename(other, photo));
    EXPECT_EQ(cache.load(photo)->getWidth(), 3);
    // A stale entry is replaced, not altered: whoever holds the old texture keeps its old size.
    EXPECT_EQ(first->getWidth(), 1);
}

TEST_F(TextureCacheTest, ABadPictureIsOneLogLineAndNull)
{
    const auto noise = [](int x, int y) { return Color4{std::uint8_t(x * y), std::uint8_t(x * 37), 9, 255}; };
    // Writes a good picture and then overwrites it with its first two thirds, so the header is
    // intact and the data ends early.
    const auto cutShort = [&](const std::string& name) {
        const std::string whole = *FileUtils::read(writePicture(name, 64, 64, noise));
        return writeText(name, whole.substr(0, whole.size() * 2 / 3));
    };
    std::string giant = *FileUtils::read(writePicture("giant.png", 1, 1));
    // A PNG stores its width in bytes 16 to 19 and its height in 20 to 23, highest byte first.
    // With 0x7F in the second byte, a size of 1 becomes 0x007F0001, over 8 million each way.
    giant[17] = giant[21] = 0x7F;

    std::size_t failures = 0;
    for (const std::string& name :
         {std::string("absent.png"), writeText("empty.png", ""), writeText("text.png", "hello"), cutShort("cut.png"),
          cutShort("cut.jpg"), writeText("giant.png", giant)}) {
        EXPECT_EQ(Sprite::create(name), nullptr) << name;
        // The counter rises with each name, so a bad picture that logs nothing or logs twice stops
        // the test at its own name.
        ASSERT_EQ(logLines().size(), ++failures) << name;
        EXPECT_THAT(logLines().back(), HasSubstr(name));
    }
    EXPECT_EQ(cache.load(""), nullptr);
    EXPECT_EQ(logLines().size(), failures);
}

TEST_F(TextureCacheTest, SavedPicturesLoadAsTheyWereWritten)
{
    constexpr Color4 kGlass{200, 100, 50, 128};
    const RefPtr<Image> image = Image::load(writePicture("glass.png", 16, 16, kGlass), AlphaMode::Straight);
    EXPECT_EQ(image->getPixel(3, 3), kGlass);
    EXPECT_EQ(Image::load("glass.png")->getPixel(3, 3), (Color4{100, 50, 25, 128}));
    for (const std::string& path : {writablePath() + "flat.png", writablePath() + "flat.JPG"}) {
        // Passing false drops the alpha but keeps the straight colour, so 200 stays 200 and is not
        // darkened to 100.
        ASSERT_TRUE(image->saveToFile(path, false));
        EXPECT_THAT(Image::load(path)->getPixel(3, 3), IsColor({200, 100, 50, 255}));
    }
    // FF D8 is how a JPEG begins: the format follows the file extension, also in capitals.
    EXPECT_TRUE(FileUtils::read(writablePath() + "flat.JPG")->starts_with("\xFF\xD8"));
    EXPECT_FALSE(image->saveToFile(writablePath() + "no/such/folder.png"));
}

TEST_F(TextureCacheTest, PremultiplyingRoundsEveryChannelAndAlphaToNearestAndBack)
{
    const auto byte = [](int value) { return static_cast<std::uint8_t>(value); };
    // The column is the channel value and the row the alpha, so one picture holds all 65536 pairs.
    const auto image = makeRef<Image>(256, 256, AlphaMode::Straight);
    for (int channel = 0; channel < 256; ++channel)
        for (int alpha = 0; alpha < 256; ++alpha)
            image->setPixel(channel, alpha, {byte(channel), byte(255 - channel), byte(channel / 2), byte(alpha)});
    image->convertTo(AlphaMode::Premultiplied);
    // Adding 127 before the division rounds to the nearest value. For 3 at alpha 128 it is 384 +
    // 127 = 511, and 511 / 255 gives 2, where cutting off would give 1.
    const auto times = [&](int channel, int alpha) { return byte((channel * alpha + 127) / 255); };
    for (int channel = 0; channel < 256; ++channel) {
        for (int alpha = 0; alpha < 256; ++alpha) {
            const Color4 expected{times(channel, alpha), times(255 - channel, alpha), times(channel / 2, alpha),
                                  byte(alpha)};
            ASSERT_EQ(image->getPixel(channel, alpha), expected) << channel << " at alpha " << alpha;
        }
    }
    image->convertTo(AlphaMode::Straight);
    EXPECT_EQ(image->getPixel(200, 255), (Color4{200, 55, 100, 255}));
    // At alpha 0 the colour is lost and cannot be restored, so the way back has to give zeros
    // without dividing by the alpha.
    EXPECT_EQ(image->getPixel(200, 0), (Color4{0, 0, 0, 0}));
}

TEST_F(TextureCacheTest, BackgroundLoadsAnswerOnceEachInOrderOnTheMainThread)
{
    std::vector<std::string> answers;
    const auto mainThread = std::this_thread::get_id();
    const auto ask = [&](const std::string& name) {
        const auto answer = [&](const std::string& text) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            answers.push_back(text);
        };
        // The callbacks run after ask() has returned, so they copy the local answer function. What
        // that refers to, the list and the thread id, lives as long as the test.
        cache.loadAsync(
            name, [=](Texture* texture) { answer(texture->getName()); }, [=] { answer("failed"); });
    };
    ask(writePicture("large.png", 600, 600));
    ask("absent.png");
    ask(writePicture("small.png", 1, 1));
    // The same picture is asked for a second time while its first load may still be running; both
    // requests must get an answer.
    ask("large.png");
    step();
    EXPECT_THAT(answers, testing::UnorderedElementsAre("large.png", "failed", "small.png", "large.png"));
    // The missing file was asked for before the small picture and is answered before it.
    EXPECT_LT(std::ranges::find(answers, "failed"), std::ranges::find(answers, "small.png"));
    EXPECT_FALSE(cache.hasPendingLoads());

    answers.clear();
    ask("small.png");
    ask(writePicture("late.png", 1, 1));
    // The first request has been answered from the cache by now. The second is still waiting, and
    // the shutdown must drop its callbacks.
    director().shutdown();
    step();
    EXPECT_THAT(answers, ElementsAre("small.png")) << "a cached picture answers at once, a cancelled one never";
}

TEST_F(TextureCacheTest, ABackgroundLoadReadsThePictureOnAWorker)
{
    std::mutex mutex;
    std::optional<std::thread::id> reader;
    // A missing file is logged by the thread that tries to read it, so the sink learns which one
    // that was. It may run on a worker, hence the lock here and again before the result is read.
    Log::setSink([&](Log::Priority, std::string_view, std::string_view) {
        const std::lock_guard lock(mutex);
        reader = std::this_thread::get_id();
    });
    bool failed = false;
    cache.loadAsync(
        "absent.png", [](Texture*) {}, [&] { failed = true; });
    step();
    const std::lock_guard lock(mutex);
    EXPECT_TRUE(failed);
    ASSERT_TRUE(reader.has_value());
    EXPECT_NE(*reader, std::this_thread::get_id());
}

TEST_F(TextureCacheTest, AWorkerMayLoadAndDropTextures)
{
    writePicture("red.png", 8, 8, Paint::kRed);
    RefPtr<Texture> texture;
    // The join has to come before the texture is used: it makes sure that the assignment is
    // finished.
    std::jthread([&] { texture = cache.load("red.png"); }).join();
    Sprite* sprite = show(Sprite::createWithTexture(texture), {4, 4});
    EXPECT_EQ(pixelAt(4, 4), Paint::kRed);

    // Only the number is kept, so GL can be asked about the texture after the object is gone.
    const unsigned name = texture->getGLName();
    sprite->removeFromParent();
    step();
    cache.removeAll();
    // The sprite and the cache have let go, so the worker drops the last reference. The GL texture
    // is still there afterwards and goes in the next step, on the main thread.
    std::jthread([&] { texture = nullptr; }).join();
    EXPECT_TRUE(glIsTexture(name));
    step();
    EXPECT_FALSE(glIsTexture(name));
}

TEST_F(TextureCacheTest, PartOfATextureCanBeReplacedBeforeAndAfterItIsFirstDrawn)
{
    Texture* texture = show(Sprite::create(writePicture("page.png", 40, 40, Paint::kClear)), {20, 20})->getTexture();
    EXPECT_TRUE(texture->update(0, 0, *Image::load(writePicture("red.png", 10, 10, Paint::kRed))));
    // Row 0 of a texture is its top, so an update at (0, 0) shows at the upper left, at a height
    // of 35 out of 40.
    EXPECT_EQ(pixelAt(5, 35), Paint::kRed);

    const RefPtr<Image> blue = Image::load(writePicture("blue.png", 10, 10, Paint::kBlue));
    EXPECT_TRUE(texture->update(30, 30, *blue));
    // 31 + 10 is one more than the width of 40, so the update is refused. The last check looks
    // where it would have shown.
    EXPECT_FALSE(texture->update(31, 0, *blue));
    EXPECT_EQ(pixelAt(35, 5), Paint::kBlue);
    EXPECT_EQ(pixelAt(35, 35), Paint::kBlack);
}

} // namespace
} // namespace vellory
