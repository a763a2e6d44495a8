// A change of scene handed over whole: the scene to show and the fade through black that leads to it.
#pragma once

#include "engine/core/RefPtr.h"
#include "engine/scene/Scene.h"

namespace vellory {

class TransitionScene : public Ref {
public:
    /// A fade of `fadeSeconds` to `scene`; 0 cuts. Null without a scene.
    static TransitionScene* create(float fadeSeconds, Scene* scene);
    TransitionScene(float fadeSeconds, Scene* scene) : m_fadeSeconds(fadeSeconds), m_inScene(scene) {}

    Scene* getInScene() const { return m_inScene.get(); }
    float getDuration() const { return m_fadeSeconds; }

private:
    float m_fadeSeconds;
    RefPtr<Scene> m_inScene;
};

} // namespace vellory
