// The styling contest: the owner dresses for a theme and races nine rivals for a place on the podium.
#pragma once

#include "shop/contest/RaceBoard.h"
#include "shop/dressing/DressLayer.h"

namespace vellory {

class QVModalDialog;

class P003 : public DressLayer {
public:
    static Node* createSceneNode(void* data) { return createRoot<P003>(data); }
    static void asyncLoadSceneResource();

    GameNumber getGameNumber() const override { return GameNumber::Contest; }
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void changeDressUp(const std::string& category, int item) override;

private:
    // Until the outfit is handed in
    void initMatchTheme();
    void initFinishButton();
    void initInvitationDialog();
    void initResultPanel();
    void initGradePanel();
    QVModalDialog* takeIntoDialog(const char* panel, int zOrder);
    void openStage();
    void setUIIsVisible(bool visible, bool animated);

    // The race and its result
    void startRace();
    void calculateGrade();
    void choosePlace(int score);
    void writeRemark();
    void paintPortraits();
    void updateTimes();
    void updateRanks(float dt) { m_board->advance(dt); }
    void endRace();
    void congratulate();

    QVModalDialog* m_invitationDialog = nullptr;
    QVModalDialog* m_gradeDialog = nullptr;
    QVModalDialog* m_resultDialog = nullptr;
    std::optional<RaceBoard> m_board;

    int m_place = 0; // 0 until the race starts
    int m_countdown = 0;
    std::string m_remarkVoiceKey;
    std::array<std::string, contest::kPodiumPlaces> m_podiumKeys;
};

} // namespace vellory
