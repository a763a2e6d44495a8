// A sprite whose picture stretches to its content size, either as a whole or in nine slices.
#pragma once

#include "engine/scene/NineSliceSprite.h"
#include "framework/widgets/RQSprite.h"

namespace vellory {

class RQSpriteImageView : public RQSprite {
public:
    static RQSpriteImageView* create() { return makeInitialised<RQSpriteImageView>(); }
    static RQSpriteImageView* create(const std::string& file, bool premultiplied = true);

    bool init() override;
    bool initWithFile(const std::string& file, bool premultiplied = true) override;
    bool initWithFile(const std::string& file, const Rect& rect, bool premultiplied = true) override;

    /// What is seen. Loading another picture replaces it.
    NineSliceSprite* getNineSliceSprite() const { return m_picture; }

    bool isScale9Enabled() const { return m_scale9; }
    void setScale9Enabled(bool enabled);
    const Rect& getCapInsets() const { return m_capInsets; }
    void setCapInsets(const Rect& insets);

    /// On, the first size that is set stays, whatever is set or loaded later.
    void keepContentSize(bool keep) { m_keepsSize = keep; }
    void setContentSize(Size size) override;
    void setBlendFunc(BlendFunc blend) override;
    void setGrayEnabled(bool gray, bool recursive = true) override;

    using RQSprite::loadSpriteTexture;
    /// Always loads at once.
    void loadSpriteTexture(bool async) override;
    void loadLazySpriteTexture() override;

    void visit(Renderer& renderer, const Mat4& parentTransform) override;

    RQBase* clone(bool withCallbacks = false, bool withPlainChildren = true) override;

protected:
    /// Takes note of the picture that has just been loaded, and sizes the view.
    virtual bool loadTextureAfter(const std::string& file);
    void asyncLoadCallback(Texture*) override {}

private:
    bool hasKeptSize() const { return m_keepsSize && !m_keptSize.isZero(); }
    bool showPicture(NineSliceSprite* picture);
    void fitPicture();

    RefPtr<NineSliceSprite> m_picture;
    Rect m_capInsets;
    Size m_keptSize;
    bool m_scale9 = false;
    bool m_keepsSize = false;
};

} // namespace vellory
