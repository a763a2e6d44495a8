// Whatever happens to the process or the disk, a save is the old one or the new one.
#include "content/profile/UserInfo.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Plist.h"
#include "engine/files/Settings.h"
#include "engine/render/Image.h"
#include "shop/model/DressState.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

namespace vellory {
namespace {

// Every file carries the round in two places, so that a mixture of two saves shows.
void saveRound(const std::string& folder, int round)
{
    UserInfo& profile = *UserInfo::getInstance();
    profile.stars = profile.keepShopDays = round;
    profile.saveData();
    Settings::getInstance().set("first", round);
    Settings::getInstance().save("last", round);
    dress::write(folder + "master_dress.plist", {{"hair", round}, {"shoe", round}});
    makeRef<Image>(round, round)->saveToFile(folder + "new_guest.png");
}

[[noreturn]] void saveUntilKilled(const std::string& folder, int ready)
{
    FileUtils::setWritablePath(folder);
    saveRound(folder, 1);
    close(ready);
    for (int round = 0;; ++round)
        saveRound(folder, 1 + round % 20);
}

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
    const int kills = asked ? std::atoi(asked) : 100;
    const TempFolder folder;
    std::minstd_rand random;

    for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0)
            saveUntilKilled(folder.path(), ready[1]);
        close(ready[1]);
        char nothing;
        ASSERT_EQ(read(ready[0], &nothing, 1), 0);
        close(ready[0]);
        usleep(random() % 20000);
        ::kill(saver, SIGKILL);
        int status = 0;
        waitpid(saver, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        expectWhole(folder.path() + "master_data.plist", "star_number", "keep_shop_days");
        expectWhole(folder.path() + "settings.plist", "first", "last");
        expectWhole(folder.path() + "master_dress.plist", "hair", "shoe");
        EXPECT_TRUE(Image::load(folder.path() + "new_guest.png"));
        EXPECT_FALSE(FileUtils::fileExists(folder.path() + "master_data.plist.damaged"));
    }
}

} // namespace
} // namespace vellory
