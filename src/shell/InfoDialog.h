// The information dialog, from which a grown-up can follow the maker, write to them or rate the game.
#pragma once

namespace vellory {

struct InfoDialog {
    /// Opens over the running scene, and removes itself when closed.
    static void show();
};

} // namespace vellory
