// What the heaviest moments of the game cost, beside the least that any frame costs on this machine, in one run:
// the fully decorated shop with its four figures, the dressing room with the drawer open, and each course game.
// It also times putting an item on, the loading of each scene, and what a hundred scene changes leave behind,
// and says where the shop's frame goes.
// A benchmark, run by hand: `build/bin/vellory-scene-bench [--frames N]`.
#include "bench/LayerCost.h"
#include "content/profile/UserInfo.h"
#include "content/tables/MainItems.h"
#include "drive/Profile.h"
#include "engine/app/Director.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "play/support/CoursePlayer.h"
#include "play/support/DressingPlayer.h"
#include "play/support/ShopPlayer.h"
#include "shell/Loading.h"
#include "shop/model/Model.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>

namespace vellory {
namespace {

// About 16.67 ms, printed beside the slowest dress change for comparison.
constexpr double kFrameMs = 1000.0 / 60;

struct Row {
    std::string what;
    Profile profile;
};

// The third and fourth figures are multiples of the floor: a median of 6 ms over a floor of 2 ms
// prints as 3.00. The order and widths here must match the heading that `run` prints.
void printRow(const Row& row)
{
    const Profile& p = row.profile;
    fmt::print("{:<28} {:>6.2f} {:>6.2f} {:>7.2f} {:>7.2f} {:>6.3f} {:>6} {:>6.2f} {:>6.2f} {:>7.1f} {:>7.1f}\n",
               row.what, p.frame.p50, p.frame.p99, p.frame.p50 / p.floorMs, p.frame.p99 / p.floorMs, p.update.p99,
               p.drawCalls, p.blendedScreens, p.opaqueScreens, static_cast<double>(p.textureBytes) / (1 << 20),
               static_cast<double>(p.rssBytes) / (1 << 20));
}

// Expects the layers parents first, since only the indentation shows which layer belongs to which.
void printLayers(const std::vector<LayerCost>& layers)
{
    fmt::print("where the shop's frame goes, layer by layer (blended and opaque in screens, times in ms):\n");
    fmt::print("{:<48} {:>6} {:>8} {:>7} {:>7} {:>7}\n", "", "draws", "blended", "opaque", "wall", "cpu");
    // The indentation is taken out of the name's length, so the text stays within 46 characters
    // and the columns line up: at depth 3 there are 6 spaces and at most 40 characters of name.
    for (const LayerCost& layer : layers)
        fmt::print("{:<48} {:>6} {:>8.2f} {:>7.2f} {:>7.2f} {:>7.2f}\n",
                   std::string(2 * layer.depth, ' ') + layer.name.substr(0, 46 - 2 * layer.depth), layer.drawCalls,
                   layer.blendedScreens, layer.opaqueScreens, layer.wallMs, layer.processorMs);
}

struct Loads {
    std::vector<double> milliseconds;

    // Needs at least one time. `run` adds one as soon as it creates a scene's entry.
    double slowest() const { return std::ranges::max(milliseconds); }
    double median() const
    {
        // Sorted in a copy, so the times stay in the order in which the scenes were loaded.
        std::vector<double> sorted = milliseconds;
        std::ranges::sort(sorted);
        return sorted[sorted.size() / 2];
    }
};

void printLoads(const std::map<std::string, Loads>& loads)
{
    // A map keeps the order of its keys, so the entries are copied out to be sorted by time.
    std::vector<std::pair<std::string, Loads>> bySlowest(loads.begin(), loads.end());
    std::ranges::sort(bySlowest, std::ranges::greater(), [](const auto& scene) { return scene.second.slowest(); });
    fmt::print("scene changes, request to entrance, in wall ms:\n{:<16} {:>6} {:>7} {:>8}\n", "", "times", "median",
               "slowest");
    for (const auto& [scene, times] : bySlowest)
        fmt::print("{:<16} {:>6} {:>7.0f} {:>8.0f}\n", scene, times.milliseconds.size(), times.median(),
                   times.slowest());
}

/// Every decoration bought, each fixed piece in the last of its looks.
void decorateEverything()
{
    UserInfo& profile = *UserInfo::getInstance();
    // The numbers must run from 1 to `kCount` without a gap, because what `find` returns is used
    // unchecked.
    for (int number = 1; number <= MainItems::kCount; ++number) {
        const MainItems* decoration = MainItems::find(number);
        profile.setItemEarned(decoration->key);
        // A later look overwrites the choice made for the same slot, which is how the last one
        // comes to stand.
        if (decoration->group == MainItems::kLook)
            UserInfo::setItemSelectedName(decoration->slotName, decoration->nodeName);
    }
    profile.saveData();
}

double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The wall time from the request to the scene's entrance. The driver's frames are not drawn and its clock is its own,
/// so this is what loading and building the scene cost, which must fit in the loading screen's shortest stay of 500 ms.
double loadMilliseconds(Player& player, GameNumber scene)
{
    const auto start = std::chrono::steady_clock::now();
    Loading::gotoScene(scene);
    player.waitForScene(scene);
    return millisecondsSince(start);
}

// Measures first and prints afterwards, except for the scene changes, which come last because they
// replace the scene a hundred times. Returns the exit status: 1 if the player cannot start,
// otherwise 0.
int run(int frames)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vellory-scene-bench";
    // Whatever an earlier run saved is cleared away, so each run begins with a new profile.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Player player({.dataFolder = folder.string() + "/", .resourceFolder = VELLORY_RESOURCES});
    if (!player.getError().empty()) {
        fmt::print(stderr, "{}\n", player.getError());
        return 1;
    }

    std::vector<Row> rows;
    ShopPlayer shop(player);
    shop.enter();
    decorateEverything();
    // The shop was first entered before the decorations were bought, so it is entered again with
    // the full profile before anything is measured.
    player.jumpTo(GameNumber::Shop);
    player.step(2);
    rows.push_back({"shop, decorated, 4 figures", Profile::measure(player, frames)});
    // Must run while the shop is still the scene. Each layer gets a tenth of the frames as pairs:
    // 600 gives 60, while 10 gives 1, which the survey raises to 3.
    const std::vector<LayerCost> shopLayers = LayerCost::measureUnder(*player.getSceneRoot(), frames / 10);

    DressingPlayer dresser(player);
    dresser.enterWith(ShopPlayer::waitingGuest());
    dresser.skipTalk();
    dresser.open("skirt");
    rows.push_back({"dressing room, drawer open", Profile::measure(player, frames)});

    // Each change is timed together with the frame that follows it, and the worst one is kept,
    // since a single slow item is what a player would notice.
    double slowestItemMs = 0;
    Model& model = dresser.model();
    for (int item = 1; item <= model.getItemsCount("skirt"); ++item) {
        const auto start = std::chrono::steady_clock::now();
        model.changeDressUp("skirt", item, false, false);
        player.frame();
        slowestItemMs = std::max(slowestItemMs, millisecondsSince(start));
    }

    CoursePlayer pupil(player);
    // The first entry names the pair type, and the bare braces after it are converted to that
    // type.
    for (const auto& [game, name] : {std::pair{GameNumber::Quiz, "picture quiz"},
                                     {GameNumber::Bubbles, "bubbles"},
                                     {GameNumber::Cards, "card pairs"},
                                     {GameNumber::Tiles, "tiles"}}) {
        player.jumpTo(game);
        // The game is started and moved on one step before measuring, so that the figures are
        // those of play and not of its opening.
        pupil.pressPlay();
        player.step(1);
        rows.push_back({name, Profile::measure(player, frames)});
    }

    fmt::print("{:<28} {:>6} {:>6} {:>7} {:>7} {:>6} {:>6} {:>6} {:>6} {:>7} {:>7}\n", "", "p50 ms", "p99 ms", "p50/fl",
               "p99/fl", "upd99", "draws", "blend", "opaque", "tex MB", "rss MB");
    for (const Row& row : rows)
        printRow(row);
    // The floor printed is the one measured with the shop, the first row; the ratios in the other
    // rows use their own.
    fmt::print("floor (a clear and one full-screen picture): {:.2f} ms\n", rows.front().profile.floorMs);
    fmt::print("slowest dress change with its frame: {:.2f} ms of {:.2f}\n", slowestItemMs, kFrameMs);
    printLayers(shopLayers);

    // Scene changes: what stays alive after the first few, and after a hundred.
    const std::pair<GameNumber, const char*> round[] = {
        {GameNumber::Shop, "shop"},         {GameNumber::DressingRoom, "dressing room"},
        {GameNumber::Quiz, "picture quiz"}, {GameNumber::Bubbles, "bubbles"},
        {GameNumber::Cards, "card pairs"},  {GameNumber::Tiles, "tiles"},
        {GameNumber::Contest, "contest"}};
    std::map<std::string, Loads> loads;
    int objectsEarly = 0;
    std::size_t texturesEarly = 0;
    // The seven scenes are visited in turn, so a hundred changes make fourteen rounds and two
    // scenes more.
    for (int change = 0; change < 100; ++change) {
        DressLayer::setModelName(ShopPlayer::waitingGuest().empty() ? "master" : ShopPlayer::waitingGuest());
        const auto& [scene, name] = round[change % std::size(round)];
        // The first visit to a scene creates its entry, so an entry is never without a time.
        loads[name].milliseconds.push_back(loadMilliseconds(player, scene));
        // With seven scenes this is change 13, the end of the second round. Every scene has then
        // been loaded twice, so what is loaded once and kept is already part of the early figures.
        if (change == std::size(round) * 2 - 1) {
            player.step(1);
            objectsEarly = Ref::getLiveCount();
            texturesEarly = Texture::getTotalBytes();
        }
    }
    loadMilliseconds(player, round[100 % std::size(round)].first);
    player.step(1);
    printLoads(loads);
    fmt::print("after {} changes: {} objects, {:.1f} MB of textures; after 100: {} objects, {:.1f} MB\n",
               std::size(round) * 2, objectsEarly, static_cast<double>(texturesEarly) / (1 << 20), Ref::getLiveCount(),
               static_cast<double>(Texture::getTotalBytes()) / (1 << 20));
    // Missing files are listed but do not change the exit status.
    const DriverEvents& events = player.events();
    for (const std::string& file : events.missing)
        fmt::print("missing: {}\n", file);
    return 0;
}

} // namespace
} // namespace vellory

int main(int argc, char** argv)
{
    // Used unless the arguments are exactly `--frames` and a value. The value is raised to at
    // least 10, and as `atoi` gives 0 for text that is no number, `--frames abc` also runs with
    // 10.
    int frames = 600;
    if (argc == 3 && std::strcmp(argv[1], "--frames") == 0)
        frames = std::max(10, std::atoi(argv[2]));
    // A failure during the run ends in a message and status 1 instead of an abort.
    try {
        return vellory::run(frames);
    } catch (const std::exception& trouble) {
        fmt::print(stderr, "vellory-scene-bench: {}\n", trouble.what());
        return 1;
    }
}
