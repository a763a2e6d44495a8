// The page of the photos that the player has kept in the game's album. A tap on one shows it large.
#pragma once

#include "shell/PBase.h"

namespace vellory {

class QVModalDialog;

class AlbumDialog {
public:
    AlbumDialog(PBase& scene, std::function<void()> onClose) : m_scene(scene), m_onClose(std::move(onClose)) {}

    /// It opens after a moment, in which the dialog that led here can leave.
    void showAlbum();
    bool isShowing() const;

private:
    void build();
    void fill();
    void showPhoto(int slot);

    PBase& m_scene;
    std::function<void()> m_onClose;
    QVModalDialog* m_dialog = nullptr;
};

} // namespace vellory
