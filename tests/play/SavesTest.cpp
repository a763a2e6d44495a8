// Whatever happens to the process or the disk, a save is the old one or the new one.
#include "content/profile/UserInfo.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Plist.h"
#include "engine/files/Settings.h"
#include "engine/render/Image.h"
#include "play/support/DressingPlayer.h"
#include "play/support/Monkey.h"
#include "play/support/PlayTest.h"
#include "play/support/ShopPlayer.h"
#include "shop/model/DressState.h"
#include "shop/model/Model.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>

namespace vellory {
namespace {

// Every file carries the round in two places, so that a mixture of two saves shows.
void saveRound(const std::string& folder, int round)
{
    UserInfo& profile = *UserInfo::getInstance();
    // Both numbers go into the same file, where expectWhole reads them back as star_number and
    // keep_shop_days.
    profile.stars = profile.keepShopDays = round;
    profile.saveData();
    // Only save() may write the file. If set() wrote it as well, a kill between these two calls
    // would leave "first" a round ahead of "last".
    Settings::getInstance().set("first", round);
    Settings::getInstance().save("last", round);
    dress::write(folder + "master_dress.plist", {{"hair", round}, {"shoe", round}});
    // The picture's side is the round, from 1 to 20 pixels, so successive saves differ in content.
    makeRef<Image>(round, round)->saveToFile(folder + "new_guest.png");
}

// The body of the forked child. It never returns, so the child cannot run on into the parent's
// part of the test; only the kill ends it.
[[noreturn]] void saveUntilKilled(const std::string& folder, int ready)
{
    FileUtils::setWritablePath(folder);
    // One full round comes before the signal, so that every file exists however early the kill
    // falls.
    saveRound(folder, 1);
    // Closing the last write end is the signal itself: the parent's read then meets the end of the
    // pipe.
    close(ready);
    // The rounds run from 1 to 20 and start over: round 19 saves 20, and round 20 saves 1 again.
    // Zero is never saved, which lets expectWhole demand at least 1.
    for (int round = 0;; ++round)
        saveRound(folder, 1 + round % 20);
}

// Two marks that are both missing could also be equal, so the lower bound is checked besides the
// equality. The assertion leaves this function before an empty result is read.
void expectWhole(const std::string& path, const char* first, const char* last)
{
    const std::optional<ValueMap> saved = Plist::read(path);
    ASSERT_TRUE(saved) << path;
    EXPECT_GE(valueAt(*saved, first).asInt(), 1) << path;
    EXPECT_EQ(valueAt(*saved, first), valueAt(*saved, last)) << path;
}

TEST(Saves, SurviveAKillAtAnyMoment)
{
    const char* asked = std::getenv("VELLORY_KILLS");
    const int kills = asked ? std::atoi(asked) : 1000;
    // One folder serves all the kills, so each saver starts on what the last kill left behind.
    const TempFolder folder;
    // Without a seed of its own the generator gives the same delays in each run; where in a save
    // the kill lands still depends on the scheduler.
    std::minstd_rand random;

    for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0)
            saveUntilKilled(folder.path(), ready[1]);
        // The parent must let go of its own write end, or the read below would never meet the end
        // of the pipe.
        close(ready[1]);
        char nothing;
        // Waits for the first round. Nothing is ever written to the pipe, so 0 is the one right
        // answer.
        ASSERT_EQ(read(ready[0], &nothing, 1), 0);
        close(ready[0]);
        // Up to 19999 microseconds, which spreads the kills over different points of the saving
        // loop.
        usleep(random() % 20000);
        ::kill(saver, SIGKILL);
        int status = 0;
        waitpid(saver, &status, 0);
        // Makes sure that the saver died of this kill and had not crashed or left before it.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        expectWhole(folder.path() + "master_data.plist", "star_number", "keep_shop_days");
        expectWhole(folder.path() + "settings.plist", "first", "last");
        expectWhole(folder.path() + "master_dress.plist", "hair", "shoe");
        EXPECT_TRUE(Image::load(folder.path() + "new_guest.png"));
        EXPECT_FALSE(FileUtils::fileExists(folder.path() + "master_data.plist.damaged"));
    }
}

using Files = std::map<std::string, std::string>;

/// Every file under the folder, by its path inside it.
Files filesIn(const std::string& folder)
{
    // Paths inside the folder serve as keys, so a listing taken before the mount can be compared
    // with one taken after it.
    Files files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[std::filesystem::relative(entry.path(), folder)] = *FileUtils::read(entry.path());
    return files;
}

std::vector<std::string> namesOf(const Files& files)
{
    // The map is sorted by name, so two lists can be compared whatever order the directory was
    // read in.
    std::vector<std::string> names;
    for (const auto& [name, contents] : files)
        names.push_back(name);
    return names;
}

/// Lays a file system that takes no more writes over a folder, with the folder's files on it, for this process and
/// the games it launches. The disk is either mounted read-only or full to the last byte.
class CrampedFolder {
public:
    enum Kind { kReadOnly, kFull };
    // The test takes this name out of its listing afterwards, since the file belongs to the full
    // disk and not to the game.
    static constexpr const char* kFiller = "filler";

    // The path must end with a slash, because file names are joined straight onto it. If mounting
    // fails the object still exists, and isMounted() tells the caller.
    CrampedFolder(std::string path, Kind kind) : m_path(std::move(path))
    {
        // Done once for the process: it gets a mount namespace of its own, and the mounts are made
        // private so that none of them spreads to the rest of the system.
        static const bool ownMounts =
            unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        if (!ownMounts)
            return;
        // Linux does not apply the read-only flag while it makes a bind mount, so the folder is
        // first bound onto itself and then remounted.
        if (kind == kReadOnly) {
            m_mounted = mount(m_path.c_str(), m_path.c_str(), nullptr, MS_BIND, nullptr) == 0;
            m_mounted =
                m_mounted && mount(nullptr, m_path.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
            return;
        }
        // Read before the mount, which hides the folder's own files.
        const Files files = filesIn(m_path);
        std::size_t bytes = 0;
        for (const auto& [name, contents] : files)
            bytes += contents.size();
        // Room for the contents and 1024k more: 300000 bytes give 292 + 1024, that is size=1316k.
        const std::string size = fmt::format("size={}k", bytes / 1024 + 1024);
        m_mounted = mount("tmpfs", m_path.c_str(), "tmpfs", 0, size.c_str()) == 0;
        if (!m_mounted)
            return;
        // The new file system starts empty, so the files go back first; once the filler has run
        // there is no room for them.
        for (const auto& [name, contents] : files) {
            std::filesystem::create_directories(std::filesystem::path(m_path + name).parent_path());
            std::ofstream(m_path + name, std::ios::binary) << contents;
        }
        std::ofstream filler(m_path + kFiller, std::ios::binary);
        const std::string block(4096, 'x');
        // Each block is flushed so that the stream meets the full disk at once instead of holding
        // the block in its buffer.
        while (filler.write(block.data(), block.size()) && filler.flush()) {
        }
    }

    ~CrampedFolder()
    {
        // A lazy unmount succeeds even while files on it are open, and the folder's own files come
        // into view again.
        if (m_mounted)
            umount2(m_path.c_str(), MNT_DETACH);
    }

    bool isMounted() const { return m_mounted; }

private:
    std::string m_path;
    bool m_mounted = false;
};

/// A guest served and her photo pinned, the owner's outfit and an album picture: each kind of save.
void playADay(Player& player)
{
    ShopPlayer shop(player);
    DressingPlayer room(player);
    shop.enter();
    shop.visit(ShopPlayer::waitingGuest());
    room.serveGuest();
    if (shop.waitForStars())
        shop.answerLetter(true);
    room.enterWith(Model::kOwnerName);
    room.waitForDrawer();
    room.dress(false);
    player.tap("camera.png");
    player.step(2);
    player.tap("album.png");
    player.tap("close.png");
    player.step(1);
    player.background();
    player.foreground(1);
}

struct Cramp {
    const char* name;
    CrampedFolder::Kind kind;
    bool afterADay; // or on a fresh install
};

void PrintTo(const Cramp& cramp, std::ostream* out)
{
    *out << cramp.name;
}

class CrampedDataFolder : public PlayTest, public testing::WithParamInterface<Cramp> {};

TEST_P(CrampedDataFolder, LetsTheGamePlayOnAndDestroysNothing)
{
    // The first day is played on an ordinary disk, and the assertions make sure that it left
    // something that could be destroyed.
    if (GetParam().afterADay) {
        play([](Player& player) { playADay(player); });
        ASSERT_TRUE(FileUtils::fileExists(m_dataFolder.path() + "master_data.plist"));
        ASSERT_TRUE(FileUtils::fileExists(m_dataFolder.path() + "album_photo_1.png"));
    }
    const Files before = filesIn(m_dataFolder.path());

    const CrampedFolder cramped(m_dataFolder.path(), GetParam().kind);
    if (!cramped.isMounted())
        GTEST_SKIP() << "a file system of its own can be mounted only with the right to do so";
    play([](Player& player) {
        // Proves inside the launched game that writes really fail there; otherwise the rest would
        // pass without testing anything.
        ASSERT_FALSE(FileUtils::write(FileUtils::getWritablePath() + "probe", "x"));
        playADay(player);
        Monkey monkey(player, 1);
        monkey.storm(60);
        // The monkey may have ended the game itself, and then there is no shop to come back to.
        EXPECT_TRUE(player.hasEnded() || monkey.comeBackToShop()) << monkey.lastDeeds();
    });
    // Read while the mount still lies over the folder, so these are the files as the game left
    // them.
    Files after = filesIn(m_dataFolder.path());
    after.erase(CrampedFolder::kFiller);
    // The names must match exactly, so a half-written temporary file left behind fails the test as
    // surely as a lost save.
    EXPECT_EQ(namesOf(after), namesOf(before));
    for (const auto& [name, contents] : before)
        EXPECT_TRUE(after.contains(name) && after.at(name) == contents) << name << " has changed";
}

// The names become part of the test names, which GoogleTest wants unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Disk, CrampedDataFolder,
                         testing::Values(Cramp{"ReadOnly", CrampedFolder::kReadOnly, true},
                                         Cramp{"ReadOnlyFromTheStart", CrampedFolder::kReadOnly, false},
                                         Cramp{"Full", CrampedFolder::kFull, true},
                                         Cramp{"FullFromTheStart", CrampedFolder::kFull, false}),
                         [](const auto& cramp) { return cramp.param.name; });

} // namespace
} // namespace vellory
