// Small visual helpers that the scenes share, and the picture alert.
#pragma once

#include "engine/core/Geometry.h"

#include <functional>
#include <string>

namespace vellory {

class Node;
class ParticleSystem;
class RQSprite;

struct XNUtils {
    /// For `playParticle`: the middle of the parent.
    static constexpr Vec2 kCentre{-1000, -1000};
    static constexpr int kOwnZOrder = -1;

    /// The picture as a sprite; an empty sprite, never null, when the pack lacks it.
    static RQSprite* sprite(const std::string& file);
    /// Stands a layer with its middle on the window's middle.
    static void centreInWindow(Node& layer);

    /// The effect removes itself when it has finished. Null when there is nothing to play.
    static ParticleSystem* playParticle(const std::string& file, Node* parent, Vec2 position = kCentre,
                                        int zOrder = 100);

    /// Moves a node, with its actions, under another parent, keeping its size and turn on screen.
    static Node* reorderNodeToOtherParent(Node* node, Node* newParent, bool keepWorldPosition = true,
                                          int zOrder = kOwnZOrder);

    /// Takes a framework node back to its saved place, scale, turn and opacity.
    static void restoreNodeToSavedProperty(Node* node, std::function<void(Node*)> done, float seconds);

    /// A picture with a confirm button or, from two buttons, confirm and deny. The answer is "YES" or "NO".
    static void showAlert(const std::string& picture, int buttonCount, int tag,
                          const std::function<void(int tag, const char* answer)>& onAnswer = {});
};

} // namespace vellory
