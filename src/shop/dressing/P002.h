// The dressing room. A guest tells her wish, is dressed, and has her outfit scored; the owner only changes clothes.
#pragma once

#include "shop/dressing/DressLayer.h"
#include "shop/dressing/ScoreBar.h"

namespace vellory {

class ModalDialog;

class P002 : public DressLayer {
public:
    /// The setting that says that the first visit's guide has been shown.
    static constexpr const char* kGuideKey = "new102";
    /// The picture of the guest who was served last, in the writable folder.
    static constexpr const char* kGuestPhoto = "new_guest.png";

    static Node* createSceneNode(void* data) { return createRoot<P002>(data); }
    static void asyncLoadSceneResource();

    GameNumber getGameNumber() const override { return GameNumber::DressingRoom; }
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onSnapshotBefore() override;
    void onSnapshotClosed() override;
    void changeDressUp(const std::string& category, int item) override;

    /// The stars, the bar's height and the bar's climbing time that a score earns.
    static Grade calculateStarAndPercent(int score) { return gradeFor(score); }

private:
    bool isOwner() const { return m_modelName == Model::kOwnerName; }
    Node* node(std::string_view name) const;

    // Until the outfit is handed in
    void initUI();
    void initModel();
    void welcomeOwner();
    void welcomeGuest();
    void showTask();
    void showGuide();
    void finishTalk();
    void handIn();

    // The result
    void initResultMark();
    void showLensMaskLayer();
    void calculateResult();
    void fillEvaluationCard();
    void showResultMark();
    void startCounter(float scorePerSecond);
    void stopCounter();
    void rollScore();
    void showScore(int score);
    void showEvaluation();
    void awardStar(int star);
    void offerConfirmButton();
    static void repeatUpMoveNode(Node& node);
    void confirmResult();
    void saveGuestPhoto();

    /// The first visit's guide shows until it is tapped, snapshots apart.
    bool m_guideWaiting = false;
    bool m_handedIn = false;
    std::optional<ScoreBar> m_scoreBar;
    ModalDialog* m_evaluateDialog = nullptr;
    int m_totalScore = 0;
    Grade m_grade;
    int m_remarkIndex = 0;
    int m_shownScore = 0;
    int m_rollStep = 0;
};

} // namespace vellory
