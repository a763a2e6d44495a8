/*
 * Gives a sprite its program at initialisation and its uniforms at each draw. initWithTexture lets
 * the base take the texture, runs onInit, sets the program found or made under getShaderName, then
 * runs onInitShaderEnded. draw has the uniforms passed before the base draws.
 */
#include "framework/shaders/RQSpriteShader.h"

namespace vellory {

Program* RQSpriteShader::addShader(std::string_view name, std::string_view fragmentSource)
{
    // The name alone decides: another source under a cached name is ignored and the first program
    // comes back.
    if (Program* cached = getShader(name))
        return cached;
    return s_glProgramCache.emplace(name, makeRef<Program>(fragmentSource)).first->second;
}

Program* RQSpriteShader::getShader(std::string_view name)
{
    const auto found = s_glProgramCache.find(name);
    return found == s_glProgramCache.end() ? nullptr : found->second.get();
}

bool RQSpriteShader::initWithTexture(Texture* texture, const Rect& rect, bool rotated)
{
    if (!RQSpriteBlendEquation::initWithTexture(texture, rect, rotated))
        return false;
    onInit();
    setProgram(addShader(getShaderName(), getShaderFrag()));
    onInitShaderEnded();
    return true;
}

void RQSpriteShader::draw(Renderer& renderer, const Mat4& transform)
{
    if (ProgramState* state = getProgramState(); state && getTexture())
        onDraw(*state);
    RQSpriteBlendEquation::draw(renderer, transform);
}

// Without a mask of its own, a sprite is its own mask.
void RQSpriteShader::onDraw(ProgramState& state)
{
    state.setUniform("u_mask", m_mask ? m_mask.get() : getTexture());
    onDrawBindParameters(state);
}

} // namespace vellory
