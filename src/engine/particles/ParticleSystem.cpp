/*
 * Simulates particles on the CPU and draws them as one batch of quads. Each update ages and moves
 * the living, erases the dead and only then emits, so a newborn is first drawn at age zero. A
 * particle keeps its birthplace in the home space and its offset from there in the emitter's
 * units; draw brings the birthplace back into the node's space and adds the offset. The
 * description is shared by all these steps, while the random choices are made once, at birth.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Clock.h"
#include "engine/render/Renderer.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace vellory {

namespace {

Vec2 direction(float degrees)
{
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

Vec2 quarterTurn(Vec2 vector)
{
    return {-vector.y, vector.x};
}

std::uint8_t toChannel(float fraction)
{
    // Rounds to the nearest step, so 0.5 gives 128. Anything not above zero is caught first,
    // because converting a negative float to an unsigned type is undefined.
    return fraction > 0 ? static_cast<std::uint8_t>(std::min(fraction, 1.0f) * 255 + 0.5f) : 0;
}

// Emitters made in the same instant must not move in step.
std::minstd_rand freshGenerator()
{
    static std::uint32_t s_made = 0;
    std::seed_seq seed{Clock::seed(), ++s_made};
    return std::minstd_rand(seed);
}

} // namespace

ParticleSystem* ParticleSystem::create(const std::string& file)
{
    auto description = ParticleDescription::load(file);
    return description ? makeAutoreleased<ParticleSystem>(std::move(*description)) : nullptr;
}

ParticleSystem::ParticleSystem(ParticleDescription description)
    : m_description(std::move(description)), m_random(freshGenerator())
{
    // emit never lets the count pass maxParticles, so neither vector has to grow later.
    m_particles.reserve(m_description.maxParticles);
    m_quads.reserve(m_description.maxParticles);
}

void ParticleSystem::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::update(float dt)
{
    for (Particle& particle : m_particles)
        advance(particle, dt);
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifespan; });

    // The two branches exclude each other, so a node that stops emitting in this update leaves its
    // parent in a later one at the earliest.
    if (m_emitting)
        emit(dt);
    else if (m_removeOnFinish && m_particles.empty())
        removeFromParent();
}

void ParticleSystem::emit(float dt)
{
    const auto room = static_cast<float>(m_description.maxParticles - getParticleCount());
    // Fractions carry over: 50 a second over 0.05 seconds owes 2.5, which makes two particles and
    // keeps 0.5. The cap at the free room stops a full system from saving up a debt and paying it
    // in one burst.
    m_owed = std::min(m_owed + m_description.emissionRate * dt, room);
    if (m_owed >= 1) {
        const Vec2 birthplace = transformPoint(getNodeToHomeTransform(), {});
        for (; m_owed >= 1; --m_owed)
            m_particles.push_back(spawn(birthplace));
    }

    m_elapsed += dt;
    // A duration of 0 still gets one step of emission, since the check comes after the births.
    if (m_description.duration >= 0 && m_elapsed > m_description.duration)
        stopEmitting();
}

Mat4 ParticleSystem::getNodeToHomeTransform() const
{
    switch (m_description.home) {
    case ParticleDescription::Home::World: return getNodeToWorldTransform();
    case ParticleDescription::Home::Parent: return getNodeToParentTransform();
    case ParticleDescription::Home::Emitter: break;
    }
    // With the identity the birthplace is the node's own origin, so the particles follow every
    // move of the emitter.
    return Mat4(1);
}

float ParticleSystem::pick(Varied value)
{
    return value.value + value.variance * std::uniform_real_distribution<float>(-1, 1)(m_random);
}

Vec4 ParticleSystem::pick(const VariedColor& color)
{
    return glm::clamp(Vec4{pick(color[0]), pick(color[1]), pick(color[2]), pick(color[3])}, 0.0f, 1.0f);
}

ParticleSystem::Particle ParticleSystem::spawn(Vec2 birthplace)
{
    const ParticleDescription& from = m_description;
    Particle particle;
    particle.birthplace = birthplace;
    particle.lifespan = pick(from.lifespan);
    particle.color = {pick(from.startColor), pick(from.finishColor)};
    particle.spin = {pick(from.startSpin), pick(from.finishSpin)};
    particle.size.start = std::max(pick(from.startSize), 0.0f);
    // The sign is tested before the variance is applied, so the file's value alone decides whether
    // the size stays constant.
    particle.size.finish = from.finishSize.value < 0 ? particle.size.start : std::max(pick(from.finishSize), 0.0f);
    particle.startAngle = pick(from.angle);

    if (from.mode == ParticleDescription::Mode::Gravity) {
        particle.offset = {pick(from.sourceX), pick(from.sourceY)};
        particle.velocity = direction(particle.startAngle) * pick(from.speed);
        particle.radialAcceleration = pick(from.radialAcceleration);
        particle.tangentialAcceleration = pick(from.tangentialAcceleration);
    } else {
        particle.radius = {pick(from.startRadius), pick(from.finishRadius)};
        particle.turnRate = pick(from.turnRate);
        // The particle can be drawn before its first advance, so it needs its place on the circle
        // now.
        particle.offset = direction(particle.startAngle) * particle.radius.start;
    }
    return particle;
}

void ParticleSystem::advance(Particle& particle, float dt) const
{
    particle.age += dt;
    if (m_description.mode == ParticleDescription::Mode::Radius) {
        // Worked out afresh from the age rather than step by step, so the path does not depend on
        // the frame rate.
        particle.offset = direction(particle.startAngle + particle.turnRate * particle.age) *
                          particle.radius.at(particle.age / particle.lifespan);
        return;
    }

    const float distance = glm::length(particle.offset);
    // At the very centre there is no outward direction; the zero vector avoids 0 / 0 and leaves
    // gravity alone to act.
    const Vec2 outwards = distance > 0 ? particle.offset / distance : Vec2();
    // Velocity changes before the offset uses it: from rest, a gravity of -100 over 0.1 seconds
    // gives a velocity of -10 and a move of -1.
    particle.velocity += dt * (m_description.gravity + outwards * particle.radialAcceleration +
                               quarterTurn(outwards) * particle.tangentialAcceleration);
    particle.offset += dt * particle.velocity;
}

void ParticleSystem::draw(Renderer& renderer, const Mat4& transform)
{
    if (m_particles.empty() || getDisplayedOpacity() == 0)
        return;

    // Undoes the emitter's present place, so that old particles stay behind: with World as home, a
    // birthplace at x 100 lies at -30 once an unrotated, unscaled node has moved to 130.
    const Mat4 homeToNode = inverse2D(getNodeToHomeTransform());
    m_quads.clear();
    // A newborn whose lifespan was picked as zero or less is still in the list until the next
    // update. Skipping it keeps quadOf from dividing by zero.
    for (const Particle& particle : m_particles)
        if (particle.age < particle.lifespan)
            m_quads.push_back(quadOf(particle, homeToNode));

    // A premultiplied picture has had its alpha applied already.
    BlendFunc blend = m_description.blend;
    if (blend.source == BlendFactor::SourceAlpha && m_description.texture->hasPremultipliedAlpha())
        blend.source = BlendFactor::One;
    renderer.drawQuads({m_description.texture, blend}, m_quads, transform);
}

Quad ParticleSystem::quadOf(const Particle& particle, const Mat4& homeToNode) const
{
    const float progress = particle.age / particle.lifespan;
    const Vec4 color = particle.color.at(progress);
    // fadeInTime is in seconds, not a share of the life. When it is 0 the test fails and nothing
    // is divided by it.
    const float fadeIn = particle.age < m_description.fadeInTime ? particle.age / m_description.fadeInTime : 1;
    const Color4 tint = vertexColor(
        modulate(Color3{toChannel(color.r), toChannel(color.g), toChannel(color.b)}, getDisplayedColor()),
        modulate(toChannel(color.a * fadeIn), getDisplayedOpacity()), m_description.texture->hasPremultipliedAlpha());

    const Vec2 centre = transformPoint(homeToNode, particle.birthplace) + particle.offset;
    // The minus makes a positive spin turn the picture clockwise, and half the size reaches from
    // the centre to an edge.
    const Vec2 right = direction(-particle.spin.at(progress)) * (particle.size.at(progress) / 2);
    const Vec2 up = quarterTurn(right);
    return {{centre - right - up, tint, {0, 1}},
            {centre + right - up, tint, {1, 1}},
            {centre - right + up, tint, {0, 0}},
            {centre + right + up, tint, {1, 0}}};
}

} // namespace vellory
