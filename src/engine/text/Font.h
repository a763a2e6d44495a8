// A font at one size: it measures lines of text and turns them into something that can be drawn.
#pragma once

#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vellory {

struct TextLine {
    std::u32string text;
    float width = 0;
    float indent = 0;

    bool operator==(const TextLine&) const = default;
};

/// Untinted quads over one texture, in points from the text's top left corner.
struct Lettering {
    RefPtr<Texture> texture;
    std::vector<Quad> letters;
    std::vector<Quad> outline;
};

class Font {
public:
    virtual ~Font() = default;

    virtual float getLineHeight() const = 0;
    /// How far the pen moves; ink may hang over either end.
    virtual float measure(std::u32string_view text) const = 0;
    /// `density` is the number of screen pixels that a point is going to cover.
    virtual Lettering letter(std::span<const TextLine> lines, float density, float outlineWidth) const = 0;
};

} // namespace vellory
