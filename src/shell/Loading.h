// The loading scene, through which every scene change goes: it frees the old scene's resources and loads the next's.
#pragma once

#include "content/GameNumber.h"
#include "framework/widgets/RQLayer.h"

namespace vellory {

class Loading : public RQLayer {
public:
    /// Set by the welcome scene as it leaves, so that no advertisement follows the story.
    static inline bool s_isFromWelcome = false;
    /// Visits to the dressing room, the contest and the course games since the last interstitial.
    static inline int s_gameEnterCount = 0;

    /// Null, with a log line and the running scene left alone, for a number that is not registered.
    static Loading* gotoScene(GameNumber number, void* data = nullptr);
    static Loading* gotoSceneFromWelcome() { return gotoScene(GameNumber::Shop); }
    static Node* createNextSceneNode(GameNumber number, void* data = nullptr);

    using RQLayer::init;
    bool init(GameNumber number, void* data);
    void onEnterTransitionDidFinish() override;

private:
    void ShowAds() const;
    void doLoading();
    void releaseResources();
    void loadNextSceneResources();
    void loadNextSceneSound() const;
    void createAndShowNextScene();
    void showNextScene(Node* root);

    GameNumber m_next = GameNumber::Shop;
    void* m_data = nullptr;
    std::int64_t m_startTimeMs = 0;
    int m_openJobs = 0;
    bool m_built = false;
};

} // namespace vellory
