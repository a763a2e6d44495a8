// A picture in main memory: RGBA bytes, top row first. Safe to make and use on any thread.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/RefPtr.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vellory {

/// Whether a picture's colours have been multiplied by its alpha.
enum class AlphaMode { Premultiplied, Straight };

class Image : public Ref {
public:
    static constexpr int kBytesPerPixel = 4;
    static constexpr int kMaxSide = 8192;

    /// Reads a PNG or JPEG through the search paths; null, with a log line, when it is missing or malformed.
    static RefPtr<Image> load(const std::string& path, AlphaMode mode = AlphaMode::Premultiplied);
    /// Decodes the contents of a PNG or JPEG file; null when they are malformed.
    static RefPtr<Image> decode(std::span<const std::uint8_t> file, AlphaMode mode = AlphaMode::Premultiplied);

    /// A transparent picture. `mode` says how its pixels are going to be written.
    Image(int width, int height, AlphaMode mode = AlphaMode::Premultiplied);
    /// A picture of these pixels, which must be `width * height * kBytesPerPixel` bytes; else an empty one.
    Image(int width, int height, AlphaMode mode, std::vector<std::uint8_t> bytes);

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    bool hasPremultipliedAlpha() const { return m_mode == AlphaMode::Premultiplied; }

    std::span<std::uint8_t> getBytes() { return m_bytes; }
    std::span<const std::uint8_t> getBytes() const { return m_bytes; }

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    /// Outside the picture a pixel reads as transparent, and writing it does nothing.
    Color4 getPixel(int x, int y) const;
    void setPixel(int x, int y, Color4 color);

    /// Converts the pixels, rounding to nearest.
    void convertTo(AlphaMode mode);
    /// Hands the pixels over and leaves an empty picture of no size behind.
    std::vector<std::uint8_t> releaseBytes();
    void flipVertically();

    /// Writes the bytes as they are, atomically: JPEG for ".jpg" and ".jpeg", otherwise PNG.
    /// What the texture cache holds for that path is forgotten.
    bool saveToFile(const std::string& fullPath, bool keepAlpha = true) const;

private:
    std::size_t offsetOf(int x, int y) const;

    int m_width;
    int m_height;
    AlphaMode m_mode;
    std::vector<std::uint8_t> m_bytes;
};

} // namespace vellory
