/*
 * Turns the slots of a posed skeleton into quads and triangles, and keeps the pictures that
 * replace atlas regions for one figure. Drawing and measuring both go slot by slot through
 * poseSlot, which chooses between the shared and the written picture and leaves the posed points
 * in `m_points`. Those points last until the next call, so a slot must be dealt with before
 * another is posed. These const methods share scratch memory, so one painter cannot serve two
 * threads at once.
 */
#include "engine/skeleton/SkeletonPainter.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace vellory {
namespace {

// An alpha below half a step of 1/255 rounds to a byte of 0 in toVertexColor, so such a slot
// cannot show.
constexpr float kFaintest = 0.5f / 255;

bool hasInk(const Image& image, const PixelRect& area)
{
    // pixelsUnder may reach past the edges, so the area is cut to the image before its bytes are
    // indexed.
    const PixelRect inside = area.intersection({0, 0, image.getWidth(), image.getHeight()});
    const std::span<const std::uint8_t> bytes = image.getBytes();
    // Tests the last byte of each pixel, its alpha. At four bytes a pixel, the first pixel's is
    // byte 3 and the second's byte 7.
    for (int y = inside.y; y < inside.end(); ++y)
        for (int x = inside.x; x < inside.right(); ++x)
            if (bytes[static_cast<std::size_t>(y * image.getWidth() + x + 1) * Image::kBytesPerPixel - 1] != 0)
                return true;
    return false;
}

/// The pixels that a triangle can sample: filtering reaches one beyond it.
PixelRect pixelsUnder(Vec2 a, Vec2 b, Vec2 c, const Image& image)
{
    const Vec2 size(image.getWidth(), image.getHeight());
    // `high` is exclusive. On an image 100 wide, uvs from 0.25 to 0.5 give 24 to 52, which is
    // pixels 24 to 51; a uv of 0 gives -1, which hasInk cuts off.
    const glm::ivec2 low(glm::min(a, glm::min(b, c)) * size - 1.0f);
    const glm::ivec2 high(glm::max(a, glm::max(b, c)) * size + 2.0f);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

std::vector<std::uint16_t> inkedTriangles(const AttachmentShape& shape, const Image& image, const PixelRect& bounds)
{
    std::vector<std::uint16_t> inked;
    for (auto corner = shape.triangles.begin(); corner != shape.triangles.end(); corner += 3) {
        const PixelRect area = pixelsUnder(shape.uvs[corner[0]], shape.uvs[corner[1]], shape.uvs[corner[2]], image);
        if (hasInk(image, area.intersection(bounds)))
            inked.insert(inked.end(), corner, corner + 3);
    }
    return inked;
}

// The region covers its whole new page. Uvs run across a region, so a shape's uvs fit this one
// unchanged.
RefPtr<AtlasRegion> wholePicture(const Image& image)
{
    RefPtr<AtlasRegion> picture = makeRef<AtlasRegion>();
    picture->page = makeRef<Texture>(image);
    picture->area = {0, 0, image.getWidth(), image.getHeight()};
    return picture;
}

std::vector<const Attachment*> attachmentsOn(const Skeleton& skeleton, const AtlasRegion& region)
{
    std::vector<const Attachment*> found;
    const auto consider = [&](const Attachment* attachment) {
        if (attachment && attachment->region == &region && std::ranges::count(found, attachment) == 0)
            found.push_back(attachment);
    };
    // The attachment now in the slot is asked for as well, since a replacement need not be in the
    // data. Attachments of every skin count, so the picture still shows after a change of skin.
    for (std::size_t slot = 0; slot < skeleton.getData().slots.size(); ++slot) {
        consider(skeleton.getAttachment(slot));
        for (const auto& [skin, attachments] : skeleton.getData().slots[slot].attachments)
            for (const auto& [name, attachment] : attachments)
                consider(attachment);
    }
    return found;
}

BlendFunc blendFor(bool premultiplied, bool additive)
{
    // Premultiplied colours already contain their alpha and must not be multiplied by it again.
    // Additive slots leave what lies behind at full strength.
    return {premultiplied ? BlendFactor::One : BlendFactor::SourceAlpha,
            additive ? BlendFactor::One : BlendFactor::OneMinusSourceAlpha};
}

Color4 toVertexColor(Vec4 color, bool premultiplied)
{
    // Adding 0.5 rounds to the nearest byte. Red 1 at alpha 0.5 gives a red of 128 when
    // premultiplied and 255 otherwise; alpha is 128 in both cases.
    const glm::vec<4, std::uint8_t> bytes(Vec4(Vec3(color) * (premultiplied ? color.a : 1), color.a) * 255.0f + 0.5f);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

} // namespace

bool SkeletonPainter::writeRegion(const Skeleton& skeleton, const AtlasRegion& region, const Image* image)
{
    if (image && (image->getWidth() != region.area.width || image->getHeight() != region.area.height))
        return false;

    // Pictures on replacements that their slots have let go can never show again.
    std::erase_if(m_written, [](const auto& entry) { return entry.first->getReferenceCount() == 1; });

    // One texture serves all the attachments on the region.
    const RefPtr<AtlasRegion> picture = image ? wholePicture(*image) : nullptr;
    for (const Attachment* attachment : attachmentsOn(skeleton, region)) {
        // Replaces any earlier picture. For a null image the triangles stay empty, which poseSlot
        // takes as nothing to show.
        Written& written = m_written[attachment] = {attachment, picture, {}};
        if (image)
            written.triangles = inkedTriangles(*attachment->shape, *image, picture->page->getCoverage().bounds);
    }
    return true;
}

void SkeletonPainter::draw(const Skeleton& skeleton, Renderer& renderer, const Mat4& transform, Vec4 tint,
                           ProgramState* program) const
{
    // Slots run from back to front, so later ones are painted over earlier ones.
    for (std::size_t slot = 0; slot < skeleton.getData().slots.size(); ++slot) {
        const std::optional<Piece> piece = poseSlot(skeleton, slot);
        if (!piece)
            continue;
        Texture* texture = piece->picture->page;
        const bool premultiplied = texture->hasPremultipliedAlpha();
        const Color4 color = toVertexColor(skeleton.getPose().colors[slot] * tint, premultiplied);
        m_vertices.resize(m_points.size());
        for (std::size_t point = 0; point < m_points.size(); ++point)
            m_vertices[point] = {m_points[point], color, piece->picture->toPage(piece->shape->uvs[point])};
        const Material material{texture, blendFor(premultiplied, skeleton.getData().slots[slot].additive), program};
        // As a quad, a flat picture sheds its transparent margins.
        if (piece->shape->rectangle)
            renderer.drawQuad(material, {m_vertices[0], m_vertices[1], m_vertices[3], m_vertices[2]}, transform);
        else
            renderer.drawTriangles(material, m_vertices, piece->triangles, transform);
    }
}

Rect SkeletonPainter::measure(const Skeleton& skeleton) const
{
    // The box starts inside out, so the first corner sets both ends. If no slot shows, it stays
    // that way and the result is an empty Rect.
    Vec2 low(HUGE_VALF);
    Vec2 high(-HUGE_VALF);
    for (std::size_t slot = 0; slot < skeleton.getData().slots.size(); ++slot)
        if (const std::optional<Piece> piece = poseSlot(skeleton, slot))
            for (const std::uint16_t corner : piece->triangles) {
                low = glm::min(low, m_points[corner]);
                high = glm::max(high, m_points[corner]);
            }
    return low.x <= high.x ? Rect::spanning(low, high) : Rect();
}

std::optional<SkeletonPainter::Piece> SkeletonPainter::poseSlot(const Skeleton& skeleton, std::size_t slot) const
{
    const Attachment* attachment = skeleton.getAttachment(slot);
    if (!attachment || skeleton.getPose().colors[slot].a < kFaintest)
        return std::nullopt;

    // The piece owns nothing: it points into the attachment and `m_written`, and holds only while
    // those stay unchanged.
    Piece piece{attachment->shape, attachment->region, attachment->shape->triangles};
    if (const auto written = m_written.find(attachment); written != m_written.end())
        piece = {attachment->shape, written->second.picture, written->second.triangles};
    // The triangles must be tested first, because a region written with null has no picture to
    // look into.
    if (piece.triangles.empty() || !piece.picture->page)
        return std::nullopt;

    piece.shape->pose(skeleton.getBoneTransforms(), m_points);
    // A long chain of scaled bones can overflow.
    const bool finite = std::ranges::all_of(m_points, [](Vec2 point) { return std::isfinite(point.x + point.y); });
    return finite ? std::optional(piece) : std::nullopt;
}

} // namespace vellory
