// A scalable face at one size, with a second face for the characters that it lacks.
#pragma once

#include "engine/text/Font.h"

#include <memory>
#include <string>

namespace vellory {

class FontFace;
struct Ink;

struct FaceChoice {
    std::string file;
    /// Multiplies every size that the face is asked for.
    float scale = 1;
};

class TrueTypeFont : public Font {
public:
    /// Null when the face cannot be opened. The fallback is not read until a character needs it.
    static std::shared_ptr<const Font> open(const FaceChoice& face, const FaceChoice& fallback, float size);

    struct SizedFace {
        FontFace* face;
        float em;
    };
    TrueTypeFont(SizedFace main, std::string fallbackFile, float fallbackEm);

    float getLineHeight() const override;
    float measure(std::u32string_view text) const override;
    Lettering letter(std::span<const TextLine> lines, float density, float outlineWidth) const override;

private:
    SizedFace faceFor(char32_t character) const;
    template <class Visitor>
    float forEachRun(std::u32string_view text, Visitor visitor) const;
    std::vector<Ink> rasterise(std::span<const TextLine> lines, float pixelsPerPoint, int outlinePixels) const;

    SizedFace m_main;
    mutable SizedFace m_fallback;
    mutable std::string m_unopenedFallback;
};

} // namespace vellory
