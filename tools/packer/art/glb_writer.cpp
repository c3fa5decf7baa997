/*
 * Builds a glTF document in memory, with a single binary buffer behind it, and serialises both as
 * one binary file. Nodes go first, each bringing its mesh, skin and material, and clips follow,
 * because the animation keys share a view that has to stay at the end of the buffer. Model nodes
 * are added in order, so their indices serve unchanged as glTF node indices for parents, joints
 * and animation targets. Records refer to each other by index, which is why most of the Add
 * methods return one.
 */
#include "packer/art/glb_writer.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_precision.hpp>
#include <sstream>
#include <stdexcept>

namespace wm::art {
namespace {

// tinygltf keeps such numbers as vectors of double, whatever the length of the glm type.
template <typename Vector>
std::vector<double> Doubles(const Vector& vector) {
    std::vector<double> values;
    for (int i = 0; i < Vector::length(); ++i) {
        values.push_back(vector[i]);
    }
    return values;
}

// glTF's own default goes unwritten: a model's load reads every number of its nodes.
template <typename Vector>
std::vector<double> UnlessDefault(const Vector& vector, const Vector& fallback) {
    return vector == fallback ? std::vector<double>() : Doubles(vector);
}

// Copies one property of each item into a contiguous array, ready to be written as an accessor.
// std::invoke accepts a member pointer as well as a lambda, and the decay strips the reference
// that a member pointer yields.
template <typename Item, typename Getter>
auto Collect(const std::vector<Item>& items, Getter getter) {
    std::vector<std::decay_t<std::invoke_result_t<Getter, const Item&>>> values;
    for (const Item& item : items) {
        values.push_back(std::invoke(getter, item));
    }
    return values;
}

// Returns the index of the new item, which is how glTF records name each other. It may reallocate
// the list, so references into it do not survive the call.
template <typename Item>
int Push(std::vector<Item>& items, Item item) {
    items.push_back(std::move(item));
    return static_cast<int>(items.size()) - 1;
}

// Names the components one by one, so the order in which glm stores a quaternion does not matter;
// glTF wants w last.
glm::vec4 Xyzw(glm::quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

// Good for one Write, since its document and key view are never reset. It holds the model by
// reference, so the model must outlive it.
class GlbBuilder {
public:
    explicit GlbBuilder(const Model& model) : model(model), restPose(model.Pose()) {}

    std::string Write() {
        file.asset.generator = "Wildmere packer";
        // Buffer 0 and scene 0 have to exist before any node is added, as the methods below use
        // them without a check.
        file.buffers.emplace_back();
        file.defaultScene = Push(file.scenes, {});
        for (const ModelNode& node : model.nodes) {
            AddNode(node);
        }
        // Must follow the nodes: once the first key is written, an AddView would put its bytes
        // inside the range that the key view covers.
        for (const Clip& clip : model.clips) {
            AddClip(clip);
        }
        std::ostringstream stream;
        tinygltf::TinyGLTF writer;
        // Images already lie in the buffer as PNG bytes, so there is nothing for an image writer
        // to do.
        writer.SetImageWriter(nullptr, nullptr);
        // The two flags ask for no pretty printing and for the binary container.
        if (!writer.WriteGltfSceneToStream(&file, stream, false, true)) {
            throw std::runtime_error("cannot write the glTF file");
        }
        return std::move(stream).str();
    }

private:
    int AddView(const void* data, size_t size) {
        std::vector<unsigned char>& buffer = file.buffers[0].data;
        // Pads to a multiple of four, as floats and 32-bit indices must be aligned: 5 bytes grow
        // to 8, while 8 stay 8.
        buffer.resize((buffer.size() + 3) / 4 * 4);
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = buffer.size();
        view.byteLength = size;
        const auto* bytes = static_cast<const unsigned char*>(data);
        buffer.insert(buffer.end(), bytes, bytes + size);
        return Push(file.bufferViews, view);
    }

    // Gives the values a view of their own, tightly packed. The type and component type must
    // describe the memory layout of Value exactly, as nothing here checks them against it.
    template <typename Value>
    int AddAccessor(const std::vector<Value>& values, int type,
                    int componentType = TINYGLTF_COMPONENT_TYPE_FLOAT) {
        tinygltf::Accessor accessor;
        accessor.bufferView = AddView(values.data(), values.size() * sizeof(Value));
        accessor.count = values.size();
        accessor.type = type;
        accessor.componentType = componentType;
        return Push(file.accessors, accessor);
    }

    void AddNode(const ModelNode& source) {
        tinygltf::Node node;
        node.name = source.name;
        node.translation = UnlessDefault(source.rest.position, glm::vec3(0));
        node.rotation = UnlessDefault(Xyzw(source.rest.rotation), glm::vec4(0, 0, 0, 1));
        node.scale = UnlessDefault(source.rest.scale, glm::vec3(1));
        if (!source.shape.indices.empty()) {
            AddMesh(source, node);
        }
        // The mesh index is set before this, because the node is copied into the list. A parent
        // must come earlier in the model than its children, or `at` throws.
        const int index = Push(file.nodes, node);
        (source.parent < 0 ? file.scenes[0].nodes : file.nodes.at(source.parent).children).push_back(index);
    }

    void AddMesh(const ModelNode& source, tinygltf::Node& node) {
        Shape shape = source.shape;
        const bool isTextured = !source.material.texture.empty();
        for (Vertex& vertex : shape.vertices) {
            // Works on a copy of the shape, so the model keeps its sRGB colours.
            vertex.color = glm::convertSRGBToLinear(vertex.color);
            // Clears coordinates that will not be written, before Weld, so that they cannot keep
            // otherwise equal vertices apart.
            vertex.uv = isTextured ? vertex.uv : glm::vec2(0);
        }
        shape.Weld();

        tinygltf::Primitive primitive = AddGeometry(shape);
        primitive.material = AddMaterial(source.material);
        if (isTextured) {
            primitive.attributes["TEXCOORD_0"] =
                AddAccessor(Collect(shape.vertices, &Vertex::uv), TINYGLTF_TYPE_VEC2);
        }
        // Uses the welded shape, as joints and weights must match the other attributes vertex for
        // vertex.
        if (source.isSkinned) {
            node.skin = AddSkin(shape, primitive);
        }
        tinygltf::Mesh mesh;
        mesh.name = source.name;
        mesh.primitives.push_back(primitive);
        node.mesh = Push(file.meshes, mesh);
    }

    tinygltf::Primitive AddGeometry(const Shape& shape) {
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.indices =
            AddAccessor(shape.indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
        primitive.attributes["NORMAL"] =
            AddAccessor(Collect(shape.vertices, &Vertex::normal), TINYGLTF_TYPE_VEC3);
        primitive.attributes["COLOR_0"] =
            AddAccessor(Collect(shape.vertices, &Vertex::color), TINYGLTF_TYPE_VEC4);
        // Comes last so that file.accessors.back() below is the position accessor, for which glTF
        // requires the bounds.
        primitive.attributes["POSITION"] =
            AddAccessor(Collect(shape.vertices, &Vertex::position), TINYGLTF_TYPE_VEC3);
        const Bounds bounds = shape.Measure();
        file.accessors.back().minValues = Doubles(bounds.min);
        file.accessors.back().maxValues = Doubles(bounds.max);
        return primitive;
    }

    int AddSkin(const Shape& shape, tinygltf::Primitive& primitive) {
        tinygltf::Skin skin;
        // Numbers the bones in order of first use: vertices on bones 7, 2 and 7 give the joint
        // list 7, 2 and the indices 0, 1, 0.
        const auto jointOf = [&skin](int bone) {
            const auto known = std::ranges::find(skin.joints, bone);
            return known == skin.joints.end() ? Push(skin.joints, bone)
                                              : static_cast<int>(known - skin.joints.begin());
        };
        const auto joints = Collect(shape.vertices, [&](const Vertex& vertex) {
            const int first = jointOf(vertex.skin.first);
            // The second bone counts only when it has weight. Otherwise its slot is 0, the value
            // glTF expects beside a zero weight, and the bone stays out of the list.
            return glm::u16vec4(first, vertex.skin.blend > 0 ? jointOf(vertex.skin.second) : 0, 0, 0);
        });
        // The weights sum to one: a blend of 0.25 gives 0.75 to the first bone and 0.25 to the
        // second.
        const auto weights = Collect(shape.vertices, [](const Vertex& vertex) {
            return glm::vec4(1 - vertex.skin.blend, vertex.skin.blend, 0, 0);
        });
        primitive.attributes["JOINTS_0"] =
            AddAccessor(joints, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
        primitive.attributes["WEIGHTS_0"] = AddAccessor(weights, TINYGLTF_TYPE_VEC4);
        // Runs after the joints are collected, when the list is complete, and follows its order.
        // Each matrix takes a point from model space into the bone's rest space.
        const auto inverses =
            Collect(skin.joints, [this](int bone) { return glm::inverse(restPose.at(bone)); });
        skin.inverseBindMatrices = AddAccessor(inverses, TINYGLTF_TYPE_MAT4);
        return Push(file.skins, skin);
    }

    int AddMaterial(const Material& source) {
        // The name alone is the key: a later material of the same name gets the first one's index,
        // and its other settings are not looked at.
        const auto known = std::ranges::find(file.materials, source.name, &tinygltf::Material::name);
        if (known != file.materials.end()) {
            return static_cast<int>(known - file.materials.begin());
        }
        tinygltf::Material material;
        material.name = source.name;
        material.doubleSided = source.isDoubleSided;
        material.alphaMode = source.isTransparent ? "BLEND" : "OPAQUE";
        material.pbrMetallicRoughness.baseColorFactor = Doubles(glm::convertSRGBToLinear(source.color));
        // glTF assumes fully metallic when this is left out, so zero has to be written.
        material.pbrMetallicRoughness.metallicFactor = 0;
        if (!source.texture.empty()) {
            material.pbrMetallicRoughness.baseColorTexture.index = AddTexture(source.texture);
        }
        tinygltf::Value::Object extras;
        for (const auto& [key, text] : source.extras) {
            extras[key] = tinygltf::Value(text);
        }
        material.extras = tinygltf::Value(extras);
        return Push(file.materials, material);
    }

    // Embeds the PNG bytes unchanged. An image stored in a view needs its MIME type, as there is
    // no file name to tell it.
    int AddTexture(const std::string& png) {
        tinygltf::Image image;
        image.mimeType = "image/png";
        image.bufferView = AddView(png.data(), png.size());
        tinygltf::Texture texture;
        texture.source = Push(file.images, image);
        return Push(file.textures, texture);
    }

    // Every clip's keys share one view, written last: a view is one more record that each load reads.
    template <typename Value>
    int AddKeys(const std::vector<Value>& values, int type) {
        std::vector<unsigned char>& buffer = file.buffers[0].data;
        buffer.resize((buffer.size() + 3) / 4 * 4);
        // The first keys open the shared view at the aligned end of the buffer.
        if (keysView < 0) {
            tinygltf::BufferView view;
            view.buffer = 0;
            view.byteOffset = buffer.size();
            keysView = Push(file.bufferViews, view);
        }
        tinygltf::BufferView& view = file.bufferViews[keysView];
        tinygltf::Accessor accessor;
        accessor.bufferView = keysView;
        // Counted from the start of the view: if the view begins at 1000 and the buffer has
        // reached 1048, the offset is 48.
        accessor.byteOffset = buffer.size() - view.byteOffset;
        accessor.count = values.size();
        accessor.type = type;
        accessor.componentType = TINYGLTF_COMPONENT_TYPE_FLOAT;
        const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
        buffer.insert(buffer.end(), bytes, bytes + values.size() * sizeof(Value));
        // Stretches the view to the new end of the buffer, padding included.
        view.byteLength = buffer.size() - view.byteOffset;
        return Push(file.accessors, accessor);
    }

    // Spreads the keys evenly: 5 keys over 2 seconds fall at 0, 0.5, 1, 1.5 and 2. The count must
    // be at least 2, or the division is by zero; AddChannel sees to that.
    int AddTimes(size_t count, float seconds) {
        std::vector<float> times;
        for (size_t i = 0; i < count; ++i) {
            // Dividing first makes the last factor exactly 1, so the last key equals the maximum
            // declared below.
            times.push_back(seconds * (static_cast<float>(i) / static_cast<float>(count - 1)));
        }
        const int accessor = AddKeys(times, TINYGLTF_TYPE_SCALAR);
        file.accessors.back().minValues = {0};
        file.accessors.back().maxValues = {seconds};
        return accessor;
    }

    // A property that holds still needs only its two end keys.
    template <typename Value>
    void AddChannel(const Clip& clip, const Track& track, const char* path, std::vector<Value> values) {
        // A single sample also passes this test and is doubled, which gives AddTimes its two keys.
        // A track without samples makes `at` throw.
        if (std::ranges::all_of(values, [&](const Value& value) { return value == values.front(); })) {
            values.resize(2, values.at(0));
        }
        // Tracks with the same number of keys share one time accessor within a clip; the empty
        // entry is filled at once when it is new.
        const auto [times, isNew] = clipTimes.try_emplace(values.size());
        if (isNew) {
            times->second = AddTimes(values.size(), clip.seconds);
        }
        tinygltf::AnimationSampler sampler;
        sampler.input = times->second;
        sampler.output = AddKeys(values, Value::length() == 4 ? TINYGLTF_TYPE_VEC4 : TINYGLTF_TYPE_VEC3);
        tinygltf::AnimationChannel channel;
        channel.sampler = Push(file.animations.back().samplers, sampler);
        channel.target_node = track.node;
        channel.target_path = path;
        file.animations.back().channels.push_back(channel);
    }

    // A property is written, in every clip, when any clip moves it: no clip then inherits another's pose.
    template <typename Getter>
    void AddProperty(const Clip& clip, const Track& track, const char* path, Getter getter) {
        const auto rest = std::invoke(getter, model.nodes.at(track.node).rest);
        // Looks through this node's tracks in all clips and compares exactly with the rest value.
        // If none differs, no channel is written and the node's own rest value stands.
        const auto moves = [&](const Track& other) {
            return other.node == track.node &&
                   std::ranges::any_of(other.samples, [&](const Placement& sample) {
                       return std::invoke(getter, sample) != rest;
                   });
        };
        if (std::ranges::any_of(
                model.clips, [&](const Clip& other) { return std::ranges::any_of(other.tracks, moves); })) {
            AddChannel(clip, track, path, Collect(track.samples, getter));
        }
    }

    void AddClip(const Clip& clip) {
        file.animations.emplace_back().name = clip.name;
        // Times depend on the clip's length, so accessors of the previous clip must not be reused.
        clipTimes.clear();
        for (const Track& track : clip.tracks) {
            AddProperty(clip, track, "translation", &Placement::position);
            AddProperty(clip, track, "rotation",
                        [](const Placement& sample) { return Xyzw(sample.rotation); });
            AddProperty(clip, track, "scale", &Placement::scale);
        }
    }

    const Model& model;
    const std::vector<glm::mat4> restPose;
    tinygltf::Model file;
    // The current clip's time accessors, by their number of keys.
    std::map<size_t, int> clipTimes;
    // Negative until the first keys are written.
    int keysView = -1;
};

}  // namespace

std::string WriteGlb(const Model& model) {
    return GlbBuilder(model).Write();
}

}  // namespace wm::art
