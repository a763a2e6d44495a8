/*
 * Builds nodes of the window's size whose corner stands at the position, while scale and rotation
 * pivot on the centre.
 */
#include "engine/scene/Scene.h"

#include "engine/app/Director.h"

namespace vellory {

Scene* Scene::create()
{
    return makeInitialised<Scene>();
}

Scene* Scene::create(Node* root)
{
    Scene* scene = create();
    scene->addChild(root);
    return scene;
}

Scene::Scene()
{
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Anchor::kCenter);
    setContentSize(Director::getInstance().getWinSize());
}

} // namespace vellory
