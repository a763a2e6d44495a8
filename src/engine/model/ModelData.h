// What a glTF file says of a 3D model: its tree of joints, its meshes and its animations.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vellory {

/// Never changes once it is read.
struct ModelData : Ref {
    struct Pose {
        Vec4 translation{0, 0, 0, 0};
        /// A quaternion: x, y, z, w.
        Vec4 rotation{0, 0, 0, 1};
        Vec4 scale{1, 1, 1, 0};

        Mat4 toMatrix() const;
    };

    struct Joint {
        std::string name;
        /// Always an earlier joint.
        std::optional<std::size_t> parent;
        Pose rest;
        /// For a joint that the file places by a matrix instead.
        Mat4 fixed;
    };

    struct Mesh {
        /// One joint's pull on one point, which lies at `place` in that joint's space.
        struct Influence {
            std::size_t point = 0;
            std::size_t joint = 0;
            Vec3 place;
            float weight = 1;
        };

        std::string name;
        /// One for each point.
        std::vector<Vec2> uvs;
        std::vector<Influence> influences;
        std::vector<std::uint16_t> triangles;
        Vec4 color{1, 1, 1, 1};
        RefPtr<Texture> texture;
    };

    struct Channel {
        /// By name, so that one file's animation can move another file's model.
        std::string joint;
        Vec4 Pose::*property = &Pose::translation;
        bool stepped = false;
        /// In order, never empty, and as many as there are values.
        std::vector<float> times;
        std::vector<Vec4> values;

        Vec4 valueAt(float time) const;
    };

    struct Clip {
        std::string name;
        float duration = 0;
        std::vector<Channel> channels;
    };

    std::vector<Joint> joints;
    std::vector<Mesh> meshes;
    std::vector<Clip> clips;

    /// From a ".gltf" or ".glb" file. Null, with a log line, when it is missing or malformed.
    static RefPtr<ModelData> load(const std::string& path);

    /// An empty name finds the first.
    const Clip* findClip(std::string_view name) const;
};

} // namespace vellory
