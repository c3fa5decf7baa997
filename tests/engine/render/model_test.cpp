/*
 * Builds a small skinned and animated glTF binary in memory, loads it through an asset bundle and
 * checks what the loader makes of it. Arm holds the model's JSON and its bytes, so that a test can
 * alter one value and write the whole out again. ModelTest loads and instantiates the unaltered
 * model before each test and shuts the scene loop down afterwards. Its tests pose, recolour or
 * combine the mesh, or feed in damaged models and count the errors. ModelAheadTest adds the path
 * on which a first gather starts the parsing and a later one loads the model.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "engine/base/format.h"
#include "engine/base/workers.h"
#include "engine/io/asset_ahead.h"
#include "engine/io/asset_bundle.h"
#include "engine/platform/display.h"
#include "engine/render/mesh.h"
#include "engine/render/renderable.h"
#include "engine/render/texture.h"
#include "engine/render/texture_packing.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_loop.h"
#include "support/log_check.h"
#include "support/temp_folder.h"

namespace wm {
namespace {

using Json = nlohmann::json;

// One triangle, whose tip hangs on an elbow that the clip "Bend" turns by a right angle about z.
class Arm {
public:
    Arm() {
        // Accessors and buffer views are numbered by the order of these calls, 0 to 6, and the
        // JSON below refers to them by number: 3 is the inverse bind matrices, 6 the indices.
        // Reordering the calls breaks those references.
        AddAccessor<float>("VEC3", 3, {0, 0, 0, 1, 0, 0, 0, 2, 0});
        AddAccessor<std::uint8_t>("VEC4", 3, {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0});
        AddAccessor<float>("VEC4", 3, {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0});
        // Written column by column; the second matrix moves by -1 in y, which undoes the Elbow's
        // rest translation of (0, 1, 0).
        AddAccessor<float>("MAT4", 2, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0,  0, 1,
                                       1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -1, 0, 1});
        AddAccessor<float>("SCALAR", 2, {0, 1});
        // Quaternions as x, y, z, w: no turn at time 0, then the sine and cosine of 45 degrees at
        // time 1, which make a turn by 90.
        AddAccessor<float>("VEC4", 2, {0, 0, 0, 1, 0, 0, 0.70710678F, 0.70710678F});
        // Three indices are counted; the fourth byte pads the data to 268 bytes, a multiple of
        // four. Its 9 is no vertex of this mesh, so indices read one byte late meet a bad one.
        AddAccessor<std::uint8_t>("SCALAR", 3, {0, 1, 2, 9});
        json["buffers"][0]["byteLength"] = data.size();
    }

    // Colours for the three vertices, four linear numbers each.
    void AddColors(const std::vector<float>& colors) {
        // The number is taken before the accessor is added: seven exist by then, so the colours
        // become accessor 7.
        json["meshes"][0]["primitives"][0]["attributes"]["COLOR_0"] = json["accessors"].size();
        AddAccessor<float>("VEC4", 3, colors);
        json["buffers"][0]["byteLength"] = data.size();
    }

    // Pads the JSON with spaces to a multiple of four, as the format asks, and puts length and
    // type before each chunk. The total in the header counts the header's own 12 bytes too. The
    // zero after "BIN" is added as a char, because a string literal would end at it.
    std::string Glb() const {
        std::string text = json.dump();
        text.resize((text.size() + 3) / 4 * 4, ' ');
        const std::string chunks =
            Word(text.size()) + "JSON" + text + Word(data.size()) + "BIN" + '\0' + data;
        return "glTF" + Word(2) + Word(12 + chunks.size()) + chunks;
    }

    Json json = Json::parse(R"({
        "asset": {"version": "2.0"},
        "scenes": [{"nodes": [0, 2]}],
        "nodes": [{"name": "Shoulder", "children": [1]}, {"name": "Elbow", "translation": [0, 1, 0]},
                  {"name": "Skin", "mesh": 0, "skin": 0}],
        "skins": [{"joints": [0, 1], "inverseBindMatrices": 3}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "JOINTS_0": 1, "WEIGHTS_0": 2}, "indices": 6}]}],
        "animations": [{"name": "Bend", "samplers": [{"input": 4, "output": 5}],
                        "channels": [{"sampler": 0, "target": {"node": 1, "path": "rotation"}}]}]})");

private:
    // Copies the four bytes as they lie in memory, zeros included. The format wants the lowest
    // byte first, so this relies on a little-endian machine.
    static std::string Word(std::uint32_t value) {
        return {reinterpret_cast<const char*>(&value), sizeof value};
    }

    template <class T>
    void AddAccessor(const char* type, int count, const std::vector<T>& numbers) {
        constexpr int kFloat = 5126;
        constexpr int kByte = 5121;
        const std::size_t bytes = numbers.size() * sizeof(T);
        // Each accessor gets a view of its own. The number of views is read before the new one is
        // added, so both end up with the same number; on the first call the list is still null,
        // whose size is 0.
        json["accessors"].push_back({{"bufferView", json["bufferViews"].size()},
                                     {"type", type},
                                     {"count", count},
                                     {"componentType", std::is_same_v<T, float> ? kFloat : kByte}});
        json["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", data.size()}, {"byteLength", bytes}});
        data.append(reinterpret_cast<const char*>(numbers.data()), bytes);
    }

    std::string data;
};

class ModelTest : public testing::Test {
protected:
    // Runs before the handles and the prefab below are destroyed, but after the members of a
    // derived fixture are gone.
    ~ModelTest() override { SceneLoop::Shutdown(); }

    static Ref<Prefab> Load(std::string glb) {
        // The wrapper adds an Animator at half speed, so one second of play reaches time 0.5 of
        // the clip. Errors still name the mesh file, not this one.
        const char* wrapper = R"(<Instance src="arm_mesh"><With class="Animator" speed="0.5"/></Instance>)";
        return MakeRef<AssetBundle>("model/arm",
                                    AssetBundle::Files{{"arm.xml", wrapper}, {"arm_mesh.glb", glb}})
            ->Load<Prefab>("arm");
    }

    // One joint is enough here, since the weights give the first joint of each vertex the full 1
    // and the others 0.
    static Vec3 SkinnedVertex(const SkinnedMeshRenderer& skin, int index) {
        const MeshVertex vertex = skin.SharedMesh()->ReadData().vertices.at(index);
        return Vec3(skin.SkinMatrix(vertex.joints[0]) * Vec4(vertex.position, 1));
    }

    // These three are initialised in the order they are declared, and each needs the one before
    // it.
    Ref<Prefab> prefab = Load(Arm().Glb());
    Handle<Node> arm = prefab->Instantiate();
    Handle<SkinnedMeshRenderer> skin = arm->Get<SkinnedMeshRenderer>("Skin");
};

TEST_F(ModelTest, ASkinnedVertexIsWhereItsClipPutsIt) {
    const Handle<Node> resting = prefab->Instantiate();
    arm->SetPosition({10, 0, 0});
    arm->Get<Animator>()->Advance(1);

    // Half-way, the tip leans 45 degrees towards glTF's -x, which is our +x.
    const Vec3 tip(10.70711F, 1.70711F, 0);
    // The tip stands one above the elbow, so a turn by 45 degrees puts it 0.70711 to the side and
    // as much above (0, 1, 0); the arm's own position then adds 10 in x.
    EXPECT_LT(glm::distance(SkinnedVertex(*skin, 2), tip), 1e-4F);
    // This vertex hangs on the shoulder, which the clip does not turn. The file's x of 1 is
    // mirrored to -1, hence 10 - 1 = 9.
    EXPECT_EQ(SkinnedVertex(*skin, 1), Vec3(9, 0, 0));
    EXPECT_GE(skin->WorldBounds().max.x, tip.x);
    // The second instance shares the prefab but was neither moved nor advanced, so its tip must
    // still be at rest.
    EXPECT_EQ(SkinnedVertex(*resting->Get<SkinnedMeshRenderer>("Skin"), 2), Vec3(0, 2, 0));
}

// A vertex keeps its own colour also right after neighbours that share one.
TEST_F(ModelTest, EveryVertexHasItsOwnColour) {
    Arm coloured;
    coloured.AddColors({1, 0, 0, 1, 1, 0, 0, 1, 0, 0, 1, 1});
    const Handle<Node> copy = Load(coloured.Glb())->Instantiate();
    const std::vector<MeshVertex>& vertices =
        copy->Get<SkinnedMeshRenderer>("Skin")->SharedMesh()->ReadData().vertices;
    const std::vector<MeshVertex::Bytes> expected{{255, 0, 0, 255}, {255, 0, 0, 255}, {0, 0, 255, 255}};
    ASSERT_EQ(vertices.size(), expected.size());
    for (std::size_t index = 0; index < expected.size(); ++index) {
        EXPECT_EQ(vertices[index].color, expected[index]) << "vertex " << index;
    }
}

TEST_F(ModelTest, OnlyARenderersOwnMaterialIsChanged) {
    const Color red{1, 0, 0, 1};
    // GetMaterial gives the renderer a material of its own to change, while the prefab's
    // SharedMaterial must keep the default colour.
    skin->GetMaterial()->SetColor("_Color", red);
    EXPECT_EQ(skin->GetMaterial()->GetColor("_Color"), red);
    EXPECT_EQ(prefab->Root()->Get<Renderable>("Skin")->SharedMaterial()->GetColor("_Color"), Color());
}

TEST_F(ModelTest, CombinedPartsKeepTheirOwnBonesAndPictures) {
    const Color colors[] = {{1, 0, 0, 1}, {0, 0, 1, 1}};
    const PackedTextures packed = PackTextures({Texture::FromImage(Image::Filled(4, 4, colors[0])),
                                                Texture::FromImage(Image::Filled(64, 8, colors[1]))},
                                               32);
    const Handle<Node> other = prefab->Instantiate();
    other->SetPosition({0, 0, 5});
    List<Handle<Node>> bones = skin->Bones();
    // The order of the bones has to match the order of the parts: the first part uses bones 0 and
    // 1, and the second part's joints, counted from 0 in its own mesh, must come out as 2 and 3.
    bones.Append(other->Get<SkinnedMeshRenderer>("Skin")->Bones());
    skin->SetBones(bones);
    // One part as it was read, the other on the device.
    Display::RequireContext();
    const auto drawn = MakeRef<Mesh>(skin->SharedMesh()->ReadData());
    drawn->Buffer();
    skin->SetSharedMesh(
        CombineMeshes({{skin->SharedMesh(), 0, packed.rects[0]}, {drawn, 0, packed.rects[1]}}));

    EXPECT_EQ(SkinnedVertex(*skin, 2), Vec3(0, 2, 0));
    // Vertex 5 is the second part's tip, 3 + 2. Its z of 5 shows that it follows the other
    // instance's elbow, not the first one's.
    EXPECT_EQ(SkinnedVertex(*skin, 5), Vec3(0, 2, 5));
    const Image atlas = packed.atlas->Pixels();
    ASSERT_EQ(atlas.width, 32);
    for (int part = 0; part < 2; ++part) {
        // Vertices 0 and 3 are the first of each part. Image rows count from the top and v from
        // the bottom, hence 1 - uv.y.
        const Vec2 uv = skin->SharedMesh()->ReadData().vertices[3 * part].uv;
        EXPECT_EQ(atlas.At(static_cast<int>(uv.x * 32), static_cast<int>((1 - uv.y) * 32)), colors[part]);
    }
}

TEST_F(ModelTest, AnInconsistentModelGivesOneErrorThatNamesIt) {
    // Each entry breaks one rule of an otherwise sound model. View 6 moved by one ends at byte 269
    // of 268; a count of 1'000'000'000 positions needs more bytes than 32 bits can count; two
    // joint entries do not cover three vertices. Reading the indices from byte 1 stays inside the
    // view but yields 1, 2, 9. Node 1 with child 0 closes a circle, and a scene of node 2 alone
    // leaves out the skin's joints.
    const std::pair<const char*, Json> faults[] = {
        {"/bufferViews/6/byteOffset", Arm().json["bufferViews"][6]["byteOffset"].get<int>() + 1},
        {"/accessors/0/count", 1'000'000'000},
        {"/accessors/1/count", 2},
        {"/accessors/3/type", "VEC2"},
        {"/accessors/5/count", 1},
        {"/accessors/6/bufferView", 70},
        {"/accessors/6/byteOffset", 1},
        {"/bufferViews/0/buffer", 3},
        {"/meshes/0/primitives/0/indices", 99},
        {"/meshes/0/primitives/0/material", 0},
        {"/meshes/0/primitives/0/attributes/POSITION", 99},
        {"/nodes/1/children", {0}},
        {"/nodes/2/mesh", 4},
        {"/skins/0/joints/1", 17},
        {"/skins/0", {{"joints", {0}}}},
        {"/scenes/0/nodes", {2}},
        {"/animations/0/channels/0/sampler", 2},
        {"/buffers/0/uri", "/etc/hostname"}};
    for (const auto& [path, value] : faults) {
        SCOPED_TRACE(path);
        Arm broken;
        // Assigning through a pointer also creates a key that is not there yet, such as the
        // accessor's byteOffset or the buffer's uri.
        broken.json[Json::json_pointer(path)] = value;
        EXPECT_FALSE(Load(broken.Glb()));
        EXPECT_EQ(test::ExpectError("model/arm:arm_mesh.glb"), 1);
    }
}

// A window that shows several models starts their parsing on workers before it builds the first. A bundle on
// disk leaves the reading to the worker, and reads at the decode only where the worker had not begun.
TEST_F(ModelTest, AModelParsedAheadOnAWorkerIsTheOneReadWithoutAndFailsAlike) {
    const test::TempFolder folder;
    const auto bundleOf = [&folder](const std::string& glb, bool onDisk) {
        const AssetBundle::Files files{{"arm_mesh.glb", glb}};
        if (!onDisk) {
            return MakeRef<AssetBundle>("model/arm", files);
        }
        // Every bundle on disk is written to the same path, so one has to be loaded before the
        // next is made, as the loop below does.
        folder.Write("arm.bundle", AssetBundle::Encode(files));
        return AssetBundle::Open("model/arm", folder / "arm.bundle");
    };
    const auto verticesOf = [](const Ref<Prefab>& model) {
        return model->Root()->Get<SkinnedMeshRenderer>("Skin")->SharedMesh()->ReadData().vertices;
    };
    const std::vector<MeshVertex> read = verticesOf(bundleOf(Arm().Glb(), false)->Load<Prefab>("arm_mesh"));
    Arm broken;
    broken.json["/accessors/1/count"_json_pointer] = 2;
    for (const bool onDisk : {false, true}) {
        for (const bool waited : {true, false}) {
            SCOPED_TRACE(Format("on disk {0}, waited for the worker {1}", onDisk, waited));
            const Ref<AssetBundle> ahead = bundleOf(Arm().Glb(), onDisk);
            // The result must stay in a named variable until the Load, since it is what holds on
            // to the work begun ahead.
            const std::shared_ptr<const void> hold = ahead->PrepareAhead();
            if (waited) {
                Workers::WaitForAll();
            }
            // Without the wait, the worker may not have begun, may be parsing or may be done by
            // now; the vertices must be the same in each case.
            const std::vector<MeshVertex> prepared = verticesOf(ahead->Load<Prefab>("arm_mesh"));
            ASSERT_EQ(prepared.size(), read.size());
            for (std::size_t index = 0; index < read.size(); ++index) {
                EXPECT_EQ(prepared[index].position, read[index].position) << "vertex " << index;
                EXPECT_EQ(prepared[index].joints, read[index].joints) << "vertex " << index;
            }

            const Ref<AssetBundle> failing = bundleOf(broken.Glb(), onDisk);
            const std::shared_ptr<const void> failingHold = failing->PrepareAhead();
            if (waited) {
                Workers::WaitForAll();
            }
            EXPECT_FALSE(failing->Load<Prefab>("arm_mesh"));
            // The worker and the Load may both come upon the fault, yet it may be logged a single
            // time.
            EXPECT_EQ(test::ExpectError("model/arm:arm_mesh.glb"), 1);
        }
    }
}

TEST_F(ModelTest, ATruncatedModelGivesOneErrorThatNamesIt) {
    const std::string whole = Arm().Glb();
    // Starts with an empty file and stops short of the whole one. As 7 and 4 share no factor, the
    // cuts fall at every offset within a four-byte word, in the header as well as in both chunks.
    for (std::size_t length = 0; length < whole.size(); length += 7) {
        EXPECT_FALSE(Load(whole.substr(0, length)));
        EXPECT_EQ(test::ExpectError("model/arm:arm_mesh.glb"), 1);
    }
}

TEST_F(ModelTest, ABinaryChunkThatRunsPastItsFileGivesOneErrorThatNamesIt) {
    // The 12-byte file header comes first, then the JSON chunk's length and type, 8 bytes
    // together, so its text begins at 20. The binary chunk's length follows that text directly.
    constexpr std::size_t kJsonLengthAt = 12;
    constexpr std::size_t kJsonAt = 20;
    // Steps of four keep the length a multiple of four, so that nothing but its size is wrong: 272
    // or 276 bytes are claimed where 268 follow.
    for (const std::uint32_t over : {4U, 8U}) {
        SCOPED_TRACE(over);
        std::string glb = Arm().Glb();
        std::uint32_t jsonLength = 0;
        std::memcpy(&jsonLength, glb.data() + kJsonLengthAt, sizeof jsonLength);
        std::uint32_t binaryLength = 0;
        std::memcpy(&binaryLength, glb.data() + kJsonAt + jsonLength, sizeof binaryLength);
        binaryLength += over;
        std::memcpy(glb.data() + kJsonAt + jsonLength, &binaryLength, sizeof binaryLength);
        EXPECT_FALSE(Load(glb));
        EXPECT_EQ(test::ExpectError("model/arm:arm_mesh.glb"), 1);
    }
}

// Asked for while gathering, a model is parsed on a worker, and loaded in a frame after that.
class ModelAheadTest : public ModelTest {
protected:
    static Ref<AssetBundle> Bundle(std::string glb) {
        const char* wrapper = R"(<Instance src="arm_mesh"/>)";
        return MakeRef<AssetBundle>(
            "model/arm", AssetBundle::Files{{"arm.xml", wrapper}, {"arm_mesh.glb", std::move(glb)}});
    }

    // Runs the load again at each call: `loaded` stays null while the model is on its way, and is
    // set by a gather made after it has arrived.
    AssetAhead::Waiting Gather(AssetBundle& from) {
        return AssetAhead::Gather([&] { loaded = from.Load<Prefab>("arm"); });
    }

    // Both steps are needed, in this order: a parsed model counts as ready only after a frame has
    // taken it over from the workers.
    static void Arrive() {
        Workers::WaitForAll();
        SceneLoop::RunFrame(0.25);
    }

    Ref<Prefab> loaded;
};

TEST_F(ModelAheadTest, AModelIsParsedOnAWorkerAndLoadedOnceItHasArrived) {
    const Ref<AssetBundle> bundle = Bundle(Arm().Glb());
    const AssetAhead::Waiting waiting = Gather(*bundle);
    EXPECT_FALSE(waiting.IsEmpty());
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(waiting.IsReady()) << "before the frame that hands it over";
    Arrive();
    EXPECT_TRUE(waiting.IsReady());
    EXPECT_TRUE(Gather(*bundle).IsEmpty());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Root()->Get<SkinnedMeshRenderer>("Skin")->SharedMesh()->VertexCount(), 3);
}

TEST_F(ModelAheadTest, AModelThatFailsOnAWorkerIsLoggedOnceWhenTaken) {
    // Forty bytes are the two headers, 20 together, and the first 20 of the JSON, so the parsing
    // itself fails.
    const Ref<AssetBundle> bundle = Bundle(Arm().Glb().substr(0, 40));
    const AssetAhead::Waiting waiting = Gather(*bundle);
    EXPECT_FALSE(waiting.IsEmpty());
    Arrive();
    // A failed model is not asked for again; otherwise a window would wait for it without end.
    EXPECT_TRUE(Gather(*bundle).IsEmpty());
    EXPECT_FALSE(loaded);
    EXPECT_EQ(test::ExpectError("model/arm:arm_mesh.glb"), 1);
}

TEST_F(ModelAheadTest, WhatWasAskedForIsForgottenAtASceneChange) {
    // The delay keeps the worker busy past the Forget, so the request is dropped while still under
    // way.
    Workers::SetDelay(0.05);
    const Ref<AssetBundle> bundle = Bundle(Arm().Glb());
    const AssetAhead::Waiting first = Gather(*bundle);
    AssetAhead::Forget();
    Arrive();
    Workers::SetDelay(0);
    // A forgotten request counts as ready, so whoever still holds it does not wait for good.
    EXPECT_TRUE(first.IsReady()) << "cancelled";
    const AssetAhead::Waiting second = Gather(*bundle);
    EXPECT_FALSE(second.IsEmpty()) << "asked anew";
    Arrive();
    EXPECT_TRUE(Gather(*bundle).IsEmpty());
    EXPECT_TRUE(loaded);
}

// What no window waits for any longer is dropped with the file it would read, whether its worker had begun or
// had finished, so a window closed before its models came leaves nothing behind.
TEST_F(ModelAheadTest, WhatNoOneWaitsForIsDroppedWithItsFile) {
    for (const bool finished : {false, true}) {
        Workers::SetDelay(finished ? 0 : 0.05);
        Weak<AssetBundle> watched;
        // Optional, so that the waiting can be ended by hand at a chosen moment, after the
        // bundle's own reference is gone.
        std::optional<AssetAhead::Waiting> waiting;
        {
            const Ref<AssetBundle> bundle = Bundle(Arm().Glb());
            watched = bundle;
            waiting = Gather(*bundle);
        }
        if (finished) {
            Arrive();
        }
        waiting.reset();
        // Lets a worker that was still under way finish and give up its hold on the bundle before
        // the check.
        Arrive();
        EXPECT_FALSE(watched.Lock()) << (finished ? "finished" : "under way");
    }
    Workers::SetDelay(0);
}

}  // namespace
}  // namespace wm
