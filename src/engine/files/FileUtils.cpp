/*
 * Resolves names against a resource root and its search paths, and reads and writes files through
 * POSIX calls. The root, the search paths, the writable folder and the observers form one shared
 * record that is touched only under its mutex. A write fills a temporary file, syncs it, renames
 * it over the target and then tells the observers. Lookups run under the lock; reading, writing
 * and observer calls run outside it.
 */
#include "engine/files/FileUtils.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <mutex>
#include <vector>

namespace vellory {

namespace {

struct Places {
    std::mutex mutex;
    std::string root = "./";
    // The empty entry stands for the root itself. It stays last, because new paths are inserted in
    // front.
    std::vector<std::string> searchPaths{""};
    std::string writable = "./";
    std::vector<std::function<void(const std::string&)>> observers;
};

// Runs the function under the lock. The `auto` return type drops references, so the caller gets a
// value made before the lock is released. The mutex is not recursive: the function must not call
// back into `withPlaces`.
template <class Function>
auto withPlaces(Function function)
{
    Places& places = immortal<Places>();
    const std::lock_guard lock(places.mutex);
    return function(places);
}

// Owns one descriptor. A failed open leaves it negative, and each operation then reports failure,
// so callers need no check of their own.
class OpenFile {
public:
    OpenFile(const std::string& path, int flags) : m_descriptor(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }

    bool sync() const { return m_descriptor >= 0 && ::fsync(m_descriptor) == 0; }

    bool writeAll(std::string_view bytes) const
    {
        // A write may take fewer bytes than offered, so the rest is offered again. An interrupted
        // call returns -1, which `max` turns into no progress and another try.
        while (m_descriptor >= 0 && !bytes.empty()) {
            const ssize_t count = ::write(m_descriptor, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR)
                return false;
            bytes.remove_prefix(std::max<ssize_t>(count, 0));
        }
        return m_descriptor >= 0;
    }

    std::optional<std::string> readAll() const
    {
        std::string bytes;
        char block[65536];
        while (m_descriptor >= 0) {
            const ssize_t count = ::read(m_descriptor, block, sizeof block);
            // Zero marks the end of the file, so an empty file gives an empty string rather than
            // nothing.
            if (count == 0)
                return bytes;
            if (count > 0)
                bytes.append(block, count);
            else if (errno != EINTR)
                break;
        }
        return std::nullopt;
    }

private:
    int m_descriptor;
};

std::string asFolder(std::string path)
{
    return path.ends_with('/') ? path : path + '/';
}

// With `/app` as the working folder, `packs/../art` becomes `/app/art/`. Later changes of the
// working folder no longer affect the result.
std::string absoluteFolder(const std::string& path)
{
    std::error_code ignored;
    return asFolder(std::filesystem::absolute(path, ignored).lexically_normal());
}

bool hasType(const std::string& path, mode_t type)
{
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 && (status.st_mode & S_IFMT) == type;
}

// Reads `errno`, so it has to run before another call can change it. The constant result lets
// callers return it directly.
bool fail(std::string_view verb, const std::string& path)
{
    Log::error("files", "cannot {} {}: {}", verb, path, std::generic_category().message(errno));
    return false;
}

// Copies the list first, so that observers run without the lock and may use this class or add
// observers themselves. The constant result lets callers chain it.
bool announce(const std::string& path)
{
    for (const auto& observer : withPlaces([](Places& places) { return places.observers; }))
        observer(path);
    return true;
}

// A rename lasts through a power cut only once its folder has been synced.
bool renameDurably(const std::string& from, const std::string& to)
{
    if (::rename(from.c_str(), to.c_str()) != 0)
        return false;
    OpenFile(std::filesystem::path(to).parent_path(), O_RDONLY | O_DIRECTORY).sync();
    return true;
}

} // namespace

void FileUtils::setResourceRoot(const std::string& folder)
{
    withPlaces([&](Places& places) {
        places.root = absoluteFolder(folder);
        places.searchPaths = {""};
    });
}

void FileUtils::addSearchPath(const std::string& folder)
{
    withPlaces([&](Places& places) { places.searchPaths.insert(places.searchPaths.begin(), asFolder(folder)); });
}

void FileUtils::setWritablePath(const std::string& folder)
{
    createFolders(folder);
    withPlaces([&](Places& places) { places.writable = absoluteFolder(folder); });
}

std::string FileUtils::getWritablePath()
{
    return withPlaces([](Places& places) { return places.writable; });
}

std::string FileUtils::fullPathFor(const std::string& name)
{
    if (name.starts_with('/'))
        return hasType(name, S_IFREG) ? name : std::string();
    return withPlaces([&](Places& places) {
        // With the root `/pack/` and the search path `hd/`, `a.png` is tried as `/pack/hd/a.png`,
        // then as `/pack/a.png`.
        for (const std::string& folder : places.searchPaths)
            if (std::string path = places.root + folder + name; hasType(path, S_IFREG))
                return path;
        return std::string();
    });
}

std::string FileUtils::locate(const std::string& name)
{
    std::string path = fullPathFor(name);
    if (path.empty() && !name.empty())
        Log::write(Log::Priority::Error, kMissingTag, name);
    return path;
}

bool FileUtils::folderExists(const std::string& path)
{
    return hasType(path, S_IFDIR);
}

std::optional<std::string> FileUtils::read(const std::string& name)
{
    const std::string path = locate(name);
    if (path.empty())
        return std::nullopt;
    std::optional<std::string> bytes = OpenFile(path, O_RDONLY).readAll();
    if (!bytes)
        fail("read", path);
    return bytes;
}

bool FileUtils::write(const std::string& path, std::string_view bytes)
{
    // Lies beside the target, because a rename cannot cross file systems.
    const std::string temporary = path + ".tmp";
    const OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    // The bytes are synced before the rename; otherwise a power cut could leave the final name on
    // incomplete content.
    if (file.writeAll(bytes) && file.sync() && renameDurably(temporary, path))
        return announce(path);
    // Logged before the unlink, which could overwrite `errno`.
    fail("write", path);
    ::unlink(temporary.c_str());
    return false;
}

bool FileUtils::rename(const std::string& from, const std::string& to)
{
    return renameDurably(from, to) ? announce(from) && announce(to) : fail("rename", from);
}

bool FileUtils::remove(const std::string& path)
{
    return ::unlink(path.c_str()) == 0 && announce(path);
}

bool FileUtils::createFolders(const std::string& path)
{
    // For `a/b/c` this makes `a`, `a/b` and `a/b/c` in turn. The search starts at index 1, so a
    // leading slash does not yield an empty name. `mkdir` also fails for folders that exist, so
    // only the check at the end decides.
    for (std::size_t end = 0; end != std::string::npos;) {
        end = path.find('/', end + 1);
        ::mkdir(path.substr(0, end).c_str(), 0755);
    }
    return folderExists(path);
}

void FileUtils::addChangeObserver(std::function<void(const std::string&)> observer)
{
    withPlaces([&](Places& places) { places.observers.push_back(std::move(observer)); });
}

} // namespace vellory
