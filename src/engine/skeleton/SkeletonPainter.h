// Draws a posed skeleton, with the pictures that were written into this one figure's atlas regions.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/skeleton/Skeleton.h"

#include <unordered_map>

namespace vellory {

class SkeletonPainter {
public:
    /// From now on every attachment of `skeleton` on that region shows `image`, or nothing for null. The shared page is
    /// left alone, so other figures keep their own pictures. False, and no change, unless the sizes are the same.
    bool writeRegion(const Skeleton& skeleton, const AtlasRegion& region, const Image* image);

    /// `tint` is a colour and an opacity, each from 0 to 1.
    void draw(const Skeleton& skeleton, Renderer& renderer, const Mat4& transform, Vec4 tint,
              ProgramState* program) const;
    /// The box around the slots that show something, in the skeleton's space.
    Rect measure(const Skeleton& skeleton) const;

private:
    struct Written {
        /// Held, so that no other attachment can take its address.
        RefPtr<const Attachment> original;
        RefPtr<const AtlasRegion> picture;
        /// Those of the shape's triangles that are not wholly transparent.
        std::vector<std::uint16_t> triangles;
    };
    struct Piece {
        const AttachmentShape* shape = nullptr;
        const AtlasRegion* picture = nullptr;
        std::span<const std::uint16_t> triangles;
    };

    /// What a slot shows, with its points left in `m_points`; nothing when it would leave no mark.
    std::optional<Piece> poseSlot(const Skeleton& skeleton, std::size_t slot) const;

    std::unordered_map<const Attachment*, Written> m_written;
    // Kept between frames for their memory alone.
    mutable std::vector<Vec2> m_points;
    mutable std::vector<Vertex> m_vertices;
};

} // namespace vellory
