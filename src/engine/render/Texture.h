// A picture that can be drawn. It may be made and dropped on any thread: GL first hears of it when it is drawn.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Coverage.h"
#include "engine/render/GLName.h"
#include "engine/render/Image.h"
#include "engine/render/PixelRect.h"

#include <cstddef>
#include <string>
#include <vector>

namespace vellory {

/// Texture coordinates run from (0, 0) at the picture's top left to (1, 1) at its bottom right.
class Texture : public Ref {
public:
    explicit Texture(const Image& image, std::string name = {});
    /// Takes the image's pixels over instead of copying them, and leaves it empty.
    explicit Texture(Image&& image, std::string name = {});
    /// A transparent texture, to be filled by `update` or drawn into.
    Texture(int width, int height, AlphaMode mode = AlphaMode::Premultiplied);
    ~Texture() override;

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    Size getContentSize() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }
    bool hasPremultipliedAlpha() const { return m_mode == AlphaMode::Premultiplied; }
    /// The path or key by which it was asked for; empty for a texture that is in no cache.
    const std::string& getName() const { return m_name; }
    const Coverage& getCoverage() const { return m_coverage; }

    /// Linear filtering (the default) or nearest pixel.
    void setSmooth(bool smooth);

    /// Replaces the pixels under `image`, whose top left goes to (x, y). False when it does not fit. Main thread only.
    bool update(int x, int y, const Image& image);

    /// Uploads it if need be and binds it to the active unit. For the renderer and for custom commands.
    void bind();
    unsigned getGLName();

    /// The size of all live textures.
    static std::size_t getTotalBytes();

private:
    std::size_t byteCount() const;
    void upload();

    int m_width;
    int m_height;
    AlphaMode m_mode;
    std::string m_name;
    Coverage m_coverage;
    std::vector<std::uint8_t> m_waitingPixels; // blue first
    GLName m_glName;
    bool m_smooth = true;
    bool m_filterChanged = true;
};

} // namespace vellory
