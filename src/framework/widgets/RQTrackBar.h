// A row of dots, one of them lit, that shows which page a list is on.
#pragma once

#include "framework/widgets/RQLayer.h"

namespace vellory {

class RQTrackBar : public RQLayer {
public:
    static RQTrackBar* create() { return makeInitialised<RQTrackBar>(); }
    bool init() override;

    void setSpriteFile(std::string normalFile, std::string selectedFile, float scale = 1, float spacing = 0);
    int getCount() const { return m_count; }
    /// Also selects the second dot. A count below 1 is ignored.
    void setCount(int count);
    /// -1 until a dot is selected.
    int getSelectedIndex() const { return m_selected; }
    void setSelectIndex(int index);

    RQBase* clone(bool withCallbacks = false, bool withPlainChildren = true) override;

private:
    void rebuild();
    Node* addDot(const std::string& file, int zOrder, int tag);

    std::string m_normalFile;
    std::string m_selectedFile;
    float m_dotScale = 1;
    float m_spacing = 0;
    int m_count = 0;
    int m_selected = -1;
    WeakPtr<Node> m_highlight;
};

} // namespace vellory
