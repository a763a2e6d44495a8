/*
 * Runs each script in a forked child that owns its player, and carries the verdict back to the
 * test as the child's exit status.
 */
#include "play/support/PlayTest.h"

#include <sys/wait.h>
#include <unistd.h>

namespace vellory {

namespace {

void runScript(const DriverOptions& options, const std::function<void(Player&)>& script)
{
    Player player(options);
    ASSERT_EQ(player.getError(), "");
    try {
        script(player);
    } catch (const std::exception& trouble) {
        ADD_FAILURE() << trouble.what() << " (scene " << player.getScene() << ", " << player.getTime() << " s)";
        player.look("stuck");
    }
    EXPECT_THAT(player.events().missing, testing::IsEmpty());
}

} // namespace

void PlayTest::play(const std::function<void(Player&)>& script)
{
    if (HasFailure())
        return;
    // The child inherits whatever is still buffered, and would print it a second time when it
    // exits.
    std::fflush(nullptr);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        runScript(m_options, script);
        // Failures recorded in the child stay in its memory, so the parent learns of them through
        // this status.
        std::exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    int status = 0;
    waitpid(game, &status, 0);
    EXPECT_EQ(status, 0) << (WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "see above");
    // A later launch starts at a later time, and so with other luck.
    m_options.seed += 1000;
}

} // namespace vellory
