// A picture on a shape: what a slot shows.
#pragma once

#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/Placement.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vellory {

/// Triangles whose points hang on bones. Flat pictures, plain meshes and weighted meshes all come down to this.
struct AttachmentShape : Ref {
    /// One bone's pull on one point, which lies at `place` in that bone's space.
    struct Influence {
        std::size_t point = 0;
        std::size_t bone = 0;
        Vec2 place;
        float weight = 1;
    };
    struct Rectangle {
        /// Of its centre, in the bone's space.
        Placement placement;
        Size size;
    };

    /// One for each point: where it lies in the picture, from (0, 0) at the top left to (1, 1).
    std::vector<Vec2> uvs;
    std::vector<std::uint16_t> triangles;
    std::vector<Influence> influences;
    /// Set for a region attachment alone.
    std::optional<Rectangle> rectangle;

    static RefPtr<AttachmentShape> of(const Rectangle& rectangle, std::size_t bone);

    /// Fills `points` with where the points are when the bones have these transforms.
    void pose(std::span<const Mat4> bones, std::vector<Vec2>& points) const;
};

/// Never changes once it is made, so skeletons on any thread can share it.
struct Attachment : Ref {
    Attachment(const AtlasRegion& picture, const AttachmentShape& outline) : region(&picture), shape(&outline) {}

    const RefPtr<const AtlasRegion> region;
    const RefPtr<const AttachmentShape> shape;
};

} // namespace vellory
