/*
 * Checks the scene before anything is allocated, so create() makes no transition without one.
 */
#include "engine/scene/TransitionScene.h"

namespace vellory {

TransitionScene* TransitionScene::create(float fadeSeconds, Scene* scene)
{
    return scene ? makeAutoreleased<TransitionScene>(fadeSeconds, scene) : nullptr;
}

} // namespace vellory
