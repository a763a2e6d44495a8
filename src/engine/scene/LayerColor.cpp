/*
 * Draws one quad over the content size, whose corner colours come from the virtual paint, so a
 * subclass can recolour it without drawing anew.
 */
#include "engine/scene/LayerColor.h"

#include "engine/render/Renderer.h"

namespace vellory {

LayerColor* LayerColor::create(Color4 color)
{
    auto* layer = makeInitialised<LayerColor>();
    layer->setColor(color.rgb());
    layer->setOpacity(color.a);
    return layer;
}

LayerColor* LayerColor::create(Color4 color, const Size& size)
{
    LayerColor* layer = create(color);
    // Replaces the window's size that the Layer constructor set.
    layer->setContentSize(size);
    return layer;
}

void LayerColor::draw(Renderer& renderer, const Mat4& transform)
{
    Quad quad = Quad::over({{}, getContentSize()}, {});
    paint(quad);
    renderer.drawQuad({.program = getProgramState()}, quad, transform);
}

void LayerColor::paint(Quad& quad) const
{
    // Displayed values include what the parents pass down.
    quad.setColor(vertexColor(getDisplayedColor(), getDisplayedOpacity()));
}

} // namespace vellory
