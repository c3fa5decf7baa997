/*
 * Checks what the quality level changes: the draws collected, the sharpness of the world and the
 * number of particles. Each test sets the level first and then collects, draws or instantiates,
 * since the effect is read from what is made after that. The level is global, so the fixture puts
 * it back to the highest when a test ends.
 */
#include "engine/render/quality_settings.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/particle_system.h"
#include "engine/scene/prefab_xml.h"
#include "support/harness.h"

namespace wm {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

class QualityTest : public test::GuiTest {
protected:
    ~QualityTest() override { QualitySettings::SetQualityLevel(QualitySettings::kHighestLevel); }

    // A square of side 2 around the position. The corners run clockwise as seen from the camera at
    // negative z, and the two triangles share the diagonal from corner 0 to corner 2.
    static void AddCard(Vec3 position) {
        Mesh::Data data;
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
            data.vertices.emplace_back().position = {corner, 0};
        }
        data.indices = {0, 1, 2, 0, 2, 3};
        const Handle<MeshRenderer> renderer = Node::Create("Card")->Add<MeshRenderer>();
        renderer->GetNode()->SetPosition(position);
        renderer->SetSharedMesh(MakeRef<Mesh>(data));
        renderer->SetSharedMaterial(MakeRef<Material>());
        renderer->GetMaterial()->SetShader("Unlit");
        renderer->GetMaterial()->color = kRed;
    }

    // Collects a new list at each call, so the count follows the level set just before, without
    // drawing a picture.
    int DrawsOf(DrawList::Stage stage) const {
        DrawList list;
        list.Collect(*camera);
        return static_cast<int>(std::ranges::count(list.Draws(), stage, &DrawList::Draw::stage));
    }

    // The pixels of the middle row that are neither the card's red nor the background's blue.
    int BlendedPixelsOnTheEdge() {
        const Image picture = Capture();
        const int row = picture.height / 2;
        int blended = 0;
        for (int x = 0; x < picture.width; ++x) {
            const Color seen = picture.At(x, row);
            blended += seen != kRed && seen != kBlue ? 1 : 0;
        }
        return blended;
    }

    // With the camera at z -10, a card at z 100 is 110 away and well inside the far plane at 300,
    // so its absence at a low level is not the far plane's doing.
    Handle<Camera> camera = ParsePrefab(R"(<Camera tag="MainCamera" at="0 0 -10" clear="Sky" far="300"/>)")
                                ->Instantiate()
                                ->Get<Camera>();
};

TEST_F(QualityTest, LevelsOutOfRangeTakeTheNearest) {
    // Levels run from 0 to 5: -3 is taken as 0, and 9 as 5.
    const std::pair<int, int> cases[] = {{-3, 0}, {0, 0}, {2, 2}, {5, 5}, {9, 5}};
    for (const auto& [asked, taken] : cases) {
        QualitySettings::SetQualityLevel(asked);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), taken) << asked;
    }
}

TEST_F(QualityTest, TheLowestLevelDropsShadowsAndWhatLiesDeepInTheFog) {
    AddCard({});
    AddCard({0, 0, 100});
    Node::Create("Shadow")->Add<BlobShadow>();
    const struct {
        int level;
        int cards;
        int shadows;
    } cases[] = {{QualitySettings::kHighestLevel, 2, 1}, {QualitySettings::kLowestLevel, 1, 0}};
    for (const auto& [level, cards, shadows] : cases) {
        QualitySettings::SetQualityLevel(level);
        EXPECT_EQ(DrawsOf(DrawList::Stage::Scenery), cards) << level;
        EXPECT_EQ(DrawsOf(DrawList::Stage::Shadows), shadows) << level;
    }
}

TEST_F(QualityTest, TheLowestLevelDrawsTheWorldCoarserAndLeavesTheGuiSharp) {
    // A flat blue replaces the sky, because the count takes every pixel that is neither pure red
    // nor pure blue for an edge.
    camera->clear = CameraClear::Color;
    camera->backgroundColor = kBlue;
    AddCard({0.37F, 0, 0});
    QualitySettings::SetQualityLevel(QualitySettings::kHighestLevel);
    const int sharp = BlendedPixelsOnTheEdge();
    QualitySettings::SetQualityLevel(QualitySettings::kLowestLevel);
    // A coarser picture stretched to full size smears each edge over more pixels, so at least
    // twice as many are expected.
    EXPECT_GE(BlendedPixelsOnTheEdge(), 2 * sharp);

    // A widget keeps its crisp edge whatever the level.
    Build(R"(<Sprite size="200 200" color="FF0000"/>)");
    Step();
    // The sprite is 200 wide around the middle, so its edge lies at 100, and 99 must still be pure
    // red at the lowest level.
    EXPECT_EQ(ColorAt(Capture(), {99, 0}), kRed);
}

TEST_F(QualityTest, EmittersThinOutAtLowLevelsButKeepASingleBurst) {
    const struct {
        int level;
        int burst;
        std::size_t made;
    } cases[] = {{5, 100, 100}, {0, 100, 25}, {0, 1, 1}, {0, 0, 0}};
    for (const auto& [level, burst, made] : cases) {
        QualitySettings::SetQualityLevel(level);
        // The lifetime of 9 far outlasts the 0.1 run below, so no particle has died when they are
        // counted.
        const Handle<Node> effect =
            ParsePrefab(Format(R"(<ParticleSystem burst="{0}" lifetime="9"/>)", burst))->Instantiate();
        RunFor(0.1F);
        EXPECT_EQ(effect->Get<ParticleSystem>()->Particles().size(), made) << level << " " << burst;
        effect->Destroy();
    }
}

}  // namespace
}  // namespace wm
