// The bubble game: pop the bubbles as they rise, ever faster. An alarm clock gives time and a bomb takes it.
#pragma once

#include "minigames/frame/CourseFrame.h"
#include "shell/PBase.h"

#include <vector>

namespace vellory {

class RQSkeletonAnimation;

class P006 : public PBase {
public:
    /// A bubble's user tag.
    enum Kind { kPlain = -1, kBomb = 0, kAlarmClock = 1 };

    static Node* createSceneNode(void* data) { return createRoot<P006>(data); }
    static void asyncLoadSceneResource();
    P006();

    GameNumber getGameNumber() const override { return GameNumber::Bubbles; }
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    /// The wave timer: it runs once a second, and starts a wave when the last has been released.
    void update(float dt) override;

private:
    void showFingerTips();

    void initBubble();
    void startWaves();
    void startSpawner();
    void releasePlainBubble();
    void releaseSpecialBubble(Kind kind, const char* skin, float wait);
    RQSkeletonAnimation* addBubble(Kind kind, const char* skin, Vec2 place);
    void removeBubble(RQSkeletonAnimation* bubble);

    void bubbleAction(RQSkeletonAnimation* bubble);
    float rateOf(const RQSkeletonAnimation& bubble) const;
    void speedUpEveryTenSeconds();
    void updateBubbleAction();

    void bubbleClick(RQSkeletonAnimation* bubble);
    void pop(RQSkeletonAnimation* bubble);
    void changeTime(int seconds, const char* numberPicture, Vec2 place);

    void pauseAction();
    void resumeAction();
    void hideBubbles();

    CourseFrame m_frame;
    std::vector<RefPtr<RQSkeletonAnimation>> m_bubbles;
    float m_secondsSinceClock = 0;
    float m_secondsSinceBomb = 0;
    float m_speed = 7;
    int m_level = 0;
    int m_waveCount = 0; ///< bubbles of the present wave that are still to be released
    Node* m_bubbleLayer = nullptr;
    WeakPtr<Node> m_spawner;
};

} // namespace vellory
