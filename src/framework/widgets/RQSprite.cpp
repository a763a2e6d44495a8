/*
 * Creates sprites from files, frames or textures, and loads, swaps and unloads their pictures
 * later on. Three fields steer this: the remembered name, whether its picture has been asked for,
 * and whether the name is looked up among sprite frames or read as a file. Swaps by suffix,
 * including those made on enabling and disabling, go through `swapTo`, which names the new file,
 * clears the loaded flag and starts a load. Unloading puts the placeholder on show but leaves the
 * name alone, so that the next load brings the same picture back.
 */
#include "framework/widgets/RQSprite.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrameCache.h"
#include "framework/utils/DebugLog.h"
#include "framework/utils/Files.h"

namespace vellory {

RQSprite* RQSprite::create(const std::string& file, bool premultiplied)
{
    RQSprite* sprite = create();
    return sprite->initWithFile(file, premultiplied) ? sprite : nullptr;
}

RQSprite* RQSprite::spriteWithoutLoad(const std::string& file)
{
    RQSprite* sprite = create();
    sprite->m_file = file;
    sprite->loadLazySpriteTexture();
    return sprite;
}

RQSprite* RQSprite::createWithSpriteFrame(SpriteFrame* frame)
{
    RQSprite* sprite = create();
    return sprite->initWithSpriteFrame(frame) ? sprite : nullptr;
}

RQSprite* RQSprite::createWithSpriteFrameName(const std::string& name)
{
    RQSprite* sprite = create();
    return sprite->initWithSpriteFrameName(name) ? sprite : nullptr;
}

RQSprite* RQSprite::createWithSpriteFrame()
{
    RQSprite* sprite = create();
    // The sprite still counts as loaded, so a name has to come through the `loadSpriteTexture`
    // that takes a file, which clears that flag first.
    sprite->m_usesFrames = true;
    return sprite;
}

RQSprite* RQSprite::createWithTexture(Texture* texture, const std::string& name)
{
    RQSprite* sprite = create();
    // The name is not read now. It is what a load after an unload will look for.
    sprite->m_file = name;
    return sprite->initWithTexture(texture) ? sprite : nullptr;
}

RQSprite::RQSprite()
{
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
}

bool RQSprite::initWithFile(const std::string& file, bool premultiplied)
{
    // The scope object must live until the function returns, because the picture is read in the
    // last statement.
    const StraightAlphaScope straight(!premultiplied);
    markLoaded(file);
    return Sprite::initWithFile(file);
}

bool RQSprite::initWithFile(const std::string& file, const Rect& rect, bool premultiplied)
{
    const StraightAlphaScope straight(!premultiplied);
    markLoaded(file);
    return Sprite::initWithFile(file, rect);
}

bool RQSprite::initWithSpriteFrameName(const std::string& name)
{
    m_file = name;
    SpriteFrame* frame = SpriteFrameCache::getInstance().find(name);
    if (!frame)
        debugLog("initWithSpriteFrameName", "no sprite frame " + name);
    // A missing frame is passed on as null, which makes the initialisation fail there.
    return initWithSpriteFrame(frame);
}

bool RQSprite::initWithSpriteFrame(SpriteFrame* frame)
{
    m_loaded = m_usesFrames = true;
    return frame && Sprite::initWithSpriteFrame(frame);
}

void RQSprite::markLoaded(const std::string& file)
{
    m_file = file;
    m_loaded = true;
}

void RQSprite::loadSpriteTexture(bool async)
{
    // The flag is raised before the load begins, so a second call while a picture is still on its
    // way does not ask for it twice.
    if (std::exchange(m_loaded, true))
        return;
    if (m_usesFrames)
        keepingPose([this] { initWithSpriteFrameName(m_file); });
    else if (async)
        loadInBackground();
    else
        asyncLoadCallback(TextureCache::getInstance().load(m_file));
}

void RQSprite::loadSpriteTexture(const std::string& file, bool async, bool premultiplied)
{
    // The scope ends with this call, so it is set only for a load that also finishes within it.
    const StraightAlphaScope straight(!async && !premultiplied);
    m_file = file;
    // Without this the guard in the other overload would return at once for a sprite that already
    // shows a picture.
    m_loaded = false;
    loadSpriteTexture(async);
}

// The callbacks hold the sprite. By the time a picture arrives, the sprite may have been told to show another.
// A picture that could not be read does not count as loaded, so that the next load asks for it again.
void RQSprite::loadInBackground()
{
    const RefPtr<RQSprite> self = this;
    // The file name is copied at the time of the request. If b.png is asked for while a.png is
    // loading, a.png arrives to find another name and is dropped. An unload clears the flag, so a
    // late picture cannot replace the placeholder.
    const auto stillWanted = [self, file = m_file] { return self->m_loaded && self->m_file == file; };
    const auto show = [self, stillWanted](Texture* texture) {
        if (stillWanted())
            self->asyncLoadCallback(texture);
    };
    const auto fail = [self, stillWanted] {
        if (stillWanted())
            self->m_loaded = false;
        // This is called for an outdated request too, so an override cannot assume that the failed
        // file is the one now remembered.
        self->asyncLoadFailCallback();
    };
    TextureCache::getInstance().loadAsync(m_file, show, fail);
}

void RQSprite::asyncLoadCallback(Texture* texture)
{
    // A null texture leaves the present picture on show.
    if (texture)
        keepingPose([&] { initWithTexture(texture); });
}

void RQSprite::loadLazySpriteTexture()
{
    // Goes straight to the base class, because this class's own `initWithFile` would overwrite the
    // remembered name with the placeholder's.
    Sprite::initWithFile(kPlaceholderFile);
    m_loaded = false;
}

void RQSprite::unloadSpriteTexture()
{
    if (m_loaded)
        keepingPose([this] { loadLazySpriteTexture(); });
}

// Initialising a sprite from a picture centres its anchor and clears its flips.
void RQSprite::keepingPose(const std::function<void()>& change)
{
    const Vec2 anchor = getAnchorPoint();
    const bool flippedX = isFlippedX();
    const bool flippedY = isFlippedY();
    change();
    setAnchorPoint(anchor);
    setFlippedX(flippedX);
    setFlippedY(flippedY);
}

void RQSprite::loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& extension, bool async)
{
    // With this kind of suffix the extension is itself the whole name of the file to show.
    // Otherwise a new name is built, and if it comes out unchanged nothing is loaded.
    if (suffix.starts_with(kWholeFileSuffix))
        swapTo(extension, async);
    else if (const std::string file = Files::addFileSuffix(m_file, suffix, extension); file != m_file)
        swapTo(file, async);
}

void RQSprite::loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async)
{
    if (suffix.starts_with(kWholeFileSuffix))
        swapTo(getNormalFileName(), async);
    else if (const std::string file = Files::removeFileSuffix(m_file, suffix); file != m_file)
        swapTo(file, async);
}

void RQSprite::swapTo(const std::string& file, bool async)
{
    // The same file is loaded again only if the sprite is not loaded, and an empty name is
    // ignored.
    if (!file.empty() && !(m_loaded && file == m_file))
        loadSpriteTexture(file, async);
}

void RQSprite::setEnabled(bool enabled, bool recursive)
{
    RQBase::setEnabled(enabled, recursive);
    // Both swaps use the default for `async`, so the picture is loaded at once.
    const PictureSwap& swap = getDisabledSwap();
    if (swap.isSet() && enabled)
        loadSpriteTextureRemoveSuffix(swap.suffix);
    else if (swap.isSet())
        loadSpriteTextureAddSuffix(swap.suffix, swap.extension);
}

RQBase* RQSprite::clone(bool withCallbacks, bool withPlainChildren)
{
    RQSprite* copy = create();
    // A frame is looked up only if the original is showing one. With a null frame the
    // initialisation below fails, and the copy takes the original's texture and rectangle instead.
    SpriteFrame* frame = m_usesFrames && m_loaded ? SpriteFrameCache::getInstance().find(m_file) : nullptr;
    if (!copy->initWithSpriteFrame(frame) && getTexture())
        copy->initWithTexture(getTexture(), getTextureRect(), isTextureRectRotated());
    // Initialising from a frame marks the copy as loaded and as using frames, even when the frame
    // is null, so the original's state has to be written afterwards.
    copy->m_file = m_file;
    copy->m_usesFrames = m_usesFrames;
    copy->m_loaded = m_loaded;

    copyProperties(this, copy, withCallbacks);
    copy->setOpacity(getOpacity());
    copy->setColor(getColor());
    copy->setBlendFunc(getBlendFunc());
    // The flips come after the initialisation, which would clear them.
    copy->setFlippedX(isFlippedX());
    copy->setFlippedY(isFlippedY());
    cloneFamilyInto(*copy, withCallbacks, withPlainChildren);
    return copy;
}

} // namespace vellory
