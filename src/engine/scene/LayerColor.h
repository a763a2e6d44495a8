// A layer filled with the node's colour at the node's opacity.
#pragma once

#include "engine/render/Vertex.h"
#include "engine/scene/Layer.h"

namespace vellory {

class LayerColor : public Layer {
public:
    /// Of the window's size.
    static LayerColor* create(Color4 color);
    static LayerColor* create(Color4 color, const Size& size);

    void draw(Renderer& renderer, const Mat4& transform) override;

protected:
    /// Gives the corners their premultiplied colours.
    virtual void paint(Quad& quad) const;
};

} // namespace vellory
