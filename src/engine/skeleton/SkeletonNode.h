// A node that shows a skeleton and plays its animations. The skeleton's origin is the node's.
#pragma once

#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonPainter.h"
#include "engine/skeleton/SkeletonPlayer.h"

namespace vellory {

class SkeletonNode : public Node {
public:
    using CompleteListener = std::function<void(int track)>;
    using EventListener = std::function<void(const SkeletonEvent& event)>;

    explicit SkeletonNode(const SkeletonData& data);

    const SkeletonData& getSkeletonData() const { return m_player.getData(); }
    SkeletonPlayer& getPlayer() const { return m_player; }
    /// Posed for the present moment.
    Skeleton& getSkeleton() const { return m_player.getSkeleton(); }

    /// "" clears the skin. Either way, slots drop their replacements. False, and no change, for an unknown skin.
    bool setSkin(std::string_view name) { return getSkeleton().setSkin(name); }
    /// What a running animation keys stays as it has it.
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();

    /// Of all tracks together.
    float getTimeScale() const { return m_timeScale; }
    void setTimeScale(float scale) { m_timeScale = scale; }

    /// Called when an animation reaches its end, and after every lap of one that loops.
    void setCompleteListener(CompleteListener listener) { m_onComplete = std::move(listener); }
    void setEventListener(EventListener listener) { m_onEvent = std::move(listener); }

    /// The upright box around what the slots show now, in the parent's space.
    Rect getBoundingBox() const override;

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Mat4& transform) override;

protected:
    SkeletonPainter& getPainter() { return m_painter; }
    /// The same box in the node's own space.
    Rect getPosedBounds() const { return m_painter.measure(getSkeleton()); }

    /// Every notice goes first to the node's listeners, then to that of its run. An override calls its base.
    virtual void onTrackNotice(const ClipNotice& notice);
    virtual void onRunNotice(const ClipNotice& notice);

private:
    void notify(const ClipNotice& notice);

    mutable SkeletonPlayer m_player; // poses on demand
    SkeletonPainter m_painter;
    float m_timeScale = 1;
    CompleteListener m_onComplete;
    EventListener m_onEvent;
};

} // namespace vellory
