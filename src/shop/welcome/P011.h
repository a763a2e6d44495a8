// The welcome scene: the title on the cover of a picture book, which opens on the story of how the shop began.
#pragma once

#include "shell/PBase.h"

namespace vellory {

class LayerColor;
class QVToolbar;

class P011 : public PBase {
public:
    static Node* createSceneNode(void* data) { return createRoot<P011>(data); }
    static void asyncLoadSceneResource();

    GameNumber getGameNumber() const override { return GameNumber::Welcome; }
    bool init() override;
    void onEnterTransitionDidFinish() override;

private:
    void initPlayButton();
    void initToolbar();
    void onToolbarClick(Node* button, RQTouchEvent* event);
    void onPlay();
    RQSprite* addSkipButton();
    void openBook(RQSprite* skipButton);
    /// Goes on to the story's next page, and after the last one to the shop.
    void showLoadingEffect();
    void onSkip();

    int m_page = 1;
    QVToolbar* m_toolbar = nullptr;
    /// Black, for the fades between the pages.
    LayerColor* m_cover = nullptr;
    /// The page whose storyboard is running.
    WeakPtr<Node> m_openPage;
};

} // namespace vellory
