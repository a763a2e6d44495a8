// Finds and reads the game's files, and writes them so that a crash never leaves half of one. Safe on any thread.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vellory {

class FileUtils {
public:
    /// The log tag of a line whose whole message is the name of a file that was wanted and not found.
    static constexpr std::string_view kMissingTag = "missing file";

    /// The folder of the resource pack. Setting it forgets the search paths.
    static void setResourceRoot(const std::string& folder);
    /// Looks in this folder of the pack before the ones added earlier and before the pack's root.
    static void addSearchPath(const std::string& folder);

    /// Makes the folder when it does not exist.
    static void setWritablePath(const std::string& folder);
    /// Ends with "/".
    static std::string getWritablePath();

    /// Where a file of the pack (or an absolute path) lies; empty when there is no such file. Never logs.
    static std::string fullPathFor(const std::string& name);
    /// The same for a file that ought to be there: a miss is logged, unless the name is empty.
    static std::string locate(const std::string& name);
    static bool fileExists(const std::string& name) { return !fullPathFor(name).empty(); }
    static bool folderExists(const std::string& path);

    /// The file's bytes; nothing, and one log line, when it is missing or cannot be read.
    static std::optional<std::string> read(const std::string& name);

    /// Replaces the file atomically and durably. A failure is logged and leaves the old file whole.
    static bool write(const std::string& path, std::string_view bytes);
    static bool rename(const std::string& from, const std::string& to);
    static bool remove(const std::string& path);
    static bool createFolders(const std::string& path);

    /// Tells a cache, for the rest of the process, the path of every file that is written, renamed or removed.
    static void addChangeObserver(std::function<void(const std::string& path)> observer);
};

} // namespace vellory
