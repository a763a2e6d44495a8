// The game's plain modal dialog: it blocks touches like any other, but does not dim the screen.
#pragma once

#include "framework/widgets/QVModalDialog.h"

namespace vellory {

class ModalDialog : public QVModalDialog {
public:
    static ModalDialog* create(RQBase* content, bool removeAfterClosing)
    {
        return makeInitialised<ModalDialog>(content, removeAfterClosing);
    }

    using QVModalDialog::init;
    bool init(RQBase* content, bool removeAfterClosing) override;
};

} // namespace vellory
