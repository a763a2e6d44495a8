// The first scene: an empty stage behind the host's start picture, while the welcome scene is built.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace vellory {

class Splash : public Layer {
public:
    static Scene* createScene() { return Scene::create(makeInitialised<Splash>()); }

    bool init() override;
    void onEnterTransitionDidFinish() override;

private:
    void onCreateNextScene();
    void onGotoNextScene();

    std::int64_t m_creationTimeMs = 0;
    RefPtr<Scene> m_nextScene;
};

} // namespace vellory
