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
    m_outerEquation = renderer.getBlendEquation();
    if (m_equation != BlendEquation::Add)
        renderer.setBlendEquation(m_equation);
}

void RQSpriteBlendEquation::onAfterVisitScissor(Renderer& renderer)
{
    renderer.setBlendEquation(m_outerEquation);
}

} // namespace vellory
