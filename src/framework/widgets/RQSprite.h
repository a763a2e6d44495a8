// The framework's sprite: a touchable picture that knows its file, so that it can load it late or swap it for another.
#pragma once

#include "engine/scene/Sprite.h"
#include "framework/touch/RQNode.h"

namespace vellory {

class RQSprite : public RQNode<Sprite> {
public:
    /// Stands in for a picture that is not loaded.
    static constexpr const char* kPlaceholderFile = "base/none.png";

    static RQSprite* create() { return makeInitialised<RQSprite>(); }
    static RQSprite* create(const std::string& file, bool premultiplied = true);
    static RQSprite* spriteWithFile(const std::string& file) { return create(file); }
    /// Shows the placeholder until `loadSpriteTexture`.
    static RQSprite* spriteWithoutLoad(const std::string& file);
    static RQSprite* createWithSpriteFrame(SpriteFrame* frame);
    static RQSprite* createWithSpriteFrameName(const std::string& name);
    /// An empty sprite whose file names will be those of sprite frames.
    static RQSprite* createWithSpriteFrame();
    static RQSprite* createWithTexture(Texture* texture, const std::string& name = {});
    RQSprite();

    virtual bool initWithFile(const std::string& file, bool premultiplied = true);
    virtual bool initWithFile(const std::string& file, const Rect& rect, bool premultiplied = true);
    virtual bool initWithSpriteFrameName(const std::string& name);
    bool initWithSpriteFrame(SpriteFrame* frame) override;

    RQInstanceType getRQInstanceType() const override { return RQInstanceType::Sprite; }

    const std::string& getSpriteFileName() const { return m_file; }
    void setSpriteFileName(std::string file) { m_file = std::move(file); }
    /// True from the moment the real picture is asked for, even while it is still on its way.
    bool isSpriteLoaded() const { return m_loaded; }

    /// Loads the remembered file, unless it is loaded. Anchor, flips and tint stay as they are.
    void loadSpriteTexture(bool async) override;
    /// Shows another file. A background load is always premultiplied.
    virtual void loadSpriteTexture(const std::string& file, bool async = false, bool premultiplied = true);
    /// Keeps a literal from being taken for the `async` flag.
    void loadSpriteTexture(const char* file, bool async = false, bool premultiplied = true)
    {
        loadSpriteTexture(std::string(file), async, premultiplied);
    }
    /// Shows the placeholder.
    virtual void loadLazySpriteTexture();
    void unloadSpriteTexture() override;
    void loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& extension,
                                    bool async = false) override;
    void loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async = false) override;

    void setEnabled(bool enabled, bool recursive = false) override;
    RQBase* clone(bool withCallbacks = false, bool withPlainChildren = true) override;

protected:
    /// The picture has arrived, from the background or at once; null when it could not be read.
    virtual void asyncLoadCallback(Texture* texture);
    /// A background load has failed, which leaves the placeholder on show and the sprite not loaded.
    virtual void asyncLoadFailCallback() {}

    void markLoaded(const std::string& file);
    void markUnloaded() { m_loaded = false; }

private:
    void loadInBackground();
    void swapTo(const std::string& file, bool async);
    void keepingPose(const std::function<void()>& change);

    std::string m_file;
    bool m_loaded = true;
    bool m_usesFrames = false;
};

} // namespace vellory
