// An image's pixels.
#include "engine/render/Image.h"

#include <algorithm>
#include <array>

namespace vellory {

namespace {

std::uint8_t multiplied(unsigned channel, unsigned alpha)
{
    return (channel * alpha + 127) / 255;
}

std::uint8_t divided(unsigned channel, unsigned alpha)
{
    return alpha == 0 ? 0 : std::min(255u, (channel * 255 + alpha / 2) / alpha);
}

template <auto convert>
void convertTranslucentPixels(std::span<std::uint8_t> bytes)
{
    for (std::size_t at = 0; at < bytes.size(); at += Image::kBytesPerPixel) {
        std::uint8_t* pixel = &bytes[at];
        if (const std::uint8_t alpha = pixel[3]; alpha != kOpaque) {
            pixel[0] = convert(pixel[0], alpha);
            pixel[1] = convert(pixel[1], alpha);
            pixel[2] = convert(pixel[2], alpha);
        }
    }
}

} // namespace

Image::Image(int width, int height, AlphaMode mode)
    : m_width(std::clamp(width, 0, kMaxSide)),
      m_height(std::clamp(height, 0, kMaxSide)),
      m_mode(mode),
      m_bytes(offsetOf(0, m_height))
{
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
    if (std::exchange(m_mode, mode) == mode)
        return;
    if (mode == AlphaMode::Premultiplied)
        convertTranslucentPixels<multiplied>(m_bytes);
    else
        convertTranslucentPixels<divided>(m_bytes);
}

void Image::flipVertically()
{
    const auto row = [this](int y) { return m_bytes.data() + offsetOf(0, y); };
    for (int y = 0; y < m_height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(m_height - 1 - y));
}

} // namespace vellory
