// Shows a screenshot in a frame, with a camera flash, a close button and a row of buttons underneath.
#pragma once

#include "engine/scene/Sprite.h"
#include "framework/widgets/RQButton.h"
#include "framework/widgets/RQLayer.h"

namespace vellory {

/// Hidden until it is given a picture. While its controls show, no touch gets past it.
class QVSnapshotLayer : public RQLayer {
public:
    /// The callback hears of every button. Null when the frame's picture cannot be loaded.
    /// The frame around a photo.
    static constexpr const char* kFramePicture = "snapshotBg.png";

    static QVSnapshotLayer* create(TouchCallback onClick = {});
    bool init() override { return init({}); }
    bool init(TouchCallback onClick);

    /// The tag `QVToolbar::kCloseButtonTag` makes it the close button. Buttons that are hidden when the layer first
    /// enters a scene stay hidden. Null when the picture cannot be loaded.
    RQButton* addButton(const std::string& file, int tag, float scale = 1, float x = 0, float y = 0,
                        const std::string& selectedSuffix = {}, const std::string& selectedExt = {},
                        int touchPriority = 0);
    void setOnButtonClick(TouchCallback onClick) { m_onButtonClick = std::move(onClick); }
    void onButtonClick(Node* button, RQTouchEvent* event);

    /// Without a texture nothing happens.
    void show(Texture* texture, bool flash);
    /// These take a new last screenshot and show it.
    void snapShow(Node* node, const Rect& rect, bool flash, bool frameSize);
    void snapShow(Node* node, bool flash, bool frameSize) { snapShow(node, {}, flash, frameSize); }
    void snapShow(const std::string& file, bool flash);
    /// With `notify`, the callback is called as if the close button had been pressed, but without an event.
    void hide(bool notify);

    void setControlVisibleEnabled(bool enabled);
    void playCameraEffect();
    void onCameraEffectEnded() { setControlVisibleEnabled(true); }

    /// The frame's scale across a portrait screen, and up a landscape one.
    void setScaleToWidth(float scale) { m_scaleToWidth = scale; }
    void setScaleToHeight(float scale) { m_scaleToHeight = scale; }
    /// Null before the first picture.
    Sprite* getSnapshotSprite() const { return m_snapshot; }

    void onEnter() override;

private:
    void layOutPortrait(Size picture);
    void layOutLandscape(Size picture);
    void layOutButtons();
    void shrinkToFit();

    TouchCallback m_onButtonClick;
    RefPtr<Sprite> m_frame;
    RefPtr<Sprite> m_snapshot;
    RefPtr<Sprite> m_flash;
    RefPtr<RQButton> m_closeButton;
    std::vector<RefPtr<RQButton>> m_buttons;
    float m_scaleToWidth = 1;
    float m_scaleToHeight = 1;
    bool m_firstEntry = true;
};

} // namespace vellory
