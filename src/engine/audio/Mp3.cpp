/*
 * Measures an MP3 by walking its frames, without decoding any sound. A leading ID3 tag is skipped,
 * then each frame header gives that frame's duration and the distance to the next. The walk ends
 * at the first bytes that are not a whole Layer III frame, and a total of zero means that the file
 * is rejected.
 */
#include "engine/audio/Mp3.h"

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace vellory {

namespace {

constexpr std::size_t kTagHeaderSize = 10;
constexpr std::size_t kFrameHeaderSize = 4;

struct Frame {
    std::size_t size;
    double seconds;
};

// A plain char may be signed, and 0xFF would then compare as -1.
unsigned byteAt(std::string_view bytes, std::size_t index)
{
    return static_cast<std::uint8_t>(bytes[index]);
}

std::string_view withoutTag(std::string_view bytes)
{
    if (bytes.size() < kTagHeaderSize || !bytes.starts_with("ID3"))
        return bytes;
    std::size_t size = 0;
    // The size is stored in four bytes of seven bits each: 0, 0, 2, 1 means 2 * 128 + 1 = 257, so
    // 267 bytes are skipped with the header.
    for (size_t i = 6; i < kTagHeaderSize; ++i)
        size = size << 7 | (byteAt(bytes, i) & 0x7F);
    // The limit keeps substr from throwing when the tag claims more than the file holds.
    return bytes.substr(std::min(kTagHeaderSize + size, bytes.size()));
}

std::optional<Frame> firstFrame(std::string_view bytes)
{
    // Indexed by the header's fields; 0 marks a value that is reserved or free-form.
    constexpr std::array kVersion1Kbits{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    constexpr std::array kVersion2Kbits{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    constexpr std::array kVersion1Rates{44100, 48000, 32000, 0};
    constexpr std::array kRateDivisors{4, 0, 2, 1};

    // Tests the eleven sync bits and the two layer bits, and ignores the version and checksum bits
    // between and after them.
    const bool isLayer3 =
        bytes.size() >= kFrameHeaderSize && byteAt(bytes, 0) == 0xFF && (byteAt(bytes, 1) & 0xE6) == 0xE2;
    if (!isLayer3)
        return {};

    const int divisor = kRateDivisors[byteAt(bytes, 1) >> 3 & 3];
    const int kbits = (divisor == 1 ? kVersion1Kbits : kVersion2Kbits)[byteAt(bytes, 2) >> 4];
    const int rate = divisor == 0 ? 0 : kVersion1Rates[byteAt(bytes, 2) >> 2 & 3] / divisor;
    if (kbits == 0 || rate == 0)
        return {};

    const int samples = divisor == 1 ? 1152 : 576;
    const std::size_t padding = byteAt(bytes, 2) >> 1 & 1;
    // The size includes the header. At 128 kbit/s and 44100 Hz it is 144 * 128000 / 44100, rounded
    // down to 417 bytes, plus one if the frame is padded.
    const std::size_t size = static_cast<std::size_t>(samples / 8 * kbits * 1000 / rate) + padding;
    if (size > bytes.size())
        return {};
    return Frame{size, static_cast<double>(samples) / rate};
}

double lengthOf(std::string_view bytes)
{
    double seconds = 0;
    // An accepted frame is never empty, so the loop always advances. Summing frame by frame also
    // gets variable bit rates right.
    while (const auto frame = firstFrame(bytes)) {
        seconds += frame->seconds;
        bytes.remove_prefix(frame->size);
    }
    return seconds;
}

} // namespace

std::optional<Mp3> Mp3::read(const std::string& file)
{
    auto bytes = FileUtils::read(file);
    if (!bytes)
        return {};

    const double seconds = lengthOf(withoutTag(*bytes));
    if (seconds == 0) {
        Log::error("audio", "{} is not an MP3", file);
        return {};
    }
    return Mp3{std::move(*bytes), seconds};
}

} // namespace vellory
