// A job of the preloader, and the list of what it has to load.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace vellory {

struct PreloadInfo {
    using Callback = std::function<void(const std::string& path, void* userData)>;

    /// A document, or the JSON file of a skeleton; empty for a list of pictures.
    std::string path;
    /// Empty for a document.
    std::string atlasPath = {};
    void* userData = nullptr;
    Callback callback = {};
    /// The documents that this one is nested in.
    std::set<std::string> enclosingDocuments = {};
    /// The pictures of a job that names them itself.
    std::vector<std::string> pictures = {};
};

struct PreloadJsonResourceInfo {
    /// Only those that exist.
    std::set<std::string> pictures;
    /// From JSON path to atlas path.
    std::map<std::string, std::string> skeletons;
    std::set<std::string> nestedDocuments;

    /// What a document of either generation names; nothing when it cannot be read. Safe on any thread.
    static PreloadJsonResourceInfo ofDocument(const std::string& path);
    static PreloadJsonResourceInfo ofSkeleton(const std::string& jsonPath, const std::string& atlasPath);
    static PreloadJsonResourceInfo ofPictures(const std::vector<std::string>& paths);
};

} // namespace vellory
