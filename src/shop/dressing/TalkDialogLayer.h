// The talk with which a guest opens the dressing room: she tells her wish, and the owner answers.
#pragma once

#include "framework/widgets/RQLayer.h"

namespace vellory {

class Model;
class RQLayerJson;
class RQSprite;
struct _ClientInfo;

class TalkDialogLayer : public RQLayer {
public:
    /// Covers the document with a blurred picture of it. `finished` runs once, when the talk has ended or been skipped.
    static void showAboveSceneJson(RQLayerJson& sceneDocument, const std::string& guestName,
                                   std::function<void()> finished);

    using RQLayer::init;
    bool init(RQLayerJson& sceneDocument, const _ClientInfo& guest, std::function<void()> finished);

    void finishTalk();

private:
    struct Line {
        std::string voice;
        std::string text;
        float seconds = 0;

        /// From three "#" lists whose entries belong together.
        static Line pick(const std::string& voices, const std::string& texts, const std::string& durations);
    };

    void addFuzzyEffect(RQLayerJson& sceneDocument);
    bool initDocument();
    void initSkipButton();
    void initPrompt();

    void letGuestSpeak(const Line& wish);
    void letOwnerAnswer();
    void showLine(const Line& line, bool owners);
    void showPrompt();
    void onPromptTapped();

    std::function<void()> m_finished;
    bool m_ownersTurn = false;

    // Children, which live as long as this layer.
    RQLayerJson* m_talk = nullptr;
    RQLayer* m_prompt = nullptr;
    RQSprite* m_skipButton = nullptr;
    Model* m_owner = nullptr;
    Model* m_guest = nullptr;
};

} // namespace vellory
