// The picture quiz: a question with four pictures, one of them right. A wrong answer costs time.
#pragma once

#include "minigames/frame/CourseFrame.h"
#include "shell/PBase.h"

#include <array>
#include <vector>

namespace vellory {

class P005 : public PBase {
public:
    static constexpr int kOptionCount = 4;

    static Node* createSceneNode(void* data) { return createRoot<P005>(data); }
    static void asyncLoadSceneResource();
    P005();

    GameNumber getGameNumber() const override { return GameNumber::Quiz; }
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    static std::string readTopic(int id);
    /// Draws one of the question's groups of pictures, and returns them shuffled.
    std::vector<std::string> readAnswerOptions(int id);
    /// The right picture of the group last drawn.
    std::string readCorrectAnswer(int id) const;
    int getCurrentQuestion() const { return m_questionIds.front(); }

private:
    /// The questions come on two sheets in turn: one is on show while the other waits to the right.
    struct Sheet {
        RQLayer* layer = nullptr;
        Label* question = nullptr;
        std::array<RQSprite*, kOptionCount> options{};
    };

    void showExample();
    void showFingerTips();

    void initAnswer();
    void initAnswerNext();
    Sheet initSheet(const std::string& suffix);
    void refillQuestions();
    /// Takes the question label and the options of the sheet that the flag names.
    void setVecAnswers();
    /// The sheet that the flag names becomes the one being asked, once it is on show.
    void setCurrentAnswerLayer();
    void updateAnswer(int id);
    static void replaceSpritePic(RQSprite* sprite, const std::string& picture);
    bool isCorrect(const RQSprite& option, int id) const;

    void answer(RQSprite& option);
    void loseTime();
    void nextQuestion();
    void pauseQuestion();
    void resumeQuestion();
    void hideQuestions();

    CourseFrame m_frame;
    std::vector<int> m_questionIds; ///< the first is being asked
    std::array<RQSprite*, kOptionCount> m_vecAnswers{};
    Label* m_questionLabel = nullptr;
    /// The sheet that holds, or is about to take, the question being asked: false the first, true the next.
    bool m_sheetFlag = false;
    RQLayer* m_currentAnswerLayer = nullptr;
    RQLayer* m_otherAnswerLayer = nullptr;
    /// What a pause hid, which may no longer be the current sheet when the pause ends.
    RQLayer* m_pausedAnswerLayer = nullptr;
    RQSprite* m_fingerTarget = nullptr;
    int m_chosenGroup = -1;
    std::array<Sheet, 2> m_sheets;
};

} // namespace vellory
