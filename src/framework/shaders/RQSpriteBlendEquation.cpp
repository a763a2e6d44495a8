#include "framework/shaders/RQSpriteBlendEquation.h"

#include "engine/render/Renderer.h"

namespace vellory {

void RQSpriteBlendEquation::visit(Renderer& renderer, const Mat4& parentTransform)
{
    onBeforeVisitScissor(renderer);
    RQSprite::visit(renderer, parentTransform);
    onAfterVisitScissor(renderer);
}

void RQSpriteBlendEquation::onBeforeVisitScissor(Renderer& renderer)
{
    if (m_equation != BlendEquation::Add)
        renderer.setBlendEquation(m_equation);
}

// Whatever was drawn before, what follows is added again, as every other picture is.
void RQSpriteBlendEquation::onAfterVisitScissor(Renderer& renderer)
{
    if (m_equation != BlendEquation::Add)
        renderer.setBlendEquation(BlendEquation::Add);
}

} // namespace vellory
