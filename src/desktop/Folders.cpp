/*
 * Works out where saves, pictures and resources lie, from the environment, the user's folder
 * settings and the place of the running program. Each lookup falls back to a usual location when
 * its source has nothing fitting. Only makeWritable() and PrivateFolder create anything; the other
 * functions just return paths.
 */
#include "desktop/Folders.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace vellory {

namespace fs = std::filesystem;

namespace {

// Desktop conventions say to ignore a relative path in these variables.
fs::path fromEnvironment(const char* variable, const fs::path& fallback)
{
    const char* value = std::getenv(variable);
    // Unset and empty values fall back as well.
    return value && value[0] == '/' ? value : fallback;
}

fs::path home()
{
    return fromEnvironment("HOME", ".");
}

} // namespace

std::string Folders::saves()
{
    return fromEnvironment("XDG_DATA_HOME", home() / ".local/share") / "vellory";
}

std::string Folders::makeWritable(const std::string& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    // Creating a folder that already exists is no error, so its permissions need a test of their
    // own. Adding files takes both write and search permission.
    if (!error && access(folder.c_str(), W_OK | X_OK) != 0)
        error.assign(errno, std::generic_category());
    return error ? error.message() : std::string();
}

std::string Folders::pictures()
{
    constexpr std::string_view kEntry = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view kHome = "$HOME";

    std::ifstream userFolders(fromEnvironment("XDG_CONFIG_HOME", home() / ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(userFolders, line);) {
        if (!line.starts_with(kEntry))
            continue;
        // Takes what stands between the quotes. The entry "$HOME/Pictures" then has its first five
        // characters replaced by the home folder.
        const std::string folder = line.substr(kEntry.size(), line.rfind('"') - kEntry.size());
        if (folder.starts_with(kHome))
            return home().string() + folder.substr(kHome.size());
        if (folder.starts_with('/'))
            return folder;
    }
    return fromEnvironment("XDG_PICTURES_DIR", home() / "Pictures");
}

std::string Folders::resources()
{
    std::error_code ignored;
    // Goes up twice from the program: /opt/game/bin/vellory gives /opt/game as the prefix.
    const fs::path prefix = fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path();
    const fs::path installed = prefix / "share/vellory";
    return holdsResourcePack(installed) ? installed : prefix / "resources";
}

bool Folders::holdsResourcePack(const std::string& folder)
{
    std::error_code ignored;
    return fs::exists(fs::path(folder) / "appIcon.png", ignored) && fs::exists(fs::path(folder) / "game", ignored);
}

PrivateFolder::PrivateFolder() : m_path(fromEnvironment("TMPDIR", "/tmp") / "vellory-XXXXXX")
{
    // mkdtemp() writes the unique name over the six X's in place. On failure the path becomes
    // empty, which tells the destructor that there is nothing to remove.
    m_path = mkdtemp(m_path.data()) ? m_path + '/' : "";
}

PrivateFolder::~PrivateFolder()
{
    std::error_code ignored;
    if (!m_path.empty())
        fs::remove_all(m_path, ignored);
}

} // namespace vellory
