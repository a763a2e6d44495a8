// Reads a model through tinygltf, which parses but trusts the file's numbers: every index and range is checked here.
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/files/FileUtils.h"
#include "engine/model/Box3.h"
#include "engine/model/ModelData.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <stdexcept>

namespace vellory {
namespace {

// Triangles name their points in 16 bits.
constexpr std::size_t kMostPoints = std::numeric_limits<std::uint16_t>::max();

using Textures = std::map<int, RefPtr<Texture>>;

// The reader throws at the first fault, as the library under it can; `ModelData::load` turns both into a null result.
void require(bool condition, const char* fault)
{
    if (!condition)
        throw std::runtime_error(fault);
}

template <class T>
const T& entryOf(const std::vector<T>& list, int index)
{
    // A negative index is refused too, so a caller that allows a reference to be absent has to
    // test for that first.
    require(index >= 0 && index < std::ssize(list), "an index is out of range");
    return list[index];
}

template <class Number>
float readAs(const unsigned char* bytes, bool normalised)
{
    Number number;
    // Copied because the bytes may not be aligned for `Number`.
    std::memcpy(&number, bytes, sizeof number);
    // A normalised unsigned byte of 51 becomes 51 / 255 = 0.2.
    return static_cast<float>(number) / (normalised ? static_cast<float>(std::numeric_limits<Number>::max()) : 1);
}

float readNumber(const unsigned char* bytes, const tinygltf::Accessor& accessor)
{
    switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: return readAs<std::int8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return readAs<std::uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT: return readAs<std::int16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return readAs<std::uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return readAs<std::uint32_t>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return readAs<float>(bytes, false);
    default: throw std::runtime_error("an accessor has an unknown number type");
    }
}

/// Copies the numbers that the file gives over the defaults in `target`.
template <class Floats>
void overlay(const std::vector<double>& given, Floats& target)
{
    // Takes no more numbers than `target` has room for, and leaves the rest as they were: three
    // numbers for a scale of {1, 1, 1, 0} keep its last 0, and an empty list changes nothing.
    std::vector<float> numbers(std::min(given.size(), sizeof target / sizeof(float)));
    std::transform(given.begin(), given.begin() + std::ssize(numbers), numbers.begin(), narrowToFloat);
    std::ranges::copy(numbers, reinterpret_cast<float*>(&target));
}

// The callback that tinygltf runs for a picture. It puts a texture in the reader's map under the
// picture's number and leaves tinygltf's own image unfilled. Returning false makes the whole load
// fail.
bool decodeImage(tinygltf::Image*, int index, std::string* error, std::string*, int, int, const unsigned char* bytes,
                 int size, void* textures)
{
    // A negative size would turn into a huge one when made unsigned.
    const RefPtr<Image> image = Image::decode({bytes, static_cast<std::size_t>(std::max(size, 0))});
    if (image)
        (*static_cast<Textures*>(textures))[index] = makeRef<Texture>(*image);
    else if (error)
        *error = "a picture is malformed";
    return image != nullptr;
}

// Reads one file, once, since its results pile up in `m_data`. The order is fixed: `parse` fills
// `m_file` and `m_textures`, `readJoints` fills `m_jointOfNode`, and the meshes need all three.
// Only `m_data` outlives the reader.
class Reader {
public:
    RefPtr<ModelData> read(const std::string& bytes, const std::string& folder)
    {
        parse(bytes, folder);
        readJoints();
        // Goes over the nodes that became joints, so a mesh on an unreached node is left out, and
        // one that two nodes share is read for each of them. Each triangle primitive becomes a
        // mesh of its own under its node's name; points, lines, strips and fans are skipped
        // without a fault.
        for (const auto& [node, joint] : m_jointOfNode)
            if (const int mesh = m_file.nodes[node].mesh; mesh >= 0)
                for (const tinygltf::Primitive& primitive : entryOf(m_file.meshes, mesh).primitives)
                    if (primitive.mode == TINYGLTF_MODE_TRIANGLES)
                        m_data->meshes.push_back(readMesh(primitive, node));
        for (const tinygltf::Animation& animation : m_file.animations)
            m_data->clips.push_back(readClip(animation));
        return m_data;
    }

private:
    void parse(const std::string& bytes, const std::string& folder)
    {
        tinygltf::TinyGLTF loader;
        // Has to be set before loading, because pictures are decoded during the parse.
        loader.SetImageLoader(decodeImage, &m_textures);
        std::string error;
        std::string warning;
        const auto size = static_cast<unsigned>(bytes.size());
        // A binary file opens with these four letters; everything else is parsed as JSON text.
        // `folder` is where the files that the model refers to are looked for.
        const bool parsed =
            bytes.starts_with("glTF")
                ? loader.LoadBinaryFromMemory(&m_file, &error, &warning,
                                              reinterpret_cast<const unsigned char*>(bytes.data()), size, folder)
                : loader.LoadASCIIFromString(&m_file, &error, &warning, bytes.data(), size, folder);
        // Only the first line of the error is kept, so that the log entry stays on one line.
        require(parsed, error.substr(0, error.find('\n')).c_str());
    }

    /// An accessor's elements, each of as many numbers as `Element` has floats, or fewer.
    template <class Element>
    std::vector<Element> elementsOf(int index) const
    {
        // Follows the file's chain from accessor to view to buffer, checks the whole range once,
        // and then copies number by number, turning each into a float whatever its stored type.
        const tinygltf::Accessor& accessor = entryOf(m_file.accessors, index);
        const tinygltf::BufferView& view = entryOf(m_file.bufferViews, accessor.bufferView);
        const std::vector<unsigned char>& buffer = entryOf(m_file.buffers, view.buffer).data;
        const int numberSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const int numbers = tinygltf::GetNumComponentsInType(accessor.type);
        const int stride = accessor.ByteStride(view);
        // For unknown types tinygltf gives sizes of -1, which fail here. An element with more
        // numbers than `Element` has floats would be written past its end. A sparse accessor keeps
        // some of its values elsewhere, where this code does not look.
        require(numberSize > 0 && numbers > 0 && stride > 0 && numbers * sizeof(float) <= sizeof(Element) &&
                    !accessor.sparse.isSparse,
                "an accessor is of the wrong kind");
        // The count and offsets are each held to the buffer's size first, because huge ones could
        // wrap the sum round to a small number. A count of 0 would wrap in `count - 1`. The last
        // element needs only its own bytes, not a full stride: 3 points of 12 bytes, with stride
        // 16 and offset 8, need 8 + 2 * 16 + 12 = 52 bytes.
        require(accessor.count > 0 &&
                    std::max({accessor.count, accessor.byteOffset, view.byteOffset}) <= buffer.size() &&
                    view.byteOffset + accessor.byteOffset + (accessor.count - 1) * stride + numbers * numberSize <=
                        buffer.size(),
                "an accessor reaches beyond its buffer");

        std::vector<Element> elements(accessor.count);
        for (std::size_t i = 0; i < accessor.count; ++i)
            for (int part = 0; part < numbers; ++part) {
                const std::size_t offset = view.byteOffset + accessor.byteOffset + i * stride + part * numberSize;
                const float number = readNumber(&buffer[offset], accessor);
                // NaN compares false with everything, so it would slip through the later check
                // that an animation's times are sorted.
                require(std::isfinite(number), "a number is not finite");
                reinterpret_cast<float*>(&elements[i])[part] = number;
            }
        return elements;
    }

    /// Empty when the mesh has no such attribute; otherwise there is one for each point.
    template <class Element>
    std::vector<Element> attributeOf(const tinygltf::Primitive& primitive, const char* name, std::size_t points) const
    {
        const auto found = primitive.attributes.find(name);
        if (found == primitive.attributes.end())
            return {};
        std::vector<Element> elements = elementsOf<Element>(found->second);
        // `points` is 0 for the positions themselves, which set the length that the other
        // attributes have to match.
        require(points == 0 || elements.size() == points, "a mesh's attributes differ in length");
        return elements;
    }

    /// Parents before their children. Nodes that are their own ancestors are never reached, and so left out.
    void readJoints()
    {
        std::vector<bool> isChild(m_file.nodes.size());
        for (const tinygltf::Node& node : m_file.nodes)
            for (const int child : node.children) {
                // Called only for its range check, which has to come before `isChild` is indexed.
                entryOf(m_file.nodes, child);
                // With one parent at most, no node is queued twice, so the walk below comes to an
                // end. A parent that lists the same child twice is refused as well.
                require(!isChild[child], "a node has two parents");
                isChild[child] = true;
            }

        // Each node to visit, with its parent's joint. A node's place in this list becomes its
        // joint number. If node 2 has child 0 and node 1 stands alone, the roots 1 and 2 become
        // joints 0 and 1, and node 0 becomes joint 2 with parent 1.
        std::vector<std::pair<int, std::optional<std::size_t>>> order;
        for (int node = 0; node < std::ssize(m_file.nodes); ++node)
            if (!isChild[node])
                order.emplace_back(node, std::nullopt);
        // By index, because the list grows during the walk and growing would invalidate iterators.
        // The pair is copied out for the same reason.
        for (std::size_t joint = 0; joint < order.size(); ++joint) {
            const auto [node, parent] = order[joint];
            m_jointOfNode[node] = joint;
            m_data->joints.push_back(readJoint(node, parent));
            for (const int child : m_file.nodes[node].children)
                order.emplace_back(child, joint);
        }
    }

    ModelData::Joint readJoint(int node, std::optional<std::size_t> parent) const
    {
        const tinygltf::Node& source = m_file.nodes[node];
        ModelData::Joint joint{nameOf(node), parent, {}, {}};
        // Whichever of these the file leaves out keeps its default. Both the pose and the matrix
        // are filled in, as `ModelNode` multiplies them together.
        overlay(source.translation, joint.rest.translation);
        overlay(source.rotation, joint.rest.rotation);
        overlay(source.scale, joint.rest.scale);
        overlay(source.matrix, joint.fixed);
        return joint;
    }

    std::string nameOf(int node) const
    {
        // The index is checked here because `readClip` passes node numbers straight from the file.
        // Animations find joints by name, so a nameless node 7 becomes "#7" and can still be
        // moved.
        const std::string& name = entryOf(m_file.nodes, node).name;
        return name.empty() ? fmt::format("#{}", node) : name;
    }

    std::size_t jointOf(int node) const
    {
        // A skin's node numbers come unchecked from the file, and a node in a ring of ancestors
        // has no joint.
        require(m_jointOfNode.contains(node), "a skin names no node");
        return m_jointOfNode.at(node);
    }

    ModelData::Mesh readMesh(const tinygltf::Primitive& primitive, int node) const
    {
        // The positions are read first, since their number is the measure for all the rest.
        const std::vector<Vec3> points = attributeOf<Vec3>(primitive, "POSITION", 0);
        require(!points.empty() && points.size() <= kMostPoints, "a mesh has no points, or too many");

        ModelData::Mesh mesh;
        mesh.name = nameOf(node);
        mesh.uvs = attributeOf<Vec2>(primitive, "TEXCOORD_0", points.size());
        // A mesh without texture coordinates gets one for each point all the same, because
        // `ModelNode` takes the number of points from this list.
        mesh.uvs.resize(points.size());
        mesh.triangles = trianglesOf(primitive, points.size());
        // A skinned mesh follows its skin's joints alone, not the node that it hangs on. Any other
        // mesh follows that node, by one influence of full weight for each point.
        if (m_file.nodes[node].skin >= 0)
            readSkin(entryOf(m_file.skins, m_file.nodes[node].skin), primitive, points, mesh);
        else
            for (std::size_t point = 0; point < points.size(); ++point)
                mesh.influences.push_back({point, jointOf(node), points[point]});
        if (primitive.material >= 0)
            readMaterial(entryOf(m_file.materials, primitive.material).pbrMetallicRoughness, mesh);
        return mesh;
    }

    std::vector<std::uint16_t> trianglesOf(const tinygltf::Primitive& primitive, std::size_t points) const
    {
        std::vector<std::uint16_t> corners;
        // Without indices, the points themselves form the triangles in order: 0, 1, 2, then 3, 4,
        // 5.
        if (primitive.indices < 0) {
            corners.resize(points);
            std::iota(corners.begin(), corners.end(), std::uint16_t{0});
            return corners;
        }
        // A float holds whole numbers exactly up to 16777216, far above `kMostPoints`, so reading
        // indices as floats loses nothing that the check below would let through.
        for (const float corner : elementsOf<float>(primitive.indices)) {
            require(corner >= 0 && corner < static_cast<float>(points), "a triangle names no point");
            corners.push_back(static_cast<std::uint16_t>(corner));
        }
        return corners;
    }

    void readSkin(const tinygltf::Skin& skin, const tinygltf::Primitive& primitive, const std::vector<Vec3>& points,
                  ModelData::Mesh& mesh) const
    {
        const std::vector<Vec4> joints = attributeOf<Vec4>(primitive, "JOINTS_0", points.size());
        const std::vector<Vec4> weights = attributeOf<Vec4>(primitive, "WEIGHTS_0", points.size());
        require(!joints.empty() && !weights.empty(), "a skinned mesh has no weights");
        // These matrices take a point from the mesh's space to a joint's. The file may give fewer
        // of them than there are joints, so `entryOf` checks both lists below.
        const std::vector<Mat4> toJoint = skin.inverseBindMatrices < 0 ? std::vector<Mat4>(skin.joints.size())
                                                                       : elementsOf<Mat4>(skin.inverseBindMatrices);
        // Each point has four slots. Joints (2, 0, 0, 0) with weights (0.75, 0.25, 0, 0) give two
        // influences, on the skin's entries 2 and 0. Slots without weight are skipped before their
        // joint number is looked at.
        for (std::size_t point = 0; point < points.size(); ++point)
            for (int i = 0; i < Vec4::length(); ++i)
                if (weights[point][i] > 0) {
                    // A place in the skin's own list, which in turn holds the node number.
                    const int joint = truncateToInt(joints[point][i]);
                    mesh.influences.push_back({point, jointOf(entryOf(skin.joints, joint)),
                                               transformPoint3(entryOf(toJoint, joint), points[point]),
                                               weights[point][i]});
                }
    }

    void readMaterial(const tinygltf::PbrMetallicRoughness& material, ModelData::Mesh& mesh) const
    {
        overlay(material.baseColorFactor, mesh.color);
        if (material.baseColorTexture.index < 0)
            return;
        // The material names a texture entry, and that entry's `source` is the picture number
        // under which `decodeImage` stored it. A picture that was never decoded has no entry.
        const auto texture = m_textures.find(entryOf(m_file.textures, material.baseColorTexture.index).source);
        require(texture != m_textures.end(), "a picture is missing");
        mesh.texture = texture->second;
    }

    ModelData::Clip readClip(const tinygltf::Animation& animation) const
    {
        // Channels that move anything else, such as morph weights, are skipped.
        static const std::map<std::string, Vec4 ModelData::Pose::*> kProperties{
            {"translation", &ModelData::Pose::translation},
            {"rotation", &ModelData::Pose::rotation},
            {"scale", &ModelData::Pose::scale}};

        ModelData::Clip clip{animation.name, 0, {}};
        for (const tinygltf::AnimationChannel& source : animation.channels)
            if (const auto property = kProperties.find(source.target_path); property != kProperties.end()) {
                ModelData::Channel channel = readChannel(entryOf(animation.samplers, source.sampler));
                channel.joint = nameOf(source.target_node);
                channel.property = property->second;
                // The times are sorted and never empty, so the last is the channel's latest; the
                // clip lasts as long as its longest channel.
                clip.duration = std::max(clip.duration, channel.times.back());
                clip.channels.push_back(std::move(channel));
            }
        return clip;
    }

    ModelData::Channel readChannel(const tinygltf::AnimationSampler& sampler) const
    {
        ModelData::Channel channel;
        channel.stepped = sampler.interpolation == "STEP";
        channel.times = elementsOf<float>(sampler.input);
        // A spline keeps each value between its two tangents; we pass through the values in straight lines.
        const std::size_t perKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
        const std::vector<Vec4> values = elementsOf<Vec4>(sampler.output);
        // Sorted times are what the binary search in `valueAt` relies on.
        require(values.size() == perKey * channel.times.size() && std::ranges::is_sorted(channel.times),
                "an animation's keys are out of order or do not match");
        // A spline with 2 keys has 6 values, of which 1 and 4 are taken. Otherwise the step is 1
        // from 0, and all are taken.
        for (std::size_t i = perKey / 2; i < values.size(); i += perKey)
            channel.values.push_back(values[i]);
        return channel;
    }

    tinygltf::Model m_file;
    Textures m_textures;
    std::map<int, std::size_t> m_jointOfNode;
    RefPtr<ModelData> m_data = makeRef<ModelData>();
};

} // namespace

RefPtr<ModelData> ModelData::load(const std::string& path)
{
    const std::optional<std::string> bytes = FileUtils::read(path);
    if (!bytes)
        return nullptr;
    const std::string fullPath = FileUtils::fullPathFor(path);
    try {
        // Files that the model refers to are looked for beside it: "models/cat.glb" gives
        // "models". A fault anywhere drops the reader with all it has read, so no half-read model
        // gets out.
        return Reader().read(*bytes, fullPath.substr(0, fullPath.rfind('/')));
    } catch (const std::exception& fault) {
        Log::error("model", "bad model {}: {}", path, fault.what());
        return nullptr;
    }
}

} // namespace vellory
