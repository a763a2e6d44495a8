// The pressed and selected look, and tints that reach down a subtree.
#include "engine/scene/Sprite.h"
#include "framework/shaders/RQSpriteShaderGray.h"
#include "framework/touch/RQBase.h"

namespace vellory {

namespace {
constexpr std::uint8_t kDefaultEffectOpacity = 180;
}

void RQBase::setEffect(bool on)
{
    if (m_selectedSwap.isSet() && on)
        loadSpriteTextureAddSuffix(m_selectedSwap.suffix, m_selectedSwap.extension, m_selectedSwap.async);
    else if (m_selectedSwap.isSet())
        loadSpriteTextureRemoveSuffix(m_selectedSwap.suffix, m_selectedSwap.async);
    if (m_effect.tints)
        setColorAndChildren(on ? m_effect.color : kWhite);
    if (m_effect.fades)
        setOpacityAndChildren(on ? m_effect.opacity : kOpaque);
}

void RQBase::setIsSelected(bool selected)
{
    m_selected = selected;
    setEffect(selected);
    doEventSelected(&m_node, selected);
}

void RQBase::noClickMoveEffect()
{
    m_effect = {.onClick = false, .onMove = false, .fades = false, .tints = false, .opacity = kOpaque, .color = kWhite};
}

void RQBase::defaultClickMoveEffect()
{
    m_effect = {.opacity = kDefaultEffectOpacity};
}

void RQBase::setSelectedSpriteSuffix(const std::string& suffix, const std::string& extension, bool async)
{
    m_selectedSwap = {suffix, extension.empty() ? m_selectedSwap.extension : extension, async};
}

void RQBase::setDisabledSpriteSuffix(const std::string& suffix, const std::string& extension)
{
    m_disabledSwap = {suffix, extension.empty() ? m_disabledSwap.extension : extension};
}

void RQBase::setOpacityAndChildren(std::uint8_t opacity)
{
    m_node.setOpacity(opacity);
    if (m_node.isCascadeOpacityEnabled())
        return;
    for (Node* child : m_node.getChildren()) {
        if (RQBase* base = convertToRQBase(child))
            base->setOpacityAndChildren(opacity);
        else
            child->setOpacity(opacity);
    }
}

void RQBase::setColorAndChildren(Color3 color)
{
    m_node.setColor(color);
    if (m_node.isCascadeColorEnabled())
        return;
    for (Node* child : m_node.getChildren()) {
        if (RQBase* base = convertToRQBase(child))
            base->setColorAndChildren(color);
        else
            child->setColor(color);
    }
}

void RQBase::setGrayEnabled(bool gray, bool recursive)
{
    if (std::exchange(m_gray, gray) != gray)
        showInGray(m_node, gray);
    if (!recursive)
        return;
    for (Node* child : m_node.getChildren()) {
        if (RQBase* base = convertToRQBase(child))
            base->setGrayEnabled(gray, true);
        else if (dynamic_cast<Sprite*>(child))
            showInGray(*child, gray);
    }
}

void RQBase::showInGray(Node& node, bool gray)
{
    node.setProgram(gray ? RQSpriteShaderGray::getShader() : nullptr);
}

} // namespace vellory
