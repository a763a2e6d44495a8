// File names with numbers and suffixes, and files in the writable folder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vellory {

struct Files {
    /// Everything up to and including the last "/", and everything after it.
    static std::string getFilePath(std::string_view path);
    static std::string getFileName(std::string_view path);
    /// 12 for "folder/12.png"; -1 without a "/" or a ".".
    static int getFileNameNo(std::string_view path);

    /// Cuts the name from the last `suffix` up to the extension.
    static std::string removeFileSuffix(std::string_view file, std::string_view suffix);
    /// Puts `separator` and `suffix` before the extension, in place of any suffix with that separator.
    static std::string addFileSuffix(std::string_view file, std::string_view separator, std::string_view suffix);
    static std::string addFileSuffix(std::string_view file, std::string_view separator, int suffix);

    static std::string createFileName(std::string prefix, int number, int width, std::string_view extension = ".png");
    /// "prefix01-02.png".
    static std::string createFileNameSuffix(std::string prefix, int first, int second, int width);
    static std::vector<std::string> createFileList(const std::string& prefix, int count, int start, int width);
    static void deleteFileList(std::vector<std::string>& list) { list = {}; }

    static bool fileExists(const std::string& path);
    /// Makes the sub-folder when it does not exist. Ends with "/".
    static std::string getWritableFolderPath(std::string_view subFolder = {});
    static std::string getCachesFolderPath(std::string_view subFolder = {}) { return getWritableFolderPath(subFolder); }
    /// 0 on success.
    static int deleteFile(const std::string& path);
    static bool copyFile(const std::string& source, const std::string& destination);
};

} // namespace vellory
