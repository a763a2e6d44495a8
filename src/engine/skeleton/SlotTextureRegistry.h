// Lends textures to atlases by page name, so that a slot can show a picture that is in no file.
#pragma once

#include "engine/render/Texture.h"

#include <string>

namespace vellory {

/// Process-wide and safe on any thread. It does not hold the textures: withdraw a name before its texture goes.
class SlotTextureRegistry {
public:
    /// Does nothing when the name is taken.
    static void add(const std::string& name, Texture* texture);
    static RefPtr<Texture> find(const std::string& name);
    static void remove(const std::string& name);
    static void clear();

    /// The texture lent under that name, else the picture file of that name through the texture cache.
    static RefPtr<Texture> findOrLoad(const std::string& name);
};

} // namespace vellory
