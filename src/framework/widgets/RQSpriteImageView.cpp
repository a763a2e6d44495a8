/*
 * Draws its picture through a nine-slice child instead of the sprite's own texture. Loading a real
 * picture first passes through `showPicture`, which replaces the child and gives it the view's
 * settings, and then through `loadTextureAfter`, which notes the file, sizes the view and has
 * `fitPicture` stretch the child. Slicing, cap insets and the kept size are stored in the view,
 * because the child is replaced with each picture.
 */
#include "framework/widgets/RQSpriteImageView.h"

#include "engine/render/TextureCache.h"

namespace vellory {

RQSpriteImageView* RQSpriteImageView::create(const std::string& file, bool premultiplied)
{
    auto* view = makeAutoreleased<RQSpriteImageView>();
    return view->initWithFile(file, premultiplied) ? view : nullptr;
}

bool RQSpriteImageView::init()
{
    return RQSprite::init() && showPicture(NineSliceSprite::create());
}

bool RQSpriteImageView::initWithFile(const std::string& file, bool premultiplied)
{
    const StraightAlphaScope straight(!premultiplied);
    // If the file cannot be read, the null picture stops the chain: the old child stays and
    // neither file name nor size changes.
    return showPicture(NineSliceSprite::create(file)) && loadTextureAfter(file);
}

bool RQSpriteImageView::initWithFile(const std::string& file, const Rect& rect, bool premultiplied)
{
    const StraightAlphaScope straight(!premultiplied);
    NineSliceSprite* picture = NineSliceSprite::create();
    return picture->initWithFile(file, rect) && showPicture(picture) && loadTextureAfter(file);
}

// The old picture goes whatever the file holds: one that cannot be read leaves the empty image at the view's size.
void RQSpriteImageView::loadSpriteTexture(bool)
{
    if (isSpriteLoaded())
        return;
    const std::string file = getSpriteFileName();
    NineSliceSprite* picture = NineSliceSprite::create(file);
    showPicture(picture ? picture : NineSliceSprite::create());
    loadTextureAfter(file);
}

void RQSpriteImageView::loadLazySpriteTexture()
{
    // The base class sets the size here, because this class's own setter could record the
    // placeholder's size as the one to keep.
    if (showPicture(NineSliceSprite::create(kPlaceholderFile)))
        RQSprite::setContentSize(m_picture->getContentSize());
    markUnloaded();
}

bool RQSpriteImageView::loadTextureAfter(const std::string& file)
{
    markLoaded(file);
    // Again the base setter, so that a picture's natural size is never taken for a kept one. With
    // 200 by 100 kept, loading a 64 by 64 picture leaves the view at 200 by 100. The size must be
    // set before `fitPicture`, which reads it.
    RQSprite::setContentSize(hasKeptSize() ? m_keptSize : m_picture->getContentSize());
    fitPicture();
    m_picture->setColor(kWhite);
    m_picture->setOpacity(kOpaque);
    return true;
}

bool RQSpriteImageView::showPicture(NineSliceSprite* picture)
{
    // Null is accepted so that callers can pass on the result of a failed creation; the old
    // picture then stays.
    if (!picture)
        return false;
    if (m_picture)
        m_picture->removeFromParent();
    m_picture = picture;
    picture->setAnchorPoint(Anchor::kBottomLeft);
    // A new child knows nothing of the view's settings, so they are applied to each one.
    picture->setScale9Enabled(m_scale9);
    picture->setCapInsets(m_capInsets);
    picture->setCascadeColorEnabled(true);
    picture->setCascadeOpacityEnabled(true);
    showInGray(*picture, isGrayEnabled());
    getProtectedNode()->addChild(picture);
    return true;
}

void RQSpriteImageView::setContentSize(Size size)
{
    // While keeping is off, each size set is remembered, so switching it on later holds the last
    // of them. A zero size counts as none. Once a size is held, new ones are ignored.
    if (!hasKeptSize()) {
        m_keptSize = size;
        RQSprite::setContentSize(size);
    }
    fitPicture();
}

void RQSpriteImageView::fitPicture()
{
    if (!m_picture)
        return;
    const Size natural = m_picture->getOriginalSize();
    // In slices the child takes the view's size and the scale goes back to 1, undoing any earlier
    // stretch. As a whole it keeps its natural size and is scaled: 50 by 20 in a view of 100 by 60
    // gives 2 and 3. An empty picture is not scaled, which avoids dividing by zero.
    m_picture->setContentSize(m_scale9 ? getContentSize() : natural);
    if (m_scale9)
        m_picture->setScale(1);
    else if (natural.width > 0 && natural.height > 0)
        m_picture->setScaleXY(getContentSize().toVec2() / natural.toVec2());
}

void RQSpriteImageView::setScale9Enabled(bool enabled)
{
    m_scale9 = enabled;
    if (m_picture)
        m_picture->setScale9Enabled(enabled);
    // The two modes stretch the child differently, so it has to be fitted anew.
    fitPicture();
}

void RQSpriteImageView::setCapInsets(const Rect& insets)
{
    m_capInsets = insets;
    if (m_picture)
        m_picture->setCapInsets(insets);
}

void RQSpriteImageView::setBlendFunc(BlendFunc blend)
{
    // The child holds the blend function, which is why `clone` reads it from there.
    if (m_picture)
        m_picture->setBlendFunc(blend);
}

void RQSpriteImageView::setGrayEnabled(bool gray, bool recursive)
{
    if (m_picture)
        showInGray(*m_picture, gray);
    RQSprite::setGrayEnabled(gray, recursive);
}

void RQSpriteImageView::visit(Renderer& renderer, const Mat4& parentTransform)
{
    // Flips are set on the view, but the child is what is seen, so they are handed down before
    // each drawing.
    if (m_picture) {
        m_picture->setFlippedX(isFlippedX());
        m_picture->setFlippedY(isFlippedY());
    }
    RQSprite::visit(renderer, parentTransform);
}

RQBase* RQSpriteImageView::clone(bool withCallbacks, bool withPlainChildren)
{
    RQSpriteImageView* copy = create();
    if (const std::string& file = getSpriteFileName(); !file.empty()) {
        copy->setSpriteFileName(file);
        // A new view counts as loaded, so the flag must be cleared for the load to happen. If the
        // original is not loaded, the copy only remembers the name.
        copy->markUnloaded();
        if (isSpriteLoaded())
            copy->loadSpriteTexture(false);
    }
    if (!m_keptSize.isZero())
        copy->setContentSize(m_keptSize);
    copy->keepContentSize(m_keepsSize);
    copy->setCapInsets(m_capInsets);
    copy->setScale9Enabled(m_scale9);

    copyProperties(this, copy, withCallbacks);
    copy->setOpacity(getOpacity());
    copy->setColor(getColor());
    if (m_picture)
        copy->setBlendFunc(m_picture->getBlendFunc());
    cloneSubNodes(this, copy, withCallbacks, withPlainChildren);
    return copy;
}

} // namespace vellory
