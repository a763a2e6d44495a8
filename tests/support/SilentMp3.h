// Makes sound files of a known length for tests.
#pragma once

#include <cmath>
#include <string>

namespace vellory {

/// The bytes of an MP3 of silence, to the nearest 24 ms.
inline std::string silentMp3(double seconds)
{
    // 32 kbit/s of 48 kHz mono.
    std::string frame = "\xFF\xFB\x14\xC0";
    frame.resize(96);

    std::string bytes;
    for (long frames = std::lround(seconds / 0.024); frames > 0; --frames)
        bytes += frame;
    return bytes;
}

} // namespace vellory
