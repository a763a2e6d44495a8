// What frames cost, measured beside the least that any frame can cost on this machine.
#pragma once

#include <cstddef>

namespace vellory {

class Driver;

struct Profile {
    struct Milliseconds {
        double p50 = 0;
        double p99 = 0;
    };

    Milliseconds frame;
    Milliseconds update;
    /// The median cost of a clear and one full-screen blended picture.
    double floorMs = 0;
    int drawCalls = 0;
    /// What the last frame filled, in screens, blended and not: how much overdraw costs.
    double blendedScreens = 0;
    double opaqueScreens = 0;
    std::size_t textureBytes = 0;
    std::size_t rssBytes = 0;
    int objects = 0;

    /// Runs that many frames and draws each to completion.
    static Profile measure(Driver& driver, int frames);
};

} // namespace vellory
