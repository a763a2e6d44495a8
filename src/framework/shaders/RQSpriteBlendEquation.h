// A sprite that, together with its children, is subtracted from the screen or has the screen subtracted from it.
#pragma once

#include "framework/widgets/RQSprite.h"

namespace vellory {

class RQSpriteBlendEquation : public RQSprite {
public:
    static RQSpriteBlendEquation* create(const std::string& file)
    {
        return createFromFile<RQSpriteBlendEquation>(file);
    }

    void setBlendGlFuncAdd() { m_equation = BlendEquation::Add; }
    void setBlendGlFuncSubtract() { m_equation = BlendEquation::Subtract; }
    void setBlendGlFuncReverseSutract() { m_equation = BlendEquation::ReverseSubtract; }

    void visit(Renderer& renderer, const Mat4& parentTransform) override;

protected:
    /// Before and after the sprite and its children are drawn.
    virtual void onBeforeVisitScissor(Renderer& renderer);
    virtual void onAfterVisitScissor(Renderer& renderer);

    template <class Kind>
    static Kind* createFromFile(const std::string& file)
    {
        const auto sprite = makeRef<Kind>();
        return sprite->initWithFile(file) ? autorelease(sprite) : nullptr;
    }

private:
    BlendEquation m_equation = BlendEquation::Add;
};

} // namespace vellory
