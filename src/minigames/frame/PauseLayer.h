// The pause dialog of the course games: go on playing, or leave for the shop.
#pragma once

#include "shell/PBase.h"

namespace vellory {

class QVModalDialog;

class PauseLayer : public PBase {
public:
    /// A new dialog at every call; null when it cannot be built.
    static PauseLayer* getInstance() { return makeInitialised<PauseLayer>(); }

    GameNumber getGameNumber() const override { return GameNumber::PauseDialog; }
    bool init() override;

    void setClosePauseFun(std::function<void()> resume) { m_onResume = std::move(resume); }
    void showPauseLayer();
    void closePauseLayer();

private:
    void initDialog(RQLayerJson& document);
    void initResumeIcon(RQLayerJson& document);
    void initExitIcon(RQLayerJson& document);

    std::function<void()> m_onResume;
    QVModalDialog* m_dialog = nullptr;
};

} // namespace vellory
