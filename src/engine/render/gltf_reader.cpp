// Reads a .glb file as a prefab. glTF is right-handed with linear colours; mirroring x and encoding the
// colours here means that nothing else needs to know.
#include <tiny_gltf.h>

#include <cstring>
#include <glm/gtc/color_space.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <map>
#include <numeric>
#include <optional>

#include "engine/anim/animator.h"
#include "engine/io/asset_ahead.h"
#include "engine/io/asset_bundle.h"
#include "engine/render/gltf_accessor.h"
#include "engine/render/renderable.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/prefab.h"

namespace wm {
namespace {

using gltf::At;

// Bounds the recursion of AddNode, so that a long chain of nodes cannot exhaust the stack.
constexpr int kDeepestTree = 128;
constexpr std::size_t kChunkHeaderBytes = 8;
// For positions, normals and translations. The fourth component is left as it is.
const Vec4 kMirror{-1, 1, 1, 1};
// For quaternions in x, y, z, w order. Mirroring x leaves a turn about the x axis alone and
// reverses turns about y and z, so a quarter turn (0, 0.707, 0, 0.707) about y becomes (0, -0.707,
// 0, 0.707).
const Vec4 kMirrorRotation{1, -1, -1, 1};

// The mirror stands on both sides because both the input and the output space are mirrored. It is
// its own inverse, so a product of mirrored matrices equals the mirrored product. A shift of 3
// along x becomes -3, while a scale of 2 along x stays 2.
Mat4 Mirrored(const Mat4& matrix) {
    Mat4 mirror(1);
    mirror[0][0] = -1;
    return mirror * matrix * mirror;
}

// Replaces only the leading components that the file gives: an empty list returns the fallback
// whole, and numbers past the fourth are ignored.
Vec4 VectorOr(const std::vector<double>& numbers, Vec4 vector) {
    for (int index = 0; index < std::min<int>(std::ssize(numbers), Vec4::length()); ++index) {
        vector[index] = static_cast<float>(numbers[index]);
    }
    return vector;
}

// Alpha is clamped with the rest but not encoded, as it is not a colour.
Vec4 Encoded(Vec4 linear) {
    return glm::convertLinearToSRGB(glm::clamp(linear, 0.0F, 1.0F));
}

// Serves colours as well as joints. Colours arrive already within 0 to 255, so only a joint can
// fail the test: 255 passes and 256 throws.
MeshVertex::Bytes ToBytes(Vec4 values) {
    if (glm::clamp(values, 0.0F, 255.0F) != values) {
        throw Error("A vertex names a bone that the mesh lacks");
    }
    const glm::u8vec4 bytes(values);
    return {bytes.x, bytes.y, bytes.z, bytes.w};
}

void Place(Node& node, const tinygltf::Node& source) {
    // A node gives either a whole matrix of 16 numbers or separate parts; without a matrix the
    // parts are used, and those left out fall back to no shift, no turn and a scale of 1.
    if (source.matrix.size() == sizeof(glm::dmat4) / sizeof(double)) {
        const Mat4 matrix = Mirrored(Mat4(glm::make_mat4(source.matrix.data())));
        // Lengths are never negative, so a reflection would be lost from the scale. A negative
        // determinant puts it back on x: a matrix that only scales x by -2 gives the scale (-2, 1,
        // 1).
        const float handedness = glm::determinant(matrix) < 0 ? -1 : 1;
        const Vec3 scale(glm::length(matrix[0]) * handedness, glm::length(matrix[1]), glm::length(matrix[2]));
        // The rotation comes from the z and y columns alone, which is why the sign can be carried
        // by the x scale.
        node.SetLocalTransform(Vec3(matrix[3]), LookRotation(Vec3(matrix[2]), Vec3(matrix[1])), scale);
        return;
    }
    // The file stores w last, whereas the quaternion's constructor below takes it first. The scale
    // is not mirrored, since it is a size along each axis and not a direction.
    const Vec4 turn = VectorOr(source.rotation, {0, 0, 0, 1}) * kMirrorRotation;
    node.SetLocalTransform(Vec3(VectorOr(source.translation, {}) * kMirror),
                           glm::normalize(Quat(turn.w, turn.x, turn.y, turn.z)),
                           Vec3(VectorOr(source.scale, Vec4(1))));
}

// Gives each vertex the average direction of the triangles that share it. The indices must already
// be in range, in whole triangles and reversed: mirroring x alone would turn these cross products
// inwards, and the reversal turns them out again.
void SmoothNormals(std::span<MeshVertex> vertices, const std::vector<std::uint32_t>& indices) {
    std::vector<Vec3> sums(vertices.size());
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        const auto corner = [&](int which) { return vertices[indices[first + which]].position; };
        // Left unnormalized on purpose: its length is twice the triangle's area, so larger
        // triangles count for more.
        const Vec3 normal = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        for (int which = 0; which < 3; ++which) {
            sums[indices[first + which]] += normal;
        }
    }
    for (std::size_t index = 0; index < vertices.size(); ++index) {
        // A vertex in no triangle, or one whose normals cancel out, has a zero sum, and
        // normalizing that would give NaN.
        vertices[index].normal = sums[index] == Vec3() ? kUp : glm::normalize(sums[index]);
    }
}

// Copies because the offset need not be aligned, and widens to 64 bits so that the sums made from
// these lengths cannot wrap. The caller makes sure that four bytes are there.
std::uint64_t WordAt(const std::string& bytes, std::size_t offset) {
    std::uint32_t word = 0;
    std::memcpy(&word, bytes.data() + offset, sizeof word);
    return word;
}

// The parser forgets the binary chunk's header when it checks that chunk's length, so a chunk that
// claims up to that header's size more than the file holds would be read past its end.
void CheckTheBinaryChunkFits(const std::string& bytes) {
    // The file's header takes 12 bytes, with the total length at 8. The JSON chunk's length
    // follows at 12 and its type at 16, so its text starts at 20.
    constexpr std::size_t kLengthAt = 8;
    constexpr std::size_t kJsonLengthAt = 12;
    constexpr std::size_t kJsonAt = 20;
    constexpr std::size_t kSmallestBinaryChunk = kChunkHeaderBytes + 4;
    if (bytes.size() < kJsonAt) {
        return;
    }
    const std::uint64_t length = WordAt(bytes, kLengthAt);
    const std::uint64_t jsonEnd = kJsonAt + WordAt(bytes, kJsonLengthAt);
    // Otherwise the parser refuses the file or finds no binary chunk: either way it reads no further.
    if (length > bytes.size() || jsonEnd + kSmallestBinaryChunk > length) {
        return;
    }
    // With 100 bytes of JSON the binary chunk's header starts at 120, and its data at 128. If it
    // claims 200 bytes, the total length must be at least 328.
    if (jsonEnd + kChunkHeaderBytes + WordAt(bytes, jsonEnd) > length) {
        throw Error("Not a glTF model: its binary chunk runs past the end of the file");
    }
}

tinygltf::Model Parse(const std::string& bytes) {
    CheckTheBinaryChunkFits(bytes);
    tinygltf::TinyGLTF parser;
    // Pictures are decoded by `Texture`, and a model may name no other file.
    parser.SetImageLoader([](auto...) { return true; }, nullptr);
    tinygltf::FsCallbacks files{};
    files.FileExists = [](auto...) -> bool { return false; };
    parser.SetFsCallbacks(files);

    tinygltf::Model model;
    std::string problem;
    std::string warning;
    // Only a refusal counts; warnings are collected but not reported.
    if (!parser.LoadBinaryFromMemory(&model, &problem, &warning,
                                     reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size())) {
        throw Error(Format("Not a glTF model: {0}", Trim(problem)));
    }
    return model;
}

// Parsing is most of a model's decoding, and needs nothing of the main thread.
[[maybe_unused]] const bool kPreparerRegistered =
    AssetAhead::Register("glb", [](const AssetFile& file) -> std::shared_ptr<void> {
        // The type is erased on the way through AssetAhead, so what is made here must stay the
        // type that ParsedModel casts back to.
        return std::make_shared<tinygltf::Model>(Parse(file.bytes));
    });

// Prefers the model parsed ahead, then the file read again when its bytes are empty, then the
// bytes at hand.
tinygltf::Model ParsedModel(const AssetFile& file) {
    if (const std::shared_ptr<void> prepared = AssetAhead::Take(file)) {
        // Moved out rather than copied, as the buffers hold the whole model's data.
        return std::move(*std::static_pointer_cast<tinygltf::Model>(prepared));
    }
    // A file left to a worker that had not begun is read now.
    const std::function<std::string()> reading =
        file.bytes.empty() ? AssetBundle::ReadingAgain(file) : nullptr;
    if (reading) {
        return Parse(reading());
    }
    // The parser copies the binary chunk, so a lent file's bytes go before the meshes are built beside that
    // copy: the scenery's stood twice in the heap beside its meshes at a scene change.
    return file.isLent ? Parse(file.KeptBytes()) : Parse(file.bytes);
}

// Builds one prefab under the root from one file. The constructor parses and Read does the rest,
// once, since the node table and materials are filled as it goes. The file and the root are only
// referred to, and must outlive the reader.
class GltfReader {
public:
    GltfReader(const AssetFile& file, Node& root)
        : file(file), root(root), model(ParsedModel(file)), placed(model.nodes.size()) {}

    // The order matters: renderers look up materials by index and bones by node, and clips need
    // the paths of the nodes, so each stage relies on those before it.
    void Read() {
        // The parser gives -1 when no default scene is named, and the first is then taken. A model
        // without scenes throws.
        for (const int index : At(model.scenes, std::max(model.defaultScene, 0), "scene").nodes) {
            AddNode(index, root, "", 0);
        }
        for (const tinygltf::Material& material : model.materials) {
            materials.push_back(ReadMaterial(material));
        }
        // A second pass, because a skin may name a joint anywhere in the tree. Nodes outside the
        // chosen scene were never made and are passed over.
        for (std::size_t index = 0; index < placed.size(); ++index) {
            if (placed[index].node && model.nodes[index].mesh >= 0) {
                AddRenderer(*placed[index].node, model.nodes[index]);
            }
        }
        List<Ref<AnimationClip>> clips;
        for (const tinygltf::Animation& animation : model.animations) {
            clips.push_back(ReadClip(animation));
        }
        if (!clips.empty()) {
            root.Add<Animator>()->SetModelClips(std::move(clips));
        }
    }

private:
    // One for each node of the model, by the same index. The node stays null when the scene does
    // not reach it. The path leads from the prefab's root, whose own name is left out, as in
    // "Hips/Spine", and animation tracks find their node by it.
    struct Placed {
        Handle<Node> node;
        std::string path;
    };

    void AddNode(int index, Node& parent, const std::string& parentPath, int depth) {
        const tinygltf::Node& source = At(model.nodes, index, "node");
        // A node that is already placed has two parents or lies on a loop.
        if (placed[index].node || depth > kDeepestTree) {
            throw Error("The nodes do not form a tree");
        }
        const std::string name = source.name.empty() ? Format("Node{0}", index) : source.name;
        // Recorded before the children are visited, so that a child leading back here meets the
        // test above.
        placed[index] = {Node::Create(name, &parent), parentPath + name};
        Place(*placed[index].node, source);
        for (const int child : source.children) {
            AddNode(child, *placed[index].node, placed[index].path + "/", depth + 1);
        }
    }

    const Placed& Bone(int index) const {
        // The index may be valid for the model and still belong to a node that the scene leaves
        // out.
        if (!At(placed, index, "bone").node) {
            throw Error(Format("Bone {0} is not in the scene", index));
        }
        return placed[index];
    }

    Ref<Texture> ReadTexture(int index) const {
        const tinygltf::Image& image = At(model.images, At(model.textures, index, "texture").source, "image");
        // The picture has to lie inside the file: one without a buffer view has a negative index,
        // and throws.
        const std::span<const unsigned char> bytes = gltf::ViewBytes(model, image.bufferView);
        const auto texture =
            Texture::Decode({file.bundle, file.name, file.extension, {bytes.begin(), bytes.end()}, true});
        texture->SetWrap(TextureWrap::Repeat);
        return texture;
    }

    Ref<Material> ReadMaterial(const tinygltf::Material& source) const {
        const auto material = MakeRef<Material>();
        // A factor that is left out means opaque white. The file's is linear, hence the encoding.
        const Vec4 color = Encoded(VectorOr(source.pbrMetallicRoughness.baseColorFactor, Vec4(1)));
        material->name = source.name;
        material->color = {color.r, color.g, color.b, color.a};
        // Anything but OPAQUE is blended, cut-out materials included.
        material->blend = source.alphaMode == "OPAQUE" ? MaterialBlend::Opaque : MaterialBlend::Alpha;
        material->doubleSided = source.doubleSided;
        if (const int texture = source.pbrMetallicRoughness.baseColorTexture.index; texture >= 0) {
            material->mainTexture = ReadTexture(texture);
        }
        // Each extra that the file attaches to the material is passed on as an attribute under its
        // own key.
        for (const std::string& key : source.extras.Keys()) {
            material->SetAttribute(key, source.extras.Get(key).Get<std::string>(),
                                   {nullptr, nullptr, file.bundle});
        }
        return material;
    }

    // The positions decide how many vertices there are, and every other attribute must have as
    // many.
    std::vector<MeshVertex> ReadVertices(const tinygltf::Primitive& primitive) const {
        if (!primitive.attributes.contains("POSITION")) {
            throw Error("A mesh has no positions");
        }
        const std::vector<Vec4> positions = gltf::ReadVectors(model, primitive.attributes.at("POSITION"));
        std::vector<MeshVertex> vertices(positions.size());
        for (std::size_t index = 0; index < positions.size(); ++index) {
            vertices[index].position = Vec3(positions[index] * kMirror);
        }
        // Reads one optional attribute and hands each value to `set`. When the mesh lacks it, the
        // vertices keep the defaults of MeshVertex.
        const auto fill = [&](const std::string& attribute, auto set) {
            if (!primitive.attributes.contains(attribute)) {
                return;
            }
            const std::vector<Vec4> values = gltf::ReadVectors(model, primitive.attributes.at(attribute));
            if (values.size() != vertices.size()) {
                throw Error(Format("{0} does not match the positions", attribute));
            }
            for (std::size_t index = 0; index < values.size(); ++index) {
                set(vertices[index], values[index]);
            }
        };
        fill("NORMAL", [](MeshVertex& vertex, Vec4 value) { vertex.normal = Vec3(value * kMirror); });
        // The file measures v from the top of the picture, so 0.25 becomes 0.75.
        fill("TEXCOORD_0", [](MeshVertex& vertex, Vec4 value) { vertex.uv = {value.x, 1 - value.y}; });
        // Neighbouring vertices mostly share a colour, and encoding one takes three powers.
        std::optional<std::pair<Vec4, MeshVertex::Bytes>> lastColor;
        // The last colour is captured by reference, so it carries over from vertex to vertex. A
        // linear 0.25 encodes to about 0.537 and is stored as 137.
        fill("COLOR_0", [&lastColor](MeshVertex& vertex, Vec4 value) {
            if (!lastColor || lastColor->first != value) {
                lastColor.emplace(value, ToBytes(glm::round(Encoded(value) * 255.0F)));
            }
            vertex.color = lastColor->second;
        });
        fill("JOINTS_0", [](MeshVertex& vertex, Vec4 value) { vertex.joints = ToBytes(value); });
        fill("WEIGHTS_0", [](MeshVertex& vertex, Vec4 value) { vertex.weights = value; });
        return vertices;
    }

    // Appends one primitive as a submesh. The checks come before anything follows an index into
    // the vertices. Reversing the whole list turns every triangle round and also reverses their
    // order, but keeps each one together because the count is a multiple of three.
    void AddPrimitive(Mesh::Data& data, const tinygltf::Primitive& primitive) const {
        std::vector<MeshVertex> vertices = ReadVertices(primitive);
        std::vector<std::uint32_t> indices(vertices.size());
        // Without indices, each three vertices in a row make a triangle.
        std::iota(indices.begin(), indices.end(), 0);
        if (primitive.indices >= 0) {
            indices = gltf::ReadIndices(model, primitive.indices);
        }
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES || indices.size() % 3 != 0) {
            throw Error("A mesh is not made of triangles");
        }
        if (!indices.empty() && std::ranges::max(indices) >= vertices.size()) {
            throw Error("A triangle names a vertex that the mesh lacks");
        }
        // Turns the front faces clockwise.
        std::ranges::reverse(indices);
        // Must follow the reversal, which decides the side that these normals point to.
        if (!primitive.attributes.contains("NORMAL")) {
            SmoothNormals(vertices, indices);
        }
        // Start and count, taken before the indices are appended: after a first primitive of 300
        // indices, the second starts at 300.
        data.subMeshes.push_back({static_cast<int>(data.indices.size()), static_cast<int>(indices.size())});
        // A mesh of one primitive, the usual one, takes its vertices and indices whole.
        if (data.vertices.empty() && data.indices.empty()) {
            data.indices = std::move(indices);
            data.vertices = std::move(vertices);
            return;
        }
        data.indices.reserve(data.indices.size() + indices.size());
        for (const std::uint32_t index : indices) {
            // Each primitive counts its vertices from 0, so after 100 earlier vertices index 5
            // becomes 105. The vertices are therefore appended only after this loop.
            data.indices.push_back(index + data.vertices.size());
        }
        data.vertices.insert(data.vertices.end(), vertices.begin(), vertices.end());
    }

    // Gives one matrix for each joint, in the same order; a skin without matrices gets identities.
    std::vector<Mat4> ReadBindPoses(const tinygltf::Skin& skin) const {
        std::vector<Mat4> poses(skin.joints.size(), Mat4(1));
        if (skin.inverseBindMatrices >= 0) {
            poses = gltf::ReadMatrices(model, skin.inverseBindMatrices);
        }
        if (poses.size() != skin.joints.size() || poses.empty()) {
            throw Error("A skin's bones do not match its bind poses");
        }
        // Vertices and nodes are mirrored, so the matrices between them must be too.
        std::ranges::transform(poses, poses.begin(), Mirrored);
        return poses;
    }

    // Nodes that share both mesh and skin share one mesh. The skin is part of the key because the
    // bind poses are kept in the mesh; it is -1 for a node without one.
    Ref<Mesh> MeshOf(const tinygltf::Node& source) {
        // Refers to the slot in the map, so the assignment below is what stores the mesh for the
        // next node.
        Ref<Mesh>& mesh = meshes[{source.mesh, source.skin}];
        if (!mesh) {
            Mesh::Data data;
            for (const tinygltf::Primitive& primitive : At(model.meshes, source.mesh, "mesh").primitives) {
                AddPrimitive(data, primitive);
            }
            if (source.skin >= 0) {
                data.bindPoses = ReadBindPoses(At(model.skins, source.skin, "skin"));
            }
            mesh = MakeRef<Mesh>(std::move(data));
        }
        return mesh;
    }

    // The bones keep the order of the skin's joints, because the vertices name them by position in
    // that list.
    Handle<MeshRenderer> AddSkin(Node& node, const tinygltf::Skin& skin) const {
        List<Handle<Node>> bones;
        for (const int joint : skin.joints) {
            bones.push_back(Bone(joint).node);
        }
        const Handle<SkinnedMeshRenderer> renderer = node.Add<SkinnedMeshRenderer>();
        renderer->SetBones(std::move(bones));
        return renderer;
    }

    void AddRenderer(Node& node, const tinygltf::Node& source) {
        const Handle<MeshRenderer> renderer =
            source.skin >= 0 ? AddSkin(node, At(model.skins, source.skin, "skin")) : node.Add<MeshRenderer>();
        renderer->SetSharedMesh(MeshOf(source));
        List<Ref<Material>> used;
        // The mesh is indexed unchecked because MeshOf, called above, checked it when it was
        // built. There is one material for each primitive, in the order of the submeshes, and a
        // primitive without one gets a new default material.
        for (const tinygltf::Primitive& primitive : model.meshes[source.mesh].primitives) {
            used.push_back(primitive.material < 0 ? MakeRef<Material>()
                                                  : At(materials, primitive.material, "material"));
        }
        renderer->SetSharedMaterials(std::move(used));
    }

    AnimationTrack ReadTrack(const tinygltf::AnimationChannel& channel,
                             const tinygltf::AnimationSampler& sampler) const {
        AnimationTrack track;
        track.path = Bone(channel.target_node).path;
        // Everything but STEP is played as linear, splines included.
        track.ease = sampler.interpolation == "STEP" ? TrackEase::Step : TrackEase::Linear;
        // Holds unless the tests below say otherwise; ReadClip has already left out the weights.
        // Scales need no mirroring.
        track.property = TrackProperty::Scale;
        Vec4 mirror(1);
        if (channel.target_path == "translation") {
            track.property = TrackProperty::Position;
            mirror = kMirror;
        } else if (channel.target_path == "rotation") {
            track.property = TrackProperty::Rotation;
            mirror = kMirrorRotation;
        }
        // Times are scalars, so each one arrives in x.
        for (const Vec4& time : gltf::ReadVectors(model, sampler.input)) {
            track.times.push_back(time.x);
        }
        // A spline's value stands between its two tangents, which are dropped.
        const std::size_t stride = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
        const std::vector<Vec4> values = gltf::ReadVectors(model, sampler.output);
        // Half the stride is 1 for splines and 0 otherwise, so nine spline values give those at 1,
        // 4 and 7, one for each of three keys.
        for (std::size_t index = stride / 2; index < values.size(); index += stride) {
            track.values.push_back(values[index] * mirror);
        }
        return track;
    }

    Ref<AnimationClip> ReadClip(const tinygltf::Animation& animation) const {
        const auto clip = MakeRef<AnimationClip>();
        clip->name = animation.name;
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            // Weights drive morph targets, which are not read from the meshes here.
            if (channel.target_path != "weights") {
                clip->Add(ReadTrack(channel, At(animation.samplers, channel.sampler, "sampler")));
            }
        }
        return clip;
    }

    const AssetFile& file;
    Node& root;
    // Must stay above `placed`: members are initialized in the order of declaration, and the table
    // takes its size from the model's nodes.
    tinygltf::Model model;
    std::vector<Placed> placed;
    // Kept in the order of the model's materials, so that a primitive's material number finds its
    // own.
    std::vector<Ref<Material>> materials;

    // By mesh and skin.
    std::map<std::pair<int, int>, Ref<Mesh>> meshes;
};

// Registers the reader as the program starts; the constant exists only to make the call happen.
[[maybe_unused]] const bool kReaderRegistered =
    Prefab::RegisterReader("glb", [](const AssetFile& file, Node& root) { GltfReader(file, root).Read(); });

}  // namespace
}  // namespace wm
