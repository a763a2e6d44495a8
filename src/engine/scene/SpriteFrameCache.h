// The frames of the loaded sprite sheets, by name.
#pragma once

#include "engine/scene/SpriteFrame.h"

#include <string>
#include <unordered_map>

namespace vellory {

class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();

    /// Adds the frames that a sheet's plist lists. False, with a log line, when either file cannot be read.
    bool addSheet(const std::string& plistPath, const std::string& picturePath);
    /// Null when no loaded sheet has it.
    SpriteFrame* find(const std::string& name) const;

    /// Drops the frames of the sheets that nothing else holds.
    void removeUnused();
    void removeAll() { m_frames.clear(); }

private:
    std::unordered_map<std::string, RefPtr<SpriteFrame>> m_frames;
};

} // namespace vellory
