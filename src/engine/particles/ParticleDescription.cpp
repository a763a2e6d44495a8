/*
 * Turns a plist of particle settings into a ParticleDescription. load reads the dictionary, lets
 * three helpers fill in the emitter, the look and the motion, and then loads the picture. It gives
 * up when the dictionary cannot be read, the particle count is below one, or the picture is
 * unnamed or does not load.
 */
#include "engine/particles/ParticleDescription.h"

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Plist.h"
#include "engine/render/TextureCache.h"

#include <algorithm>

namespace vellory {

namespace {

constexpr int kMostParticles = 10000;
constexpr float kShortestLifespan = 0.001f;

Varied varied(const Value& keys, const std::string& name)
{
    return {keys[name].asFloat(), keys[name + "Variance"].asFloat()};
}

VariedColor variedColor(const Value& keys, const std::string& name)
{
    const auto channel = [&](const char* suffix) {
        // The variance word goes before the channel: startColor reads startColorRed and
        // startColorVarianceRed.
        return Varied{keys[name + suffix].asFloat(), keys[name + "Variance" + suffix].asFloat()};
    };
    return {channel("Red"), channel("Green"), channel("Blue"), channel("Alpha")};
}

Value valueOr(const Value& value, const Value& fallback)
{
    return value.isNull() ? fallback : value;
}

RefPtr<Texture> loadPicture(const std::string& descriptionFile, const std::string& name)
{
    // Without a slash, rfind gives npos and adding 1 wraps it to 0, so the directory is empty.
    // Otherwise fx/fire.plist and spark.png give fx/spark.png. When no such file exists, the bare
    // name goes to the cache.
    const std::string beside = descriptionFile.substr(0, descriptionFile.rfind('/') + 1) + name;
    return TextureCache::getInstance().load(FileUtils::fileExists(beside) ? beside : name);
}

void readEmitter(const Value& keys, ParticleDescription& to)
{
    using Home = ParticleDescription::Home;
    using Mode = ParticleDescription::Mode;

    to.mode = keys["emitterType"].asInt() == 1 ? Mode::Radius : Mode::Gravity;
    // Clamped before the cast so that the result is a real enumerator: 7 becomes Emitter. An
    // absent key means Parent.
    to.home = static_cast<Home>(std::clamp(valueOr(keys["positionType"], 1).asInt(), 0, 2));
    to.maxParticles = std::min(keys["maxParticles"].asInt(), kMostParticles);
    to.duration = keys["duration"].asFloat();
    to.lifespan = varied(keys, "particleLifespan");
    // The rate that keeps a full system full: 200 particles that live 2 seconds need 100 a second.
    // maxParticles and lifespan must be read before this, and the floor on the lifespan prevents a
    // division by zero.
    const float steadyRate = static_cast<float>(to.maxParticles) / std::max(to.lifespan.value, kShortestLifespan);
    to.emissionRate = std::max(valueOr(keys["emissionRate"], steadyRate).asFloat(), 0.0f);
    to.sourceX.variance = keys["sourcePositionVariancex"].asFloat();
    to.sourceY.variance = keys["sourcePositionVariancey"].asFloat();
}

void readLook(const Value& keys, ParticleDescription& to)
{
    to.blend = BlendFunc::fromCodes(valueOr(keys["blendFuncSource"], 1).asInt(),
                                    valueOr(keys["blendFuncDestination"], 771).asInt());
    to.fadeInTime = keys["fadeInTime"].asFloat();
    to.startSize = varied(keys, "startParticleSize");
    to.finishSize = varied(keys, "finishParticleSize");
    to.startSpin = varied(keys, "rotationStart");
    to.finishSpin = varied(keys, "rotationEnd");
    to.startColor = variedColor(keys, "startColor");
    to.finishColor = variedColor(keys, "finishColor");
}

void readMotion(const Value& keys, ParticleDescription& to)
{
    to.angle = varied(keys, "angle");
    to.speed = varied(keys, "speed");
    to.gravity = {keys["gravityx"].asFloat(), keys["gravityy"].asFloat()};
    to.radialAcceleration = {keys["radialAcceleration"].asFloat(), keys["radialAccelVariance"].asFloat()};
    to.tangentialAcceleration = {keys["tangentialAcceleration"].asFloat(), keys["tangentialAccelVariance"].asFloat()};
    // The radius runs from maxRadius at birth to minRadius at death, so particles move inwards
    // when the first is larger.
    to.startRadius = varied(keys, "maxRadius");
    to.finishRadius = varied(keys, "minRadius");
    to.turnRate = varied(keys, "rotatePerSecond");
}

} // namespace

std::optional<ParticleDescription> ParticleDescription::load(const std::string& file)
{
    auto dictionary = Plist::read(file);
    if (!dictionary)
        return {};

    const Value keys(std::move(*dictionary));
    ParticleDescription description;
    readEmitter(keys, description);
    readLook(keys, description);
    readMotion(keys, description);

    const std::string picture = keys["textureFileName"].asString();
    // ParticleSystem reserves room for maxParticles, where a negative count would convert to a
    // huge size.
    if (description.maxParticles < 1 || picture.empty()) {
        Log::error("particles", "{} is not a particle description", file);
        return {};
    }
    description.texture = loadPicture(file, picture);
    return description.texture ? std::optional(description) : std::nullopt;
}

} // namespace vellory
