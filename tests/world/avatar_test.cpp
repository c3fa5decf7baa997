/*
 * Checks how a role's clothes are kept consistent, combined into one skinned mesh and shared
 * between models. Outfit builds the message; the first test hands it to AvatarTool alone, while
 * the Avatar fixture instantiates a male role and lets ActorAvatar::Refresh fill the renderer
 * found as CombineMesh, which is then judged by vertex counts, bones, uvs or identity. The last
 * two tests leave the dressing to PlayerAvatar. A later Refresh changes what the same model shows,
 * so a test that compares two states copies the first one before going on.
 */
#include <gmock/gmock.h>

#include "assets/local_asset_mgr.h"
#include "engine/base/random.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderable.h"
#include "engine/scene/prefab.h"
#include "protocol/reflection.h"
#include "protocol/world/avatar.pb.h"
#include "social/fashion/stylish_config_tool.h"
#include "support/harness.h"
#include "world/model/actor_avatar.h"
#include "world/model/avatar_tool.h"
#include "world/model/player_avatar.h"

namespace wm {
namespace {

using enum ePlayerRoleType;
using enum eStylishType;

/// Body, leg, shorts and socks.
using Clothes = std::array<std::uint32_t, 4>;

// Hair, hat and the other fields stay unset; a test that needs them fills them in afterwards.
Ref<MSG::MsgPlayerAvatarInfo> Outfit(const Clothes& clothes) {
    const auto outfit = MakeRef<MSG::MsgPlayerAvatarInfo>();
    outfit->body = clothes[0];
    outfit->leg = clothes[1];
    outfit->shorts = clothes[2];
    outfit->socks = clothes[3];
    return outfit;
}

// For a female, body 3 goes without a leg part and brings socks 1, while body 6 chosen over it
// brings leg 1 and drops the socks. It works backwards too: leg 5 chosen over body 3 restores body
// 1, and socks 4 chosen over leg 5 swap that leg for shorts 28. For a male, socks 4 change nothing
// and body 3 leaves leg 5 on.
TEST(AvatarTool, KeepsAnOutfitWearable) {
    const struct {
        ePlayerRoleType role;
        Clothes before;
        eStylishType type;
        std::uint32_t id;
        Clothes after;
    } cases[] = {
        {ePST_RoleFemale, {1, 5, 0, 0}, eST_Body, 3, {3, 0, 0, 1}},
        {ePST_RoleFemale, {3, 0, 0, 2}, eST_Body, 6, {6, 1, 0, 0}},
        {ePST_RoleFemale, {3, 0, 0, 1}, eST_Leg, 5, {1, 5, 0, 0}},
        {ePST_RoleFemale, {3, 0, 0, 0}, eST_Shorts, 2, {1, 0, 2, 1}},
        {ePST_RoleFemale, {1, 5, 0, 0}, eST_Socks, 4, {1, 0, 28, 4}},
        {ePST_RoleFemale, {3, 0, 0, 1}, eST_Socks, 4, {3, 0, 0, 4}},
        {ePST_RoleMale, {1, 5, 0, 0}, eST_Socks, 4, {1, 5, 0, 0}},
        {ePST_RoleMale, {1, 5, 0, 0}, eST_Body, 3, {3, 5, 0, 0}},
    };
    for (const auto& test : cases) {
        const auto outfit = Outfit(test.before);
        AvatarTool::SetAvatarInfo(*outfit, test.role, test.type, test.id);
        // Outfit makes a new message each time, so the descriptions are compared: equal contents
        // count, not the same object.
        EXPECT_EQ(DescribeRecord(*outfit), DescribeRecord(*Outfit(test.after)));
    }
}

class Avatar : public test::GuiTest {
protected:
    // Counts one male part as loaded. Combining adds vertices up without merging them, so sums of
    // these counts tell which parts went into the combined mesh.
    static int VerticesOf(eAvatarPartType part, std::uint32_t id) {
        const auto asset = LocalAssetMgr::Instance().LoadAvatarPart(part, id, ePST_RoleMale);
        return asset->Root()->GetInChildren<SkinnedMeshRenderer>()->SharedMesh()->VertexCount();
    }

    Handle<SkinnedMeshRenderer> Combined() const { return model->Get<SkinnedMeshRenderer>("CombineMesh"); }

    // GoogleTest constructs the fixture anew for each test, so no test sees the outfit or the
    // renamed bone of another.
    Handle<Node> model = LocalAssetMgr::Instance().LoadRole(ePST_RoleMale)->Instantiate();
};

TEST_F(Avatar, AHatReplacesTheTopOfTheHairAndAMissingPartChangesNothing) {
    using enum eAvatarPartType;
    ActorAvatar avatar(model, ePST_RoleMale);
    // Shorts 28 and socks 1 add no vertices on a male, which leaves the two hair parts as the
    // whole of the first count.
    const auto outfit = Outfit({0, 0, 28, 1});
    outfit->hair = 2;
    avatar.Refresh(outfit);
    EXPECT_EQ(Combined()->SharedMesh()->VertexCount(), VerticesOf(eAPT_Hair, 2) + VerticesOf(eAPT_Hair2, 2));

    // Hat 23 takes the place of the Hair2 part. Nothing can be loaded for 999, so the avatar goes
    // on wearing and reporting 23, although the message it was given says 999.
    for (const std::uint32_t hat : {23, 999}) {
        outfit->hat = hat;
        avatar.Refresh(outfit);
        EXPECT_EQ(Combined()->SharedMesh()->VertexCount(),
                  VerticesOf(eAPT_Hair, 2) + VerticesOf(eAPT_Hat, 23));
        EXPECT_EQ(avatar.GetStylishParam(eST_Hat), 23U);
    }
}

// Skin weights refer to bones by index. A bone that can't be found must therefore leave a null in
// its slot; closing the gap would tie the later vertices to the wrong bones.
TEST_F(Avatar, AMissingBoneLeavesTheOthersInTheirPlaces) {
    ActorAvatar(model, ePST_RoleMale).Refresh(Outfit({1, 1, 0, 0}));
    List<Handle<Node>> expected = Combined()->Bones();
    // This has to be a copy: replace takes the old value by reference, and a reference to the
    // first element would turn null with the first write.
    const Handle<Node> lost = expected.front();
    lost->SetName("Renamed");
    std::ranges::replace(expected.Items(), lost, Handle<Node>());

    ActorAvatar(model, ePST_RoleMale).Refresh(Outfit({1, 1, 0, 0}));
    EXPECT_EQ(Combined()->Bones(), expected);
}

TEST_F(Avatar, AMissingTextureLeavesTheOthersInTheirPlaces) {
    const auto dress = [this] {
        ActorAvatar(model, ePST_RoleMale).Refresh(Outfit({1, 1, 0, 0}));
        return Combined()->SharedMesh()->ReadData().vertices;
    };
    const auto body = LocalAssetMgr::Instance().LoadAvatarPart(eAvatarPartType::eAPT_Body, 1, ePST_RoleMale);
    const Ref<Material> cloth = body->Root()->GetInChildren<SkinnedMeshRenderer>()->SharedMaterial();
    // Without a texture to begin with, taking it away below would prove nothing.
    ASSERT_TRUE(cloth->mainTexture);
    const auto expected = dress();

    // This changes the material of the loaded part itself, which the next dressing reads again.
    // The uvs must not move, so the part without a texture still keeps its region of the atlas.
    cloth->mainTexture = nullptr;
    EXPECT_TRUE(std::ranges::equal(dress(), expected, {}, &MeshVertex::uv, &MeshVertex::uv));
}

// A crowd in one outfit is drawn from one copy of its mesh and atlas, the same as one model's own; another
// outfit has its own.
TEST_F(Avatar, ModelsInOneOutfitShareTheCombinedMeshAndAtlas) {
    const auto dressed = [](Handle<Node> node, const Clothes& clothes) {
        ActorAvatar(node, ePST_RoleMale).Refresh(Outfit(clothes));
        return node->Get<SkinnedMeshRenderer>("CombineMesh");
    };
    const Handle<Node> other = LocalAssetMgr::Instance().LoadRole(ePST_RoleMale)->Instantiate();
    const Handle<SkinnedMeshRenderer> mine = dressed(model, {1, 1, 0, 0});
    const Handle<SkinnedMeshRenderer> theirs = dressed(other, {1, 1, 0, 0});
    EXPECT_EQ(theirs->SharedMesh(), mine->SharedMesh());
    EXPECT_EQ(theirs->GetMaterial()->mainTexture, mine->GetMaterial()->mainTexture);
    // The mesh is shared, but the second model still needs a bone list for its own skeleton.
    EXPECT_NE(theirs->Bones(), List<Handle<Node>>());
    // Read out now, because both models change clothes before the comparison.
    const Mesh::Data shared = mine->SharedMesh()->ReadData();

    EXPECT_NE(dressed(other, {3, 0, 0, 1})->SharedMesh(), mine->SharedMesh());
    dressed(model, {3, 0, 0, 1});
    // By now neither of the first two models wears the first outfit, so this one is dressed in it
    // alone and must still get the same geometry.
    const Handle<Node> alone = LocalAssetMgr::Instance().LoadRole(ePST_RoleMale)->Instantiate();
    const Mesh::Data own = dressed(alone, {1, 1, 0, 0})->SharedMesh()->ReadData();
    EXPECT_TRUE(
        std::ranges::equal(own.vertices, shared.vertices, {}, &MeshVertex::position, &MeshVertex::position));
    EXPECT_TRUE(std::ranges::equal(own.vertices, shared.vertices, {}, &MeshVertex::uv, &MeshVertex::uv));
    EXPECT_EQ(own.indices, shared.indices);
}

// No frame is run after Add, so the clothes must be on by the time Avatar() returns. An accessory
// is not part of the default look.
TEST_F(Avatar, AShowcaseModelDressesItself) {
    const Ref<ActorAvatar> avatar = model->Add<PlayerAvatar>()->Avatar();
    for (const eStylishType type : {eST_Hair, eST_Face, eST_Body, eST_Leg, eST_Shoe}) {
        EXPECT_NE(avatar->GetStylishParam(type), 0U);
    }
    EXPECT_EQ(avatar->GetStylishParam(eST_Accessory), 0U);
}

// The draw counts the styles, whatever ids the table gives them: the male hats run 1, 2, 3 and 23.
TEST_F(Avatar, AShowcaseDrawsFromOneToTheNumberOfStyles) {
    // A fixed seed makes the sixty draws the same on every run.
    Random::Seed(3);
    const Handle<PlayerAvatar> showcase = model->Add<PlayerAvatar>();
    const int hats = StylishConfigTool::GetAllStylishConfig(ePST_RoleMale, eST_Hat).Count();
    ASSERT_EQ(hats, 4);
    std::set<std::uint32_t> drawn;
    for (int draw = 0; draw < 60; ++draw) {
        showcase->Refresh();
        drawn.insert(showcase->Avatar()->GetAvatarInfo()->hat);
    }
    // Four styles give the draws 1 to 4, with 0 for no hat. So 4 turns up although no male hat has
    // that id, and 23 never does.
    EXPECT_EQ(drawn, (std::set<std::uint32_t>{0, 1, 2, 3, 4}));
}

}  // namespace
}  // namespace wm
