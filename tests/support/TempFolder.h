// A folder of a test's own, removed with everything in it when the test ends.
#pragma once

#include <string>
#include <string_view>

namespace vellory {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    /// Ends with "/".
    const std::string& path() const { return m_path; }

    /// Writes a file, making its folders, and returns its full path.
    std::string write(const std::string& name, std::string_view contents) const;

private:
    std::string m_path;
};

} // namespace vellory
