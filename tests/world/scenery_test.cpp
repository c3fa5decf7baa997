/*
 * Checks that the built scenes can be walked as intended and takes shots of them for the gallery.
 * The walking tests load a scene and query the static NavMesh, so a scene has to be destroyed
 * before the next is loaded. The gallery fixture keeps the current scene in a member, which its
 * helpers use to parent figures and to find the camera. ShootWorld runs the full series for a
 * world: walking views, an overview, a triangle count and the map picture.
 */
#include <algorithm>

#include "engine/base/format.h"
#include "engine/io/asset_bundle.h"
#include "engine/nav/nav_mesh.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh.h"
#include "engine/render/renderable.h"
#include "engine/scene/prefab_xml.h"
#include "support/harness.h"

namespace wm {
namespace {

// Added to a figure's place to get the eye, 7 up and 11 back along z; kLookOffset raises the
// target above the feet. A figure at (0, 0, -1) is seen from (0, 7, -12), looking at (0, 1.2, -1).
constexpr Vec3 kFollowOffset{0, 7, -11};
constexpr Vec3 kLookOffset{0, 1.2F, 0};
constexpr float kOverviewFogStart = 70;
constexpr std::size_t kMostTriangles = 62000;

Handle<Node> Make(std::string_view address, const Handle<Node>& parent = {}) {
    return Assets::Load<Prefab>(address)->Instantiate(parent);
}

using Scenery = test::GuiTest;

TEST_F(Scenery, EveryMarkerCanBeWalkedToFromTheSpawnPoint) {
    for (const char* address : {"scene/main/village", "scene/main/meadow"}) {
        const Handle<Node> scene = Make(address);
        const Vec3 spawn = scene->Find("Markers/Spawn")->Position();
        for (const Handle<Node>& marker : scene->Find("Markers")->Children()) {
            NavMeshPath path;
            ASSERT_TRUE(NavMesh::CalculatePath(spawn, marker->Position(), path)) << marker->Name();
            // Finding a path is not enough, so its last corner must also lie within 0.3 of the
            // marker. A marker set off the walkable ground would fail here.
            EXPECT_LT(glm::distance(path.corners.back(), marker->Position()), 0.3F) << marker->Name();
        }
        scene->DestroyNow();
    }
}

TEST_F(Scenery, WaterAndHousesAreNotWalkedOnButTheBridgeIs) {
    const Handle<Node> village = Make("scene/main/village");
    EXPECT_FALSE(NavMesh::SamplePosition({-11, 0, -7.5F}, 1)) << "the pond";
    // Sampling looks for walkable ground within 1 of the point, so an empty result means that the
    // middle of the obstacle is clear of it, not just the point itself.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 15.5F}, 1)) << "the long house";
    village->DestroyNow();

    Make("scene/main/meadow");
    // Raycast is true when something stops the straight way. The same crossing is blocked at z -4,
    // where there is only water, and free at z 1, over the bridge.
    EXPECT_TRUE(NavMesh::Raycast({-2, 0, -4}, {7, 0, -4})) << "the stream";
    EXPECT_FALSE(NavMesh::Raycast({-3, 0, 1}, {7, 0, 1})) << "the bridge";
    // The walkable height on the bridge must lie between 0.45 and 0.75, so the mesh runs over the
    // deck and not through the stream bed.
    EXPECT_NEAR(NavMesh::SamplePosition({2, 0.6F, 1}, 1).value().y, 0.6F, 0.15F);
}

class SceneryGallery : public test::GuiTest {
protected:
    // Needs scene to be set, as the figure becomes its child. The place is moved to walkable
    // ground within 2 and used unchanged if there is none; a shadow is added only to a model that
    // brings none.
    void Stand(std::string_view model, Vec3 position, float yaw) {
        const Handle<Node> figure = Make(model, scene);
        figure->SetPosition(NavMesh::SamplePosition(position, 2).value_or(position));
        if (!figure->GetInChildren<BlobShadow>()) {
            figure->Add<BlobShadow>();
        }
        figure->SetEulerAngles({0, yaw, 0});
    }

    void ShootFrom(const std::string& name, Vec3 eye, Vec3 target) {
        const Handle<Node> camera = scene->Find("Main Camera");
        camera->SetPosition(eye);
        camera->LookAt(target);
        // A step lets the moved camera and the new figures take effect before the shot.
        Step();
        Shot(name);
    }

    void ShootWorld(const std::string& name, std::initializer_list<Vec3> places) {
        scene = Make("scene/main/" + name);
        int number = 0;
        for (const Vec3 place : places) {
            // The number is still the count of earlier places here and is raised only in the
            // shot's name. The first place therefore gets the hero and the name ends in "_walk_1",
            // the second the heroine and "_walk_2".
            Stand(number % 2 == 0 ? "model/role/hero" : "model/role/heroine", place, 150);
            Stand("model/sprite/cindlamb", place + Vec3(-1.4F, 0, 0.6F), 150);
            ShootFrom(Format("{0}_walk_{1}", name, ++number), place + kFollowOffset, place + kLookOffset);
        }
        // Set after the walking views, which keep the scene's own fog. The overview's eye is about
        // 52 from the centre, so fog has to start beyond that for the scene to be seen clearly.
        Lighting::Current()->settings.fogStart = kOverviewFogStart;
        ShootFrom(name + "_overview", {0, 30, -42}, {0, 0, 0});

        std::size_t triangles = 0;
        for (const Handle<MeshRenderer>& part :
             scene->Find("SceneModels")->GetAllInChildren<MeshRenderer>()) {
            // Three indices make a triangle. The sum goes by renderer, so a mesh shared by ten of
            // them counts ten times, as it does when drawn.
            triangles += part->SharedMesh()->ReadData().indices.size() / 3;
        }
        EXPECT_LE(triangles, kMostTriangles);

        // The map alone, with no strips of the world beside it.
        scene->DestroyNow();
        Build(Format(R"(<TextureWidget texture="scene/map/{0}_map" size="1080 1080"/>)", name));
        Shot(name + "_map");
    }

    Handle<Node> scene;
};

TEST_F(SceneryGallery, Village) {
    ShootWorld("village", {{0, 0, -1}, {22, 0, 0}, {-7, 0, -14}, {-5, 0, 10}});
}

TEST_F(SceneryGallery, Meadow) {
    ShootWorld("meadow", {{-20, 0, 0}, {2, 0.6F, 1}, {14, 0, -6}, {16, 0, 14}});
}

TEST_F(SceneryGallery, Battle) {
    scene = Make("scene/battle/battle1");
    // The address names a node inside the prefab after the colon. The figures are hung on its
    // Bottom points and so take their places from the battle's own data.
    const Handle<Node> points = Make("dependent/scene/battle/battle1:BattleSceneEffectPos");
    Make("model/sprite/cindlamb", points->Find("Self/Bottom"));
    Make("model/sprite/grovemuff", points->Find("Enemy/Bottom"));
    RunFor(1);
    Shot("battle_ground");
}

TEST_F(SceneryGallery, Login) {
    scene = Make("scene/main/login");
    RunFor(1);
    Shot("login_scene");
}

TEST_F(SceneryGallery, RoleCreation) {
    scene = Make("scene/main/xuanjuejiemian");
    Make("model/role/hero", scene->Find("SelectRolePlayerPos/MalePos"));
    Make("model/role/heroine", scene->Find("SelectRolePlayerPos/FemalePos"));
    RunFor(1);
    Shot("role_creation");
}

}  // namespace
}  // namespace wm
