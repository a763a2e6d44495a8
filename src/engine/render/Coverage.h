// Where a picture is transparent and where it is solid, so that drawing can skip the one and not blend the other.
#pragma once

#include "engine/render/PixelRect.h"

#include <vector>

namespace vellory {

class Image;

struct Coverage {
    /// A piece of a large picture. Filtering anywhere inside a solid one meets no transparency.
    struct Patch {
        PixelRect area;
        bool solid = false;
    };

    /// Nothing shows outside this, even with filtering. Rows count from the top.
    PixelRect bounds;
    /// Every pixel is solid.
    bool opaque = false;
    /// What shows of a large picture, solid patches first; empty when cutting it up would not pay.
    std::vector<Patch> patches;

    static Coverage of(const Image& image);
    /// For pixels that are not known in advance.
    static Coverage unknown(int width, int height) { return {{0, 0, width, height}, false, {}}; }
};

} // namespace vellory
