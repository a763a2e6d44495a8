// The present in the corner, which can be opened every few days for a new accessory.
#pragma once

#include "shell/PBase.h"

namespace vellory {

class Label;
class RQSkeletonAnimation;

class GiftBox {
public:
    explicit GiftBox(PBase& scene) : m_scene(scene) {}

    void init();
    /// Shows the box as the countdown has it: waiting, ready to open, or gone for good.
    void updateGiftDays();
    /// Puts it out of sight and reach, for the night or a photograph, and brings it back.
    void setAway(bool away);

private:
    void refreshVisibility();
    void announceSavedDays();
    void announceLastGift();

    void onTap();
    void tellDaysLeft();
    void open();

    PBase& m_scene;
    RQSkeletonAnimation* m_box = nullptr;
    RQSkeletonAnimation* m_bubble = nullptr;
    Label* m_daysLabel = nullptr;
    WeakPtr<Node> m_glitter;
    bool m_away = false;
    bool m_opening = false;
};

} // namespace vellory
