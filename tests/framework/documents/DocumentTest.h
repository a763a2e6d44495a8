// Writes small scene documents, and the files that they name.
#pragma once

#include "framework/documents/RQLayerJson.h"
#include "framework/skeleton/RQSkeletonDataCache.h"
#include "support/EngineTest.h"

namespace vellory {

class DocumentTest : public EngineTest {
protected:
    ~DocumentTest() override { RQSkeletonDataCache::getInstance().removeAllSkeletonData(); }

    /// A second-generation document with these children; `more` are further members of its content.
    std::string writeDocument(const std::string& name, const std::string& children,
                              const std::string& more = R"("Animation": {})") const
    {
        return writeText(name, R"({"Content": {"Content": {"ObjectData": {"ctype": "LayerObjectData", "Children": [)" +
                                   children + "]}, " + more + "}}}");
    }

    RQLayerJson& open(const std::string& children, const std::string& more = R"("Animation": {})") const
    {
        return *show(RQLayerJson::create(writeDocument("screen.json", children, more)));
    }

    static std::string nesting(const std::string& file)
    {
        return R"({"ctype": "ProjectNodeObjectData", "Name": "nested", "ActionTag": 9, "FileData": {"Path": ")" + file +
               R"("}})";
    }

    /// "rig/cat.json" with the animation "purr", and its atlas with the page "rig/cat.png".
    void writeSkeleton() const
    {
        writePicture("rig/cat.png", 8, 8);
        writeText("rig/cat.atlas", "\r\ncat.png\r\nformat: RGBA8888\r\n");
        writeText("rig/cat.json", R"({"bones": [{"name": "root"}], "animations": [{"name": "purr", "duration": 1}]})");
    }

    static std::vector<std::string> namesIn(const RQLayerJson& document)
    {
        std::vector<std::string> names;
        for (int i = 0; i < document.getSubNodeCount(); ++i)
            names.push_back(*document.getSubKeyByIndex(i));
        return names;
    }
};

} // namespace vellory
