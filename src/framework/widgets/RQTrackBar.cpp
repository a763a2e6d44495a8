/*
 * Builds a row of dots and marks the selected one by laying a highlight over it. New pictures or a
 * new count rebuild all the children, while a selection only moves the highlight and hides the dot
 * beneath it. Nothing appears until both a picture and a count are set, in either order. A rebuild
 * leaves the highlight hidden, so a selection has to follow it.
 */
#include "framework/widgets/RQTrackBar.h"

#include "framework/widgets/RQSprite.h"

#include <vector>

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
    // With a count of 1 this index is out of range and is ignored.
    setSelectIndex(1);
}

// A dot's tag is its index.
void RQTrackBar::setSelectIndex(int index)
{
    if (index < 0 || index >= m_count)
        return;
    // The previous dot is shown before the new one is hidden, so selecting the same index twice
    // still leaves it covered.
    if (Node* previous = m_selected >= 0 ? getChildByTag(m_selected) : nullptr)
        previous->setVisible(true);
    m_selected = index;

    // Without a highlight the dot stays visible, as nothing would take its place.
    if (Node* dot = getChildByTag(index); dot && m_highlight) {
        m_highlight->setPosition(dot->getPosition());
        m_highlight->setVisible(true);
        dot->setVisible(false);
    }
}

// The dots stand as far apart as the highlight is wide, or, without a highlight picture, as they are.
void RQTrackBar::rebuild()
{
    removeAllChildren();
    m_highlight = nullptr;
    if (m_count <= 0 || m_normalFile.empty())
        return;
    // The highlight carries no index as its tag, so a search for a dot does not find it.
    m_highlight = addDot(m_selectedFile, kHighlightZOrder, kNoTag);
    std::vector<Node*> dots;
    for (int i = 0; i < m_count; ++i)
        if (Node* dot = addDot(m_normalFile, kDotZOrder, i))
            dots.push_back(dot);

    const Node* measure = m_highlight ? m_highlight.get() : dots.empty() ? nullptr : dots.front();
    if (!measure)
        return;
    if (m_highlight)
        m_highlight->setVisible(false);
    const Size dotSize = measure->getBoundingBox().size;
    // Dots 20 wide with a spacing of 5 stand 25 apart. Four of them make a bar 95 wide, as no
    // spacing follows the last.
    const float pitch = dotSize.width + m_spacing;
    setContentSize({pitch * m_count - m_spacing, dotSize.height});
    for (Node* dot : dots)
        dot->setPositionX(pitch * dot->getTag());
}

Node* RQTrackBar::addDot(const std::string& file, int zOrder, int tag)
{
    RQSprite* dot = RQSprite::create(file);
    if (dot) {
        // The scale is set before `rebuild` measures the bounding box, so the distances include
        // it.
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
    // The count is set directly, so the copy is built just once, by `setSpriteFile`. The selection
    // comes last because building hides the highlight; an index of -1 is ignored.
    copy->m_count = m_count;
    copy->setSpriteFile(m_normalFile, m_selectedFile, m_dotScale, m_spacing);
    copy->setSelectIndex(m_selected);
    return copy;
}

} // namespace vellory
