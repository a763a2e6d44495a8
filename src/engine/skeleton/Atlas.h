// Says where a skeleton's pictures lie on their pages. The text is described in docs/formats.md.
#pragma once

#include "engine/render/PixelRect.h"
#include "engine/render/Texture.h"

#include <map>
#include <string>
#include <string_view>

namespace vellory {

struct AtlasRegion : Ref {
    /// Null for a blank region, which has a size but no pixels.
    RefPtr<Texture> page;
    PixelRect area;
    bool upsideDown = false;

    /// From a place in the region's picture to the page's texture coordinates; both start at the top left.
    Vec2 toPage(Vec2 uv) const;
};

/// Never changes once it is read, and may be read on any thread.
class Atlas : public Ref {
public:
    /// Null, with a log line, when the file is missing or malformed or a page cannot be loaded.
    static RefPtr<Atlas> load(const std::string& path);
    /// The same from a text whose page names are put behind `folder`.
    static RefPtr<Atlas> parse(std::string_view text, const std::string& folder = {});

    const AtlasRegion* findRegion(std::string_view name) const;

private:
    class Reader;

    std::map<std::string, RefPtr<AtlasRegion>, std::less<>> m_regions;
};

} // namespace vellory
