// A counted object whose timers, actions and listeners rest while it is paused.
#pragma once

#include "engine/core/Ref.h"

namespace vellory {

class Pausable : public Ref {
public:
    bool isPaused() const { return m_paused; }
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }

private:
    bool m_paused = false;
};

} // namespace vellory
