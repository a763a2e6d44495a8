// The grey backdrop behind the advertising banner. It watches the banner, and moves the edge controls out of its way.
#pragma once

#include "engine/scene/LayerColor.h"
#include "framework/widgets/RQLayer.h"

namespace vellory {

class AdBanner : public LayerColor {
public:
    static AdBanner* create(RQLayer* topOverlay, RQLayer* bottomOverlay)
    {
        return makeAutoreleased<AdBanner>(topOverlay, bottomOverlay);
    }
    AdBanner(RQLayer* topOverlay, RQLayer* bottomOverlay);

    /// Asks the host whether the banner shows and, when that has changed, slides over the given time.
    void refresh(float seconds);

private:
    RefPtr<RQLayer> m_topOverlay;
    RefPtr<RQLayer> m_bottomOverlay;
    bool m_shown = false;
};

} // namespace vellory
