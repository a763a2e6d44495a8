// The letter of a guest who left well dressed, and the frame on the wall where her photo can be pinned.
#pragma once

#include "shell/PBase.h"

namespace vellory {

class QVModalDialog;

class PhotoWall {
public:
    /// `onLetterDone` runs once no letter holds up the day: none was due, or the player has answered it.
    PhotoWall(PBase& scene, std::function<void()> onLetterDone)
        : m_scene(scene), m_onLetterDone(std::move(onLetterDone))
    {
    }

    /// Writes the letter, if one is due, and keeps it hidden.
    void initThanksLetter();
    bool hasLetter() const { return m_letter != nullptr; }
    void showLetter();

    /// Shows the pinned photo, or pins the letter's with a flourish.
    void refreshPhotoWall(bool fromLetter);

private:
    void writeThanks();
    void replacePhoto(Node* photo);

    PBase& m_scene;
    std::function<void()> m_onLetterDone;
    WeakPtr<QVModalDialog> m_letter;
    WeakPtr<Node> m_photo;
};

} // namespace vellory
