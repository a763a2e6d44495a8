// The base of the sprites that draw with a program of their own, and the cache of those programs.
#pragma once

#include "engine/render/ProgramState.h"
#include "framework/shaders/RQSpriteBlendEquation.h"

#include <map>

namespace vellory {

class RQSpriteShader : public RQSpriteBlendEquation {
public:
    /// The program cached under that name, made from the fragment source when there is none yet.
    static Program* addShader(std::string_view name, std::string_view fragmentSource);
    /// Null when it has not been added.
    static Program* getShader(std::string_view name);

    using RQSpriteBlendEquation::initWithTexture;
    bool initWithTexture(Texture* texture, const Rect& rect, bool rotated) override;

    /// The second picture of the kinds that combine two; it is stretched over the sprite's own texture.
    void setMaskTexture(Texture* mask) { m_mask = mask; }
    Texture* getMaskTexture() const { return m_mask; }

    void draw(Renderer& renderer, const Mat4& transform) override;

protected:
    virtual std::string_view getShaderName() const = 0;
    virtual std::string getShaderFrag() const = 0;

    /// After each initialisation from a picture: before the program is set, and after.
    virtual void onInit() {}
    virtual void onInitShaderEnded() {}
    /// Before each drawing, for the kind to set its uniforms.
    virtual void onDrawBindParameters(ProgramState&) {}
    virtual void onDraw(ProgramState& state);

    Vec2 getTextureSize() const { return getTexture()->getContentSize().toVec2(); }

private:
    static inline std::map<std::string, RefPtr<Program>, std::less<>> s_glProgramCache;

    RefPtr<Texture> m_mask;
};

/// Gives a kind its factory.
template <class Kind>
class RQSpriteShaderKind : public RQSpriteShader {
public:
    static Kind* create(const std::string& file) { return createFromFile<Kind>(file); }
};

} // namespace vellory
