/*
 * Lets the base dialog set itself up, then hides its mask.
 */
#include "shell/ModalDialog.h"

namespace vellory {

bool ModalDialog::init(RQBase* content, bool removeAfterClosing)
{
    if (!QVModalDialog::init(content, removeAfterClosing))
        return false;
    getMask()->setVisible(false);
    return true;
}

} // namespace vellory
