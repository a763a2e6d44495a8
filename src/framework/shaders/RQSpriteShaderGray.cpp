/*
 * Makes sprites that switch themselves to gray once their picture has loaded, and hands out a
 * cached program that turns colour into brightness.
 */
#include "framework/shaders/RQSpriteShaderGray.h"

#include "framework/shaders/RQSpriteShader.h"

namespace vellory {

namespace {

constexpr std::string_view rqshader_sprite_gray_frag = R"(
void main()
{
    vec4 color = v_fragmentColor * texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
})";

} // namespace

RQSpriteShaderGray* RQSpriteShaderGray::create(const std::string& file)
{
    const auto sprite = makeRef<RQSpriteShaderGray>();
    if (!sprite->initWithFile(file))
        return nullptr;
    // Runs only after a successful load; a failed one has already returned null.
    sprite->onInit();
    return autorelease(sprite);
}

Program* RQSpriteShaderGray::getShader()
{
    // The tint is multiplied in before the weighting, so it turns gray too: pure red becomes 0.299
    // in all three channels.
    return RQSpriteShader::addShader("gray", rqshader_sprite_gray_frag);
}

} // namespace vellory
