/*
 * Loads a 3D model with an optional texture of its own, plays its animations and finds out whether
 * a touch hits it. A touch becomes a ray from the camera, tested against the sprite's touch box;
 * the debug outline draws that same box, renewed on every update. The file names are kept because
 * animations and clones are made from them.
 */
#include "framework/widgets/RQSprite3D.h"

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"

namespace vellory {

RQSprite3D* RQSprite3D::create(const std::string& modelFile, Camera* camera)
{
    // The local reference keeps the sprite alive during initialisation and releases it on return
    // if that fails.
    const RefPtr<RQSprite3D> sprite = makeRef<RQSprite3D>();
    return sprite->initWithFile(modelFile, camera) ? autorelease(sprite) : nullptr;
}

RQSprite3D* RQSprite3D::create(const std::string& modelFile, const std::string& textureFile, Camera* camera)
{
    RQSprite3D* sprite = create(modelFile, camera);
    if (sprite) {
        sprite->setTexture(textureFile);
        sprite->m_textureFile = textureFile;
    }
    return sprite;
}

bool RQSprite3D::initWithFile(const std::string& modelFile, Camera* camera)
{
    setCamera3d(camera);
    if (!initWithModel(modelFile))
        return false;
    // The name is stored only once the model has loaded.
    m_modelFile = modelFile;
    return true;
}

void RQSprite3D::playAnimation(const std::string& file, const std::string& name, float start, float duration,
                               int repeatCount, bool stopOthers)
{
    // This stops every action on the node, movements included, and does so even if no new
    // animation can be created below.
    if (stopOthers)
        stopAllActions();
    if (Action* animation = createAnimation(file.empty() ? m_modelFile : file, name, start, duration))
        runAction(repeatCount < 1 ? repeatForever(animation) : repeat(animation, repeatCount));
}

void RQSprite3D::playAnimation(float start, float duration, int repeatCount, bool stopOthers)
{
    playAnimation({}, {}, start, duration, repeatCount, stopOthers);
}

bool RQSprite3D::containsTouchLocation(const Touch& touch)
{
    const Director& director = Director::getInstance();
    // With neither a camera of its own nor a running scene there is no view to touch through, so
    // nothing is hit.
    if (!m_camera && !director.getRunningScene())
        return false;
    const Camera* camera = m_camera ? m_camera.get() : Camera::createDefault();
    // The box is in the sprite's own space and the ray is not, so the world transform goes along
    // to bring them together.
    return getTouchAABB().isHitBy(camera->rayThrough(director.getWinSize(), touch.location), getNodeToWorldTransform());
}

void RQSprite3D::setDebugDrawEnabled(bool enabled)
{
    // Testing the outline node as well makes repeated calls harmless: no second child is added and
    // no update is scheduled twice.
    if (enabled && !m_debugLines) {
        m_debugLines = DrawNode3D::create();
        addChild(m_debugLines);
        scheduleUpdate();
    } else if (!enabled && m_debugLines) {
        std::exchange(m_debugLines, nullptr)->removeFromParent();
        unscheduleUpdate();
    }
}

void RQSprite3D::update(float)
{
    constexpr Color4 kGreen{0, 255, 0, kOpaque};

    if (!m_debugLines)
        return;
    // The mask is copied on each update so that the outline is seen by the same cameras as the
    // sprite, even after a change. Without the clearing that follows, old boxes would pile up.
    m_debugLines->setCameraMask(getCameraMask());
    m_debugLines->clear();
    if (const Box3 box = getTouchAABB(); !box.isEmpty())
        m_debugLines->drawCube(box.getCorners(), kGreen);
}

Rect RQSprite3D::getContentRectInWorld() const
{
    // The bounding box is in the parent's space, so it is the parent's transform that takes it to
    // the world.
    return getParent() ? transformRect(getParent()->getNodeToWorldTransform(), getBoundingBox()) : getBoundingBox();
}

RQBase* RQSprite3D::clone(bool withCallbacks, bool withPlainChildren)
{
    RQSprite3D* copy = m_textureFile.empty() ? create(m_modelFile) : create(m_modelFile, m_textureFile, m_camera);
    if (!copy)
        return nullptr;
    copyProperties(this, copy, withCallbacks);
    copy->setOpacity(getOpacity());
    copy->setColor(getColor());
    cloneFamilyInto(*copy, withCallbacks, withPlainChildren);
    return copy;
}

} // namespace vellory
