// What a particle file says; docs/formats.md explains each of its keys.
#pragma once

#include "engine/render/BlendFunc.h"
#include "engine/render/Texture.h"

#include <array>
#include <optional>
#include <string>

namespace vellory {

/// Anything from value - variance to value + variance.
struct Varied {
    float value = 0;
    float variance = 0;
};

using VariedColor = std::array<Varied, 4>;

struct ParticleDescription {
    enum class Mode { Gravity = 0, Radius = 1 };
    /// The space in which particles stay when their emitter moves.
    enum class Home { World = 0, Parent = 1, Emitter = 2 };

    /// Nothing, after one log line, when the file or its picture is missing or malformed.
    static std::optional<ParticleDescription> load(const std::string& file);

    RefPtr<Texture> texture;
    BlendFunc blend;
    Mode mode = Mode::Gravity;
    Home home = Home::Parent;
    int maxParticles = 0;
    float duration = 0; ///< negative for ever
    float emissionRate = 0;
    float fadeInTime = 0;

    Varied lifespan, angle, sourceX, sourceY;
    Varied startSize, finishSize; ///< a negative finish keeps the start
    Varied startSpin, finishSpin;
    VariedColor startColor, finishColor;

    Vec2 gravity;
    Varied speed, radialAcceleration, tangentialAcceleration;

    Varied startRadius, finishRadius, turnRate;
};

} // namespace vellory
