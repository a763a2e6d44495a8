// An image's pixels.
#include "engine/render/Image.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace vellory {

namespace {

// Undoes the multiplication, rounding to nearest: channel 64 at alpha 128 gives (16320 + 64) / 128
// = 128. A channel above its alpha would pass 255 and is capped, and alpha 0 gives 0 instead of a
// division by zero.
std::uint8_t divided(unsigned channel, unsigned alpha)
{
    return alpha == 0 ? 0 : std::min(255u, (channel * 255 + alpha / 2) / alpha);
}

void unpremultiply(std::span<std::uint8_t> bytes)
{
    for (std::size_t at = 0; at < bytes.size(); at += Image::kBytesPerPixel) {
        std::uint8_t* pixel = &bytes[at];
        if (const std::uint8_t alpha = pixel[3]; alpha != kOpaque) {
            pixel[0] = divided(pixel[0], alpha);
            pixel[1] = divided(pixel[1], alpha);
            pixel[2] = divided(pixel[2], alpha);
        }
    }
}

// Two channels at a time, without branches, so that the compiler can work on many pixels at once; an opaque pixel
// multiplies to itself. Each channel becomes channel * alpha / 255, rounded to nearest.
void premultiply(std::span<std::uint8_t> bytes)
{
    constexpr std::uint32_t kLowBytes = 0x00ff00ff;
    constexpr std::uint32_t kHalves = 0x00800080;
    const auto times = [](std::uint32_t pair, std::uint32_t alpha) {
        // Each 16-bit half holds at most 255 * 255 + 128 = 65153, and adding its own high byte
        // still stays below 65536, so nothing carries into the neighbour. For 200 at alpha 128:
        // 25728, plus 100, shifted down by 8, is 100.
        const std::uint32_t product = pair * alpha + kHalves;
        return ((product + ((product >> 8) & kLowBytes)) >> 8) & kLowBytes;
    };
    for (std::size_t at = 0; at + Image::kBytesPerPixel <= bytes.size(); at += Image::kBytesPerPixel) {
        std::uint32_t pixel;
        std::memcpy(&pixel, &bytes[at], sizeof pixel);
        // Alpha is the fourth byte in memory, which is the top byte of a little-endian word.
        const std::uint32_t alpha = pixel >> 24;
        const std::uint32_t redAndBlue = times(pixel & kLowBytes, alpha);
        const std::uint32_t green = times((pixel >> 8) & 0xff, alpha) << 8;
        pixel = (alpha << 24) | green | redAndBlue;
        std::memcpy(&bytes[at], &pixel, sizeof pixel);
    }
}

} // namespace

// offsetOf reads m_width, so m_bytes must stay declared after the sizes. Its bytes start as zero,
// which is transparent in either mode.
Image::Image(int width, int height, AlphaMode mode)
    : m_width(std::clamp(width, 0, kMaxSide)),
      m_height(std::clamp(height, 0, kMaxSide)),
      m_mode(mode),
      m_bytes(offsetOf(0, m_height))
{
}

Image::Image(int width, int height, AlphaMode mode, std::vector<std::uint8_t> bytes)
    : m_width(width), m_height(height), m_mode(mode), m_bytes(std::move(bytes))
{
    // The sides are tested first, so offsetOf is not asked to multiply a negative one.
    if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide || m_bytes.size() != offsetOf(0, height)) {
        m_width = 0;
        m_height = 0;
        m_bytes.clear();
    }
}

std::size_t Image::offsetOf(int x, int y) const
{
    return (static_cast<std::size_t>(y) * m_width + x) * kBytesPerPixel;
}

Color4 Image::getPixel(int x, int y) const
{
    if (!contains(x, y))
        return {};
    const std::uint8_t* pixel = &m_bytes[offsetOf(x, y)];
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void Image::setPixel(int x, int y, Color4 color)
{
    if (contains(x, y))
        std::ranges::copy(std::array{color.r, color.g, color.b, color.a}, &m_bytes[offsetOf(x, y)]);
}

void Image::convertTo(AlphaMode mode)
{
    // The new mode is stored either way; pixels are touched only when it differs from the old one.
    if (std::exchange(m_mode, mode) == mode)
        return;
    if (mode == AlphaMode::Premultiplied)
        premultiply(m_bytes);
    else
        unpremultiply(m_bytes);
}

std::vector<std::uint8_t> Image::releaseBytes()
{
    // With both sides 0, contains() refuses every pixel, so nothing indexes the emptied vector.
    m_width = 0;
    m_height = 0;
    return std::exchange(m_bytes, {});
}

void Image::flipVertically()
{
    const auto row = [this](int y) { return m_bytes.data() + offsetOf(0, y); };
    // Stopping at half the height keeps rows from being swapped back. Of 5 rows, 0 and 4 change
    // places, then 1 and 3, and row 2 stays.
    for (int y = 0; y < m_height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(m_height - 1 - y));
}

} // namespace vellory
