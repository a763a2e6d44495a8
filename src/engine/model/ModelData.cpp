/*
 * Works out a joint's matrix from its pose, and a channel's value at a time between its keys.
 */
#include "engine/model/ModelData.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace vellory {
namespace {

glm::quat toQuaternion(Vec4 rotation)
{
    // Slerp and the matrix conversion both need a quaternion of length 1.
    return glm::normalize(glm::quat(rotation.w, Vec3(rotation)));
}

} // namespace

Mat4 ModelData::Pose::toMatrix() const
{
    return glm::scale(glm::translate(Mat4(), Vec3(translation)) * glm::mat4_cast(toQuaternion(rotation)), Vec3(scale));
}

Vec4 ModelData::Channel::valueAt(float time) const
{
    // The first key later than `time`. With keys at 0, 1 and 3, time 2 gives `next` 2 and a
    // fraction of 0.5. Being strictly later, it also keeps the division below from being by 0.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(times, time) - times.begin());
    if (next == 0)
        return values.front();
    if (next == times.size() || stepped)
        return values[next - 1];

    const float fraction = (time - times[next - 1]) / (times[next] - times[next - 1]);
    if (property != &Pose::rotation)
        return glm::mix(values[next - 1], values[next], fraction);
    const glm::quat turn = glm::slerp(toQuaternion(values[next - 1]), toQuaternion(values[next]), fraction);
    return {turn.x, turn.y, turn.z, turn.w};
}

const ModelData::Clip* ModelData::findClip(std::string_view name) const
{
    const auto found = name.empty() ? clips.begin() : std::ranges::find(clips, name, &Clip::name);
    return found == clips.end() ? nullptr : &*found;
}

} // namespace vellory
