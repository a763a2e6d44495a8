/*
 * Takes path strings apart and rebuilds them, and hands work on real files to FileUtils. The
 * string methods touch no disk: nameStart finds where the file name begins, and the others cut or
 * insert text around it. Numbered names are built through createFileName. No state is kept between
 * calls.
 */
#include "framework/utils/Files.h"

#include "engine/core/Numbers.h"
#include "engine/files/FileUtils.h"
#include "framework/utils/Strings.h"

namespace vellory {

namespace {
constexpr auto npos = std::string_view::npos;

std::size_t nameStart(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    return slash == npos ? 0 : slash + 1;
}
} // namespace

std::string Files::getFilePath(std::string_view path)
{
    return std::string(path.substr(0, nameStart(path)));
}

std::string Files::getFileName(std::string_view path)
{
    return std::string(path.substr(nameStart(path)));
}

// For "folder/12.png" the name starts at 7 and the last dot is at 9, so the two characters between
// them are converted.
int Files::getFileNameNo(std::string_view path)
{
    const std::size_t start = nameStart(path);
    const std::size_t dot = path.rfind('.');
    return start == 0 || dot == npos ? -1 : toInt(path.substr(start, dot - start));
}

std::string Files::removeFileSuffix(std::string_view file, std::string_view suffix)
{
    std::string name(file);
    const std::size_t at = file.rfind(suffix);
    const std::size_t dot = file.rfind('.');
    // With the suffix "-", "a/pic-02.png" becomes "a/pic.png". The last test keeps a match inside
    // a folder's name from being cut. Without a match or a dot the name stays whole.
    if (at != npos && dot != npos && at < dot && at >= nameStart(file))
        name.erase(at, dot - at);
    return name;
}

std::string Files::addFileSuffix(std::string_view file, std::string_view separator, std::string_view suffix)
{
    // The old suffix goes first, so "hero-1.png" with "-" and "2" gives "hero-2.png" and not
    // "hero-1-2.png".
    std::string name = removeFileSuffix(file, separator);
    if (const std::size_t dot = name.rfind('.'); dot != npos)
        name.insert(dot, std::string(separator).append(suffix));
    return name;
}

std::string Files::addFileSuffix(std::string_view file, std::string_view separator, int suffix)
{
    return addFileSuffix(file, separator, std::to_string(suffix));
}

std::string Files::createFileName(std::string prefix, int number, int width, std::string_view extension)
{
    Strings::stringAddInt(prefix, number, width);
    return prefix.append(extension);
}

std::string Files::createFileNameSuffix(std::string prefix, int first, int second, int width)
{
    // The inner call passes "-" as the extension and makes "prefix01-"; the outer one then appends
    // "02.png".
    return createFileName(createFileName(std::move(prefix), first, width, "-"), second, width);
}

std::vector<std::string> Files::createFileList(const std::string& prefix, int count, int start, int width)
{
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back(createFileName(prefix, start + i, width));
    return names;
}

bool Files::fileExists(const std::string& path)
{
    return FileUtils::fileExists(path);
}

std::string Files::getWritableFolderPath(std::string_view subFolder)
{
    std::string path = FileUtils::getWritablePath().append(subFolder);
    if (!path.ends_with('/'))
        path += '/';
    FileUtils::createFolders(path);
    return path;
}

int Files::deleteFile(const std::string& path)
{
    return FileUtils::remove(path) ? 0 : -1;
}

bool Files::copyFile(const std::string& source, const std::string& destination)
{
    // The whole file passes through memory. When the source cannot be read, the destination is not
    // written.
    const std::optional<std::string> bytes = FileUtils::read(source);
    return bytes && FileUtils::write(destination, *bytes);
}

} // namespace vellory
