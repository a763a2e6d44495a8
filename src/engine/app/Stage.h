// Holds the running scene and changes it, by a cut or by a fade through black.
#pragma once

#include "engine/scene/Scene.h"

namespace vellory {

/// Both scenes of a fade are on stage from its start to its end, and input is off for as long.
class Stage {
public:
    void request(Scene* scene, float fadeSeconds);
    /// Moves the fade on and takes up the latest request.
    void update(float seconds);
    void draw(Renderer& renderer, const Rect& screen) const;
    /// Takes every scene off the stage.
    void clear();

    Scene* getShownScene() const { return m_incoming && m_progress >= kMidway ? m_incoming : m_current; }
    bool isChanging() const { return m_requested || m_incoming; }

private:
    static constexpr float kMidway = 0.5f;

    void beginChange(const RefPtr<Scene>& scene, float fadeSeconds);
    void keepOnlyShownScene();
    void finishChange();

    RefPtr<Scene> m_current;
    RefPtr<Scene> m_incoming;
    float m_fadeSeconds = 0;
    float m_progress = 0;

    RefPtr<Scene> m_requested;
    float m_requestedFadeSeconds = 0;
};

} // namespace vellory
