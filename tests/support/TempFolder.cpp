/*
 * Makes a uniquely named folder under the system's temporary path and deletes it on destruction.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace vellory {

TempFolder::TempFolder() : m_path(std::filesystem::temp_directory_path() / "vellory-test-XXXXXX")
{
    if (!mkdtemp(m_path.data()))
        std::abort();
    // Added only now, since mkdtemp needs the six X's at the very end.
    m_path += '/';
}

TempFolder::~TempFolder()
{
    // With an error code to fill, remove_all reports failure without throwing from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string TempFolder::write(const std::string& name, std::string_view contents) const
{
    const std::filesystem::path file = m_path + name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << contents;
    return file;
}

} // namespace vellory
