// What the shop's three dialogs share: a document in a modal dialog that is built once and opened many times.
#pragma once

#include "framework/widgets/RQLayer.h"

namespace vellory {

class ModalDialog;
class P009Delegate;
class ProgressTimer;
class RQLayerJson;

class ShopDialog : public RQLayer {
public:
    /// Opens the dialog, showing the profile as it is now.
    virtual void show() = 0;
    /// Closes it without telling the delegate.
    virtual void close();

    RQLayerJson& getDocument() const { return *m_document; }
    ModalDialog& getDialog() const { return *m_dialog; }

protected:
    /// False when the document does not load.
    bool initDialog(const std::string& document, P009Delegate& delegate);
    P009Delegate& getDelegate() const { return *m_delegate; }

    /// Swaps a sprite of the document for a bar of the same picture and name, which fills from the left.
    ProgressTimer* replaceWithBar(const std::string& name);

private:
    ModalDialog* m_dialog = nullptr;
    RQLayerJson* m_document = nullptr;
    P009Delegate* m_delegate = nullptr;
};

} // namespace vellory
