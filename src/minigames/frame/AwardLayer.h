// The dialog that ends a course game: it records the score, and shows what the player has gained by it.
#pragma once

#include "content/profile/MiniGameData.h"
#include "minigames/frame/Experience.h"
#include "shell/PBase.h"

namespace vellory {

class Label;
class ModalDialog;
class ProgressTimer;

/// Used once, in this order: `setAwardData`, `init`, `showAwardLayer`.
class AwardLayer : public PBase {
public:
    /// A new dialog at every call, not yet initialised.
    static AwardLayer* getInstance() { return makeAutoreleased<AwardLayer>(); }

    GameNumber getGameNumber() const override { return GameNumber::AwardDialog; }

    /// Adds the score to the profile.
    void setAwardData(GameNumber game, int score);
    bool init() override;
    void showAwardLayer();
    void closeAwardLayer();

    int getExp() const;

private:
    void initDialog();
    void initAwardData();
    void initOk();
    void initProGress();

    void runBar();
    void countOnePoint();
    void showCount(int experience, int needed);
    void updateLevelIcon();
    void dismissLevelUp();
    void showNextLevel();
    void centreMedalOnBar();

    GameNumber m_game = GameNumber::Quiz;
    int m_level = kBeginnerLevel; ///< before this score, until the level-up is shown
    Experience m_experience;
    int m_counter = 0;
    int m_score = 0;
    int m_bestScore = 0;

    // The dialog removes itself, with all of these, after it has closed.
    WeakPtr<ModalDialog> m_dialog;
    WeakPtr<Node> m_bigMedalEffect;
    RQLayerJson* m_sheet = nullptr;
    RQSprite* m_medal = nullptr;
    RQSprite* m_barFrame = nullptr;
    ProgressTimer* m_bar = nullptr;
    Label* m_barLabel = nullptr;
};

} // namespace vellory
