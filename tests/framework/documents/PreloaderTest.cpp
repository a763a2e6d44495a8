/*
 * Runs preload jobs against small files written on the spot and checks what is cached, what is
 * reported and in which order. The fixture turns start and completion notifications into brackets
 * in one string, so a test can compare the whole course of its jobs at once. Worker threads do
 * part of the loading, while the results arrive as the main thread steps through frames, so a test
 * asks for its jobs first and then steps until the brackets balance. The last tests look at the
 * lists of pictures and skeletons directly, without running a job.
 */
#include "DocumentTest.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/TextureCache.h"
#include "framework/documents/RQLayerJsonPreload.h"

#include <chrono>

namespace vellory {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class Preloader : public DocumentTest {
protected:
    Preloader()
    {
        listen(RQLayerJsonPreload::kStartNotification, '(', '[');
        listen(RQLayerJsonPreload::kCompleteNotification, ')', ']');
    }

    static RQLayerJsonPreload& preloader() { return RQLayerJsonPreload::getInstance(); }
    static bool isCached(const std::string& picture) { return TextureCache::getInstance().find(picture); }

    static std::string sprite(const std::string& file)
    {
        return R"({"ctype": "SpriteObjectData", "FileData": {"Path": ")" + file + R"("}})";
    }

    // Holds when half of the events are completions: "[()" gives 2 against 3 and fails, "[()]"
    // gives 4 against 4. An empty record also passes, so jobs have to be asked for before this is
    // polled.
    bool allComplete() const
    {
        return 2 * std::ranges::count_if(events, [](char event) { return event == ')' || event == ']'; }) ==
               std::ssize(events);
    }

    /// Starts and completions; square for the jobs that have user data.
    std::string events;

private:
    // The handler copies the name and both characters because it runs long after this call has
    // returned; `this` gives it the string to append to.
    void listen(const char* name, char plain, char withData)
    {
        EventDispatcher::getInstance().addCustomListener(
            name, [=, this](const CustomEvent& event) { events += event.data ? withData : plain; });
    }
};

TEST_F(Preloader, LoadsPicturesSkeletonsAndNestedDocumentsBeforeItReports)
{
    writeSkeleton();
    writeDocument("inner.json", sprite(writePicture("inner.png", 4, 4)));
    writeDocument("outer.json", sprite(writePicture("outer.png", 4, 4)) + "," + nesting("inner.json") +
                                    R"(, {"ctype": "QVSpineObjectData", "JsonFile": {"Path": "rig/cat.json"}})");
    // Copying the events inside the callback freezes what had been sent by then. "[()" shows that
    // the inner job was complete and that the callback runs before the outer completion is sent.
    std::string reported;
    preloader().asyncPreload("outer.json", this, [&](const std::string& path, void* data) {
        reported = path + events;
        EXPECT_EQ(data, this);
        EXPECT_TRUE(isCached("outer.png"));
        EXPECT_NE(RQSkeletonDataCache::getInstance().getSkeletonData("rig/cat.json"), nullptr);
    });
    // The document names several files, but right after the request it counts as one task.
    EXPECT_EQ(preloader().getTaskCount(), 1);

    ASSERT_TRUE(stepUntil([this] { return allComplete(); }));
    EXPECT_EQ(reported, "outer.json[()");
    EXPECT_EQ(events, "[()]");
    EXPECT_TRUE(isCached("inner.png"));
    EXPECT_EQ(preloader().getTaskCount(), 0);
    // With no task left the preloader takes its "pump" off the scheduler, so an idle preloader
    // costs nothing per frame.
    EXPECT_FALSE(Scheduler::getInstance().isScheduled(&preloader(), "pump"));
}

// A scene that purges while it is being built, as putting on the figures' clothes does, must not lose what was loaded
// for it, or it reads those pictures again.
TEST_F(Preloader, ItsPicturesOutlastAPurgeUntilItLetsThemGo)
{
    preloader().asyncPreload(writeDocument("room.json", sprite(writePicture("room.png", 4, 4))));
    ASSERT_TRUE(stepUntil([this] { return allComplete(); }));
    // No node shows the picture, so the preloader's hold is all that carries it through this
    // purge. The same purge drops it once releasePictures() has ended that hold.
    director().purgeCachedData();
    EXPECT_TRUE(isCached("room.png"));

    preloader().releasePictures();
    director().purgeCachedData();
    EXPECT_FALSE(isCached("room.png"));
}

TEST_F(Preloader, APictureListLoadsThosePicturesThatExistAndReportsLikeADocument)
{
    // The start value tells a callback that reported an empty path, as a picture list does, from
    // one that was not called at all.
    std::string reported = "none";
    preloader().asyncPreloadPictures({writePicture("icon.png", 4, 4), "absent.png", writePicture("frame.png", 8, 8)},
                                     this, [&](const std::string& path, void*) {
                                         reported = path;
                                         EXPECT_TRUE(isCached("icon.png"));
                                         EXPECT_TRUE(isCached("frame.png"));
                                     });
    ASSERT_TRUE(stepUntil([this] { return allComplete(); }));
    // A single pair for three names: the whole list is one job, and its brackets are square
    // because `this` went along as user data.
    EXPECT_EQ(events, "[]");
    EXPECT_EQ(reported, "");
    EXPECT_THAT(logLines(), IsEmpty()) << "a missing picture is left out, not loaded";

    director().purgeCachedData();
    EXPECT_TRUE(isCached("icon.png")) << "held until the preloader lets its pictures go";
}

TEST_F(Preloader, JobsCompleteWhateverIsWrongWithTheirFiles)
{
    preloader().asyncPreload("absent.json");
    preloader().asyncPreload(writeText("torn.json", "{"));
    preloader().asyncPreload(writeDocument("bad.json", sprite(writeText("bad.png", "no picture"))));
    // The two documents name each other and egg.json also names itself, so a preloader that
    // followed a document each time it was named would not come to an end.
    writeDocument("hen.json", nesting("egg.json"));
    preloader().asyncPreload(writeDocument("egg.json", nesting("hen.json") + "," + nesting("egg.json")));
    std::string reported;
    RQSkeletonDataCache::getInstance().addSkeletonDataAsync(
        "no.json", "no.atlas", nullptr,
        [&reported](const std::string& json, const std::string& atlas, void*) { reported = json + atlas; });

    ASSERT_TRUE(stepUntil([this] { return allComplete(); }));
    // Six starts and six completions; four of the pairs belong to the four documents asked for
    // above.
    EXPECT_EQ(events.size(), 12u);
    EXPECT_EQ(reported, "no.jsonno.atlas");
}

TEST_F(Preloader, ManyJobsCompleteWhileTheMainThreadRunsFreely)
{
    writeSkeleton();
    // The same skeleton is asked for twenty times among twenty different pictures, so requests for
    // data that is already loading or loaded have to complete as well.
    for (int i = 0; i < 20; ++i) {
        preloader().asyncPreload(
            writeDocument(fmt::format("{}.json", i), sprite(writePicture(fmt::format("{}.png", i), 16, 16))));
        preloader().asyncPreloadSpine("rig/cat.json", "rig/cat.atlas");
    }
    // Frames run here without waiting for the workers. The deadline turns a job that hangs into a
    // failure instead of an endless loop.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!allComplete() && std::chrono::steady_clock::now() < deadline) {
        director().update(kFrame);
        // Clearing unused skeletons in each frame tries to pull the data away between its loading
        // and its completion; the jobs still have to report.
        RQSkeletonDataCache::getInstance().removeUnusedSkeletonData();
    }
    EXPECT_TRUE(allComplete());
    EXPECT_TRUE(isCached("19.png"));
}

// However fast its worker, a job goes on only in the frame after it was asked for, so that every run is alike.
TEST_F(Preloader, AJobFinishedWithinItsFrameWaitsForTheNext)
{
    preloader().asyncPreload(writeDocument("quick.json", ""));
    // The worker's part is done before the frame ends, which sets up the early finish. Updating
    // the scheduler alone does not begin a new frame, so the task must still be counted after it.
    preloader().waitUntilIdle();
    Scheduler::getInstance().update(kFrame);
    EXPECT_EQ(preloader().getTaskCount(), 1);

    step();
    EXPECT_EQ(preloader().getTaskCount(), 0);
    ASSERT_TRUE(stepUntil([this] { return allComplete(); }));
}

TEST_F(Preloader, CancelledJobsNeverReportAndLaterOnesDo)
{
    preloader().asyncPreload(writeDocument("a.json", sprite(writePicture("a.png", 4, 4))), this);
    preloader().asyncPreload("a.json", this);
    // One step gets both jobs under way, so that cancelAll() meets work in progress and not just
    // waiting requests.
    step();
    preloader().cancelAll();
    // Asked for without user data, so its round brackets stand apart from the square ones of the
    // cancelled jobs: "[[" stays open and "()" closes.
    preloader().asyncPreload("a.json");
    step(1);
    EXPECT_EQ(events, "[[()");
}

TEST_F(Preloader, APreloaderThatGoesJoinsItsWorkersAndReportsNothingMore)
{
    writeSkeleton();
    writeDocument("a.json", sprite(writePicture("a.png", 4, 4)));
    {
        RQLayerJsonPreload own;
        own.asyncPreload("a.json");
        own.waitUntilIdle();
        step(); // its picture is on its way
        // These jobs are still open when the block ends and `own` is destroyed. One document and
        // eight skeletons make nine starts; the step afterwards gives a stray completion the
        // chance to show up.
        for (int i = 0; i < 8; ++i)
            own.asyncPreloadSpine("rig/cat.json", "rig/cat.atlas");
    }
    step(1);
    EXPECT_EQ(events, "(((((((((");
}

TEST_F(Preloader, ListsOnlyThePicturesThatASecondGenerationDocumentShows)
{
    // guide.png exists like the others, so its absence from the list comes from the LayoutOnly
    // parent and not from a missing file. The font is listed by its page: digits.fnt stands for
    // digits.png.
    for (const char* file : {"down.png", "digits.png", "frame.png", "guide.png"})
        writePicture(file, 1, 1);
    const auto resources = PreloadJsonResourceInfo::ofDocument(writeDocument(
        "screen.json",
        sprite("absent.png") + R"(,
        {"ctype": "ButtonObjectData", "PressedFileData": {"Path": "down.png"}},
        {"ctype": "TextBMFontObjectData", "LabelBMFontFile_CNB": {"Path": "digits.fnt"}},
        {"ctype": "SpriteObjectData", "LayoutOnly": true, "Children": [)" +
            sprite("guide.png") + "]}",
        R"("Animation": {"Timelines": [{"Property": "FileData", "Frames": [{"TextureFile": {"Path": "frame.png"}}]}]})"));
    // The order is alphabetical and not that of the document, where down.png comes first.
    EXPECT_THAT(resources.pictures, ElementsAre("digits.png", "down.png", "frame.png"));
    EXPECT_THAT(resources.skeletons, IsEmpty());
}

TEST_F(Preloader, AFirstGenerationDocumentListsItsSheetsInPlaceOfItsPictures)
{
    writeSkeleton();
    writePicture("hat.png", 1, 1);
    writePicture("ui/sheet.png", 1, 1);
    // customProperty is a string that holds JSON of its own, hence the escaped quotes.
    const std::string tree = R"("widgetTree": {"children": [
        {"classname": "ImageView", "options": {"fileNameData": {"path": "hat.png"}}},
        {"classname": "QVSpineView", "options": {
            "customProperty": "{\"JsonFile\": \"rig/cat.json\", \"AtlasFile\": \"rig/cat.atlas\"}"}}]}})";

    const auto plain = PreloadJsonResourceInfo::ofDocument(writeText("ui/plain.json", "{" + tree));
    EXPECT_THAT(plain.pictures, ElementsAre("hat.png", "rig/cat.png"));
    EXPECT_THAT(plain.skeletons, ElementsAre(Pair("rig/cat.json", "rig/cat.atlas")));

    // With sheets, "hat.png" is no longer taken as a file and drops out. The sheet is looked up
    // beside the document, which gives "ui/sheet.png", while the skeleton's atlas page stays
    // listed.
    const auto packed = PreloadJsonResourceInfo::ofDocument(
        writeText("ui/packed.json", R"({"textures": ["sheet.plist"], "texturesPng": ["sheet.png"], )" + tree));
    EXPECT_THAT(packed.pictures, ElementsAre("rig/cat.png", "ui/sheet.png"));
}

TEST_F(Preloader, AnAtlasPageIsAWholeLineAfterAnEmptyOne)
{
    for (const char* file : {"rig/first.png", "rig/a.png", "rig/b.png", "rig/last.png"})
        writePicture(file, 1, 1);
    // Lines may end in \n or \r\n. first.png has no empty line before it, the first last.png
    // follows a.png, and the final one lacks its line end, so a.png and b.png remain. The pictures
    // all exist, so none is left out for being missing.
    writeText("rig/x.atlas", "first.png\n\na.png\nlast.png\n\r\nb.png\r\n\nlast.png");
    EXPECT_THAT(PreloadJsonResourceInfo::ofSkeleton("rig/x.json", "rig/x.atlas").pictures,
                ElementsAre("rig/a.png", "rig/b.png"));
}

} // namespace
} // namespace vellory
