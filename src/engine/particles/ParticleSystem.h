// A node that emits particles as a description file says, from the moment that it enters the scene.
#pragma once

#include "engine/particles/ParticleDescription.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

#include <random>
#include <string>
#include <vector>

namespace vellory {

class ParticleSystem : public Node {
public:
    /// Null, after one log line, when the description or its picture is missing or malformed.
    static ParticleSystem* create(const std::string& file);
    explicit ParticleSystem(ParticleDescription description);

    /// The particles that are alive live out their lives.
    void stopEmitting() { m_emitting = false; }
    int getParticleCount() const { return static_cast<int>(m_particles.size()); }

    /// Makes the node leave its parent once it has stopped emitting and its last particle has died.
    void setAutoRemoveOnFinish(bool remove) { m_removeOnFinish = remove; }

    BlendFunc getBlendFunc() const { return m_description.blend; }
    void setBlendFunc(BlendFunc blend) { m_description.blend = blend; }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    /// A value that goes evenly from one end to the other over a particle's life.
    template <class T>
    struct Ramp {
        T start{};
        T finish{};

        T at(float progress) const { return start + (finish - start) * progress; }
    };

    struct Particle {
        float age = 0;
        float lifespan = 0;
        Vec2 birthplace; ///< where the emitter was, in the space that particles stay in
        Vec2 offset;     ///< from there, in the emitter's own units
        Ramp<Vec4> color;
        Ramp<float> size;
        Ramp<float> spin;

        Vec2 velocity;
        float radialAcceleration = 0;
        float tangentialAcceleration = 0;

        Ramp<float> radius;
        float startAngle = 0;
        float turnRate = 0;
    };

    float pick(Varied value);
    Vec4 pick(const VariedColor& color);
    Mat4 getNodeToHomeTransform() const;
    void emit(float dt);
    Particle spawn(Vec2 birthplace);
    void advance(Particle& particle, float dt) const;
    Quad quadOf(const Particle& particle, const Mat4& homeToNode) const;

    ParticleDescription m_description;
    std::minstd_rand m_random; // its own, so that sparkle never changes the game's luck
    std::vector<Particle> m_particles;
    std::vector<Quad> m_quads;
    float m_elapsed = 0;
    float m_owed = 0;
    bool m_emitting = true;
    bool m_removeOnFinish = false;
};

} // namespace vellory
