// Where a Linux desktop keeps things.
#pragma once

#include <string>

namespace vellory {

struct Folders {
    static std::string saves();
    /// Makes the folder if need be. Says what keeps it from taking files; empty when nothing does.
    static std::string makeWritable(const std::string& folder);
    /// The user's own pictures folder.
    static std::string pictures();
    /// The pack of a build tree or of an installation, found from the running program.
    static std::string resources();
    static bool holdsResourcePack(const std::string& folder);
};

/// A new folder that only this user can enter; it is removed with all that it holds.
class PrivateFolder {
public:
    PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;
    ~PrivateFolder();

    /// Ends with "/"; empty when no folder could be made.
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

} // namespace vellory
