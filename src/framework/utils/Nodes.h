// Searching the scene graph, playing particles and changing the scene.
#pragma once

#include "engine/core/Geometry.h"

#include <string>
#include <string_view>

namespace vellory {

class Node;
class ParticleSystem;
class Scene;
class TransitionScene;

struct Nodes {
    /// The node and all its ancestors are visible.
    static bool isVisibleInParent(const Node* node);

    /// Direct children are searched before deeper ones.
    static Node* findChildByTag(const Node* node, int tag);
    static Node* findChildByNameStartWith(const Node* node, std::string_view prefix);

    /// Adds the system to `parent`, at its centre when `centred`, else at `point`. Null when the file does not load.
    static ParticleSystem* playParticle(const std::string& file, Node* parent, int zOrder, bool autoRemove = true,
                                        bool centred = true, Vec2 point = {}, float scale = 1, float rotation = 0);

    /// Replaces the running scene, through a fade when the duration is not 0.
    static void showScene(Scene* scene, float duration = 0);
    /// Replaces the running scene through the transition's fade.
    static void showScene(TransitionScene* transition);
};

} // namespace vellory
