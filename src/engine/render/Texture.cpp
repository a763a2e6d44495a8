/*
 * Holds a picture from any thread until GL needs it. The constructors only fill a buffer in memory
 * and add to an atomic byte total, which the destructor lowers again. The first bind or getGLName
 * call uploads that buffer and empties it, and from then on an empty buffer means that GL has the
 * pixels. update follows the same sign: it patches either the buffer or the GL texture. The calls
 * that reach GL need a current context on their thread.
 */
#include "engine/render/Texture.h"

#include "engine/render/GL.h"

#include <atomic>
#include <bit>
#include <cstring>

namespace vellory {

namespace {

std::atomic<std::size_t> s_totalBytes{0};

// Pixels wait and are uploaded blue first: a software rasteriser has its fast paths for that order alone.
void swapRedAndBlue(std::span<std::uint8_t> bytes)
{
    // The mask is built from bytes, not from a number, so it covers the first and third byte on
    // any byte order. Rotating by 16 bits then makes those two change places: 10 20 30 40 becomes
    // 30 20 10 40. A second swap restores the first state.
    constexpr auto kRedAndBlue = std::bit_cast<std::uint32_t>(Color4{255, 0, 255, 0});
    for (std::size_t at = 0; at + Image::kBytesPerPixel <= bytes.size(); at += Image::kBytesPerPixel) {
        std::uint32_t pixel;
        std::memcpy(&pixel, &bytes[at], sizeof pixel);
        pixel = (pixel & ~kRedAndBlue) | std::rotl(pixel & kRedAndBlue, 16);
        std::memcpy(&bytes[at], &pixel, sizeof pixel);
    }
}

// Taken by value, so a vector that is moved in is converted in place without a second buffer.
std::vector<std::uint8_t> blueFirstPixels(std::vector<std::uint8_t> bytes)
{
    swapRedAndBlue(bytes);
    return bytes;
}

std::vector<std::uint8_t> blueFirstPixels(const Image& image)
{
    return blueFirstPixels(std::vector(image.getBytes().begin(), image.getBytes().end()));
}

RefPtr<Image> copyOf(const Image& image)
{
    const AlphaMode mode = image.hasPremultipliedAlpha() ? AlphaMode::Premultiplied : AlphaMode::Straight;
    return makeRef<Image>(image.getWidth(), image.getHeight(), mode,
                          std::vector(image.getBytes().begin(), image.getBytes().end()));
}

/// Puts blue-first pixels into an order that this GL takes, and names it.
GLenum prepareForUpload(std::span<std::uint8_t> pixels)
{
    // GL returns null here when no context is current, hence the test before the search.
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (extensions && std::strstr(extensions, "GL_EXT_texture_format_BGRA8888"))
        return GL_BGRA_EXT;
    swapRedAndBlue(pixels);
    return GL_RGBA;
}

} // namespace

// The copy lives until the delegated constructor has taken its pixels.
Texture::Texture(const Image& image, std::string name) : Texture(std::move(*copyOf(image)), std::move(name)) {}

// Members are initialised in the order of their declaration, which matters here: the sides, alpha
// mode and coverage must be read before releaseBytes takes the pixels away.
Texture::Texture(Image&& image, std::string name)
    : m_width(image.getWidth()),
      m_height(image.getHeight()),
      m_mode(image.hasPremultipliedAlpha() ? AlphaMode::Premultiplied : AlphaMode::Straight),
      m_name(std::move(name)),
      m_coverage(Coverage::of(image)),
      m_waitingPixels(blueFirstPixels(image.releaseBytes()))
{
    s_totalBytes += byteCount();
}

// The sides are clamped first and declared first, so byteCount already works for the buffer, which
// starts out zeroed.
Texture::Texture(int width, int height, AlphaMode mode)
    : m_width(std::clamp(width, 0, Image::kMaxSide)),
      m_height(std::clamp(height, 0, Image::kMaxSide)),
      m_mode(mode),
      m_coverage(Coverage::unknown(m_width, m_height)),
      m_waitingPixels(byteCount())
{
    s_totalBytes += byteCount();
}

Texture::~Texture()
{
    // The sides stay as constructed, so this subtracts exactly what was added.
    s_totalBytes -= byteCount();
}

std::size_t Texture::getTotalBytes()
{
    return s_totalBytes;
}

std::size_t Texture::byteCount() const
{
    // The cast comes first so that the whole product is computed in std::size_t.
    return static_cast<std::size_t>(m_width) * m_height * Image::kBytesPerPixel;
}

void Texture::setSmooth(bool smooth)
{
    // Or-ing keeps an earlier change that bind has not applied yet.
    m_filterChanged |= std::exchange(m_smooth, smooth) != smooth;
}

bool Texture::update(int x, int y, const Image& image)
{
    const int width = image.getWidth();
    const int height = image.getHeight();
    // Subtracting avoids the overflow that x + width could have. A 30 pixel image in a 100 pixel
    // texture may start at 70 at most; an image wider than the texture gives a negative limit,
    // which no x passes.
    if (x < 0 || y < 0 || x > m_width - width || y > m_height - height)
        return false;
    // The old coverage described pixels that are now being replaced.
    m_coverage = Coverage::unknown(m_width, m_height);
    std::vector<std::uint8_t> pixels = blueFirstPixels(image);
    if (m_waitingPixels.empty()) {
        bind();
        // GL ES wants the format with which the texture was created; upload asks the same
        // function, so the two agree.
        const GLenum order = prepareForUpload(pixels);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, order, GL_UNSIGNED_BYTE, pixels.data());
    } else {
        // Rows are copied one by one because the texture may be wider than the image. With 4 bytes
        // per pixel, (5, 2) in a texture 100 wide starts at byte (2 * 100 + 5) * 4 = 820.
        const auto rowBytes = static_cast<std::size_t>(width) * Image::kBytesPerPixel;
        for (int row = 0; row < height; ++row)
            std::copy_n(pixels.data() + row * rowBytes, rowBytes,
                        m_waitingPixels.data() +
                            ((static_cast<std::size_t>(y) + row) * m_width + x) * Image::kBytesPerPixel);
    }
    return true;
}

void Texture::bind()
{
    // getGLName may upload first, which raises m_filterChanged, so the test below has to come
    // after it.
    glBindTexture(GL_TEXTURE_2D, getGLName());
    if (std::exchange(m_filterChanged, false)) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, m_smooth ? GL_LINEAR : GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, m_smooth ? GL_LINEAR : GL_NEAREST);
    }
}

unsigned Texture::getGLName()
{
    if (!m_glName)
        upload();
    return m_glName.get();
}

void Texture::upload()
{
    m_glName = GLName(GLName::Kind::Texture);
    // A new GL texture starts with a minifying filter that expects mipmaps, and none are made
    // here, so bind must set the filters.
    m_filterChanged = true;
    glBindTexture(GL_TEXTURE_2D, m_glName.get());
    // GL ES 2 samples a texture whose sides are not powers of two only when it is clamped.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Emptying the member switches update over to GL; the local copy is freed on return.
    std::vector<std::uint8_t> pixels = std::exchange(m_waitingPixels, {});
    const GLenum order = prepareForUpload(pixels);
    glTexImage2D(GL_TEXTURE_2D, 0, order, m_width, m_height, 0, order, GL_UNSIGNED_BYTE, pixels.data());
}

} // namespace vellory
