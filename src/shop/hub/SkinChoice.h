// Lets the player pick the owner's skin tone from three portraits.
#pragma once

#include <functional>

namespace vellory {

class PBase;

struct SkinChoiceCues {
    std::function<void(int skin)> picked;
    /// After a pick, once the portraits have faded.
    std::function<void()> gone;
    /// With this, a tap beside the portraits leaves without a pick.
    std::function<void()> skipped = {};
};

void showSkinChoice(PBase& scene, const SkinChoiceCues& cues);

} // namespace vellory
