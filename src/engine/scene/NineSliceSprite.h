// A sprite that stretches to its content size while its corners keep theirs.
#pragma once

#include "engine/scene/Sprite.h"

namespace vellory {

/// Loading a picture (`setTexture` keeps the anchor, `initWithFile` centres it) resets the content size to the
/// picture's.
class NineSliceSprite : public Sprite {
public:
    static NineSliceSprite* create();
    static NineSliceSprite* create(const std::string& file);
    static NineSliceSprite* createWithTexture(Texture* texture);

    /// The part that stretches, in pixels from the picture's top left. The zero rectangle is the middle third.
    void setCapInsets(const Rect& insets) { m_capInsets = insets; }
    const Rect& getCapInsets() const { return m_capInsets; }

    /// On at first. Off, the picture is stretched as a whole.
    void setScale9Enabled(bool enabled) { m_scale9Enabled = enabled; }
    bool isScale9Enabled() const { return m_scale9Enabled; }

    /// The picture's own size.
    Size getOriginalSize() const { return getTextureRect().size; }

    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    Rect getStretchedPart() const;

    Rect m_capInsets;
    bool m_scale9Enabled = true;
};

} // namespace vellory
