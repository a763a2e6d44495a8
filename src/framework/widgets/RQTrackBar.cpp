#include "framework/widgets/RQTrackBar.h"

#include "framework/widgets/RQSprite.h"

namespace vellory {

namespace {
constexpr int kDotZOrder = 0;
constexpr int kHighlightZOrder = 1;
} // namespace

bool RQTrackBar::init()
{
    if (!RQLayer::init())
        return false;
    setAnchorPoint(Anchor::kCenter);
    setIgnoreAnchorPointForPosition(false);
    return true;
}

void RQTrackBar::setSpriteFile(std::string normalFile, std::string selectedFile, float scale, float spacing)
{
    m_normalFile = std::move(normalFile);
    m_selectedFile = std::move(selectedFile);
    m_dotScale = scale;
    m_spacing = spacing;
    rebuild();
}

void RQTrackBar::setCount(int count)
{
    if (count <= 0)
        return;
    m_count = count;
    rebuild();
    setSelectIndex(1);
}

// A dot's tag is its index.
void RQTrackBar::setSelectIndex(int index)
{
    if (index < 0 || index >= m_count)
        return;
    if (Node* previous = m_selected >= 0 ? getChildByTag(m_selected) : nullptr)
        previous->setVisible(true);
    m_selected = index;

    if (Node* dot = getChildByTag(index); dot && m_highlight) {
        m_highlight->setPosition(dot->getPosition());
        m_highlight->setVisible(true);
        dot->setVisible(false);
    }
}

void RQTrackBar::rebuild()
{
    removeAllChildren();
    m_highlight = m_count > 0 && !m_normalFile.empty() ? addDot(m_selectedFile, kHighlightZOrder, kNoTag) : nullptr;
    if (!m_highlight)
        return;
    m_highlight->setVisible(false);

    const Size dotSize = m_highlight->getBoundingBox().size;
    const float pitch = dotSize.width + m_spacing;
    setContentSize({pitch * m_count - m_spacing, dotSize.height});
    for (int i = 0; i < m_count; ++i)
        if (Node* dot = addDot(m_normalFile, kDotZOrder, i))
            dot->setPositionX(pitch * i);
}

Node* RQTrackBar::addDot(const std::string& file, int zOrder, int tag)
{
    RQSprite* dot = RQSprite::create(file);
    if (dot) {
        dot->setScale(m_dotScale);
        dot->setAnchorPoint(Anchor::kBottomLeft);
        addChild(dot, zOrder, tag);
    }
    return dot;
}

RQBase* RQTrackBar::clone(bool, bool)
{
    RQTrackBar* copy = create();
    copyProperties(this, copy, true);
    copy->m_count = m_count;
    copy->setSpriteFile(m_normalFile, m_selectedFile, m_dotScale, m_spacing);
    copy->setSelectIndex(m_selected);
    return copy;
}

} // namespace vellory
