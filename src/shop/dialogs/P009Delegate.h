// How the role, achievements and course dialogs call back into the shop, which owns them.
#pragma once

namespace vellory {

class QVModalDialog;
class RQSprite;

class P009Delegate {
public:
    /// The dialog has started closing.
    virtual void onDialogClosed(QVModalDialog* dialog) = 0;
    /// The role dialog's course button was tapped; that dialog is still open.
    virtual void onClickedCourseLearn(RQSprite* button) = 0;
    /// The role dialog has closed to make way for the album, or for the skin choice.
    virtual void showAlbum() = 0;
    virtual void showSkinSelect(bool skippable) = 0;

protected:
    ~P009Delegate() = default;
};

} // namespace vellory
