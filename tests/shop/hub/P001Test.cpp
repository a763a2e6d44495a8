#include "shop/hub/P001.h"

#include "engine/files/FileUtils.h"
#include "support/EngineTest.h"
#include "support/ResourcePack.h"

#include <filesystem>

namespace vellory {
namespace {

namespace fs = std::filesystem;

using ShopScene = EngineTest;

/// The pack, seen through links, without one of its files.
std::string packWithout(const fs::path& missing, const fs::path& into)
{
    const fs::path pack = resourcePackFolder();
    fs::path folder;
    fs::create_directories(into);
    for (const fs::path& part : missing.parent_path()) {
        for (const fs::directory_entry& entry : fs::directory_iterator(pack / folder))
            if (entry.path().filename() != part)
                fs::create_symlink(entry.path(), into / folder / entry.path().filename());
        folder /= part;
        fs::create_directories(into / folder);
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(pack / folder))
        if (entry.path().filename() != missing.filename())
            fs::create_symlink(entry.path(), into / folder / entry.path().filename());
    return into.string();
}

// A shop without its room would fail at its entrance: the loading scene gets nothing to show rather than that.
TEST_F(ShopScene, IsNotHandedOverWhenItsRoomDoesNotLoad)
{
    FileUtils::setResourceRoot(resourcePackFolder());
    EXPECT_NE(P001::createSceneNode(nullptr), nullptr);

    const fs::path mirror = fs::path(resourcePath()) / "mirror";
    FileUtils::setResourceRoot(packWithout("game/json/p001_main.json", mirror));
    ASSERT_TRUE(FileUtils::fileExists("game/json/p002_dress.json"));
    EXPECT_EQ(P001::createSceneNode(nullptr), nullptr);
}

} // namespace
} // namespace vellory
