// What the shop's three dialogs share: a document in a modal dialog that is built once and opened many times.
#pragma once

#include "framework/widgets/RQLayer.h"
#include "shell/LabelStyle.h"

namespace vellory {

class ModalDialog;
class P009Delegate;
class RQLayerJson;

class ShopDialog : public RQLayer {
public:
    /// Opens the dialog, showing the profile as it is now.
    virtual void show() = 0;
    /// Closes it with its sound, without telling the delegate.
    virtual void close();

    RQLayerJson& getDocument() const { return *m_document; }
    ModalDialog& getDialog() const { return *m_dialog; }

protected:
    /// False when the document does not load.
    bool initDialog(const std::string& document, P009Delegate& delegate);
    P009Delegate& getDelegate() const { return *m_delegate; }

    /// The name of one of a family of nodes: "medal" and 2 give "medal02".
    static std::string numbered(std::string_view family, int number);
    /// Letters a label for the language; only the script face takes the shadow.
    void letter(std::string_view label, const LabelStyle& style, Color4 shadow, Vec2 offset = {2, -2}) const;
    /// Swaps a sprite for an empty bar of the same picture and name, which fills from the left.
    void replaceWithBar(std::string_view name) const;
    /// Fills such a bar, and writes the two numbers on a label.
    void showProgress(std::string_view bar, std::string_view label, int done, int needed) const;

private:
    ModalDialog* m_dialog = nullptr;
    RQLayerJson* m_document = nullptr;
    P009Delegate* m_delegate = nullptr;
};

} // namespace vellory
