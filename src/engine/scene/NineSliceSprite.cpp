/*
 * Cuts the picture into three columns and three rows and draws each cell as its own quad. cutAxis
 * works out one axis at a time, pairing places in the node with fractions of the picture, and draw
 * combines the two results.
 */
#include "engine/scene/NineSliceSprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <array>

namespace vellory {

namespace {

/// The four cuts along one axis: where they lie in the node, and at which fractions of the picture.
struct Cuts {
    // Neighbouring entries bound one strip, so four cuts make three strips.
    std::array<float, 4> places;
    std::array<float, 4> fractions;
};

// When the node is too small for both caps, they shrink alike.
Cuts cutAxis(float length, float pictureLength, float firstCap, float lastCap, bool flipped)
{
    firstCap = std::clamp(firstCap, 0.0f, pictureLength);
    // The last cap gets at most what the first leaves, so the two never overlap in the picture.
    lastCap = std::clamp(lastCap, 0.0f, pictureLength - firstCap);
    if (flipped)
        std::swap(firstCap, lastCap);
    // Caps of 20 and 20 in a length of 30 shrink by 0.75, giving places 0, 15, 15, 30. The
    // fractions keep the full caps, so these are squeezed, not cropped.
    const float shrink = firstCap + lastCap > length ? length / (firstCap + lastCap) : 1;
    return {{0, firstCap * shrink, length - lastCap * shrink, length},
            {0, firstCap / pictureLength, 1 - lastCap / pictureLength, 1}};
}

} // namespace

NineSliceSprite* NineSliceSprite::create()
{
    return makeInitialised<NineSliceSprite>();
}

NineSliceSprite* NineSliceSprite::create(const std::string& file)
{
    return createWithTexture(TextureCache::getInstance().load(file));
}

NineSliceSprite* NineSliceSprite::createWithTexture(Texture* texture)
{
    // The local reference frees the sprite if initialisation fails.
    const auto sprite = makeRef<NineSliceSprite>();
    return sprite->initWithTexture(texture) ? autorelease(sprite) : nullptr;
}

Rect NineSliceSprite::getStretchedPart() const
{
    const Size picture = getOriginalSize();
    if (!m_scale9Enabled)
        return {{}, picture};
    // For a picture of 90 by 60 the default is 30 by 20 at (30, 20).
    return m_capInsets == Rect() ? Rect(picture.toVec2() / 3.0f, picture * (1.0f / 3)) : m_capInsets;
}

void NineSliceSprite::draw(Renderer& renderer, const Mat4& transform)
{
    const Size picture = getOriginalSize();
    // cutAxis divides by the picture's sides, so they must be above zero.
    if (getDisplayedOpacity() == 0 || picture.width <= 0 || picture.height <= 0)
        return;
    const Size size = getContentSize();
    const Rect middle = getStretchedPart();
    const Cuts x = cutAxis(size.width, picture.width, middle.minX(), picture.width - middle.maxX(), isFlippedX());
    // Row 0 is the bottom one, but the insets count from the top, so the first cap is what lies
    // below the middle part.
    const Cuts y = cutAxis(size.height, picture.height, picture.height - middle.maxY(), middle.minY(), isFlippedY());

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect area(x.places[column], y.places[row], x.places[column + 1] - x.places[column],
                            y.places[row + 1] - y.places[row]);
            const Vec2 from(x.fractions[column], y.fractions[row]);
            const Vec2 to(x.fractions[column + 1], y.fractions[row + 1]);
            // Strips without extent are skipped; without caps only the middle quad remains.
            if (area.size.width > 0 && area.size.height > 0)
                renderer.drawQuad(getMaterial(), makeQuad(area, from, to), transform);
        }
    }
}

} // namespace vellory
