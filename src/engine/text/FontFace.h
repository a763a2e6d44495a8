// One font file: shapes and rasterises runs of text at any size. Main thread only.
#pragma once

#include <SDL_ttf.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vellory {

/// How much of each pixel a run of text covers, top row first.
struct Ink {
    /// The top left corner, from the pen's place on the baseline; y runs downwards.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

/// Lengths are in ems unless they are called pixels.
class FontFace {
public:
    /// Faces are shared and stay for good. Null, after one log line, when the file is missing or malformed.
    static FontFace* open(const std::string& file);
    explicit FontFace(std::string bytes);

    float getAscent() const;
    float getLineHeight() const;
    bool hasGlyph(char32_t character) const;
    float getAdvance(std::u32string_view run);

    /// With an outline, only the stroke along the letters' edges.
    Ink rasterise(std::u32string_view run, int pixelSize, int outlinePixels);

private:
    struct Closer {
        void operator()(TTF_Font* font) const;
    };
    using Handle = std::unique_ptr<TTF_Font, Closer>;

    Handle openAt(int pixelSize, int outlinePixels) const;
    TTF_Font* sizedAt(int pixelSize, int outlinePixels);

    std::string m_bytes;
    Handle m_reference;
    std::map<std::pair<int, int>, Handle> m_sized;
    std::map<std::u32string, float, std::less<>> m_advances;
};

} // namespace vellory
