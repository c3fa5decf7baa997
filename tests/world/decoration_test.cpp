/*
 * Covers small scene effects, each on a node built for the test: stars, a flip-book texture, a
 * particle vortex, sorting orders, clip lengths and a projected shadow. Most tests set a component
 * up, run frames and read the state it leaves; the shadow test also reads colours from a captured
 * picture. Checks of timing depend on the exact number of frames stepped, so adding a step in
 * between shifts them.
 */
#include "assets/local_asset_mgr.h"
#include "core/layer.h"
#include "engine/anim/animator.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_sorting_order.h"
#include "engine/render/particle_system.h"
#include "engine/render/projector.h"
#include "engine/render/render_target.h"
#include "engine/render/texture.h"
#include "engine/scene/prefab_xml.h"
#include "support/harness.h"
#include "world/decoration/animator_tool.h"
#include "world/decoration/star_show_ctrl.h"
#include "world/decoration/texture_animation.h"
#include "world/decoration/vortex.h"

namespace wm {
namespace {

using Decorations = test::GuiTest;

// The first star comes with the first frame and the second nine frames later, when the delay of
// 0.29 seconds has passed; after eight it must still be missing. A level of 9 is capped by the
// three stars there are. Disabling hides them at once, without waiting for a frame.
TEST_F(Decorations, StarsComeOneByOneAndGoWhenDisabled) {
    const Handle<Node> rating = Build(R"(
        <StarShowCtrl stars="A; B; C" delay="0.29"><Node name="A"/><Node name="B"/><Node name="C"/></StarShowCtrl>)");
    const auto shown = [&] {
        return rating->Children().FindAll([](auto star) { return star->ActiveSelf(); }).Count();
    };
    EXPECT_EQ(shown(), 0);
    rating->Get<StarShowCtrl>()->SetLevel(2);
    Step();
    EXPECT_EQ(shown(), 1);
    Step(8);
    EXPECT_EQ(shown(), 1);
    Step();
    EXPECT_EQ(shown(), 2);
    RunFor(2);
    EXPECT_EQ(shown(), 2);

    rating->Get<StarShowCtrl>()->SetLevel(9);
    RunFor(2);
    EXPECT_EQ(shown(), 3);
    rating->Get<StarShowCtrl>()->SetEnabled(false);
    EXPECT_EQ(shown(), 0);
}

TEST_F(Decorations, AFlipBookRunsFromTheTopLeftAndStartsAgainAfterItsLastSprite) {
    Image sheet = Image::Filled(2, 2, {});
    // Marks each tile by its number in the first channel, so one pixel tells which tile is
    // showing.
    for (int tile = 0; tile < 4; ++tile) {
        sheet.pixels[tile * Image::kChannels] = tile;
    }
    const Handle<Node> lava = ParsePrefab(R"(
        <MeshRenderer><With class="LavaCtrl" uvAnimationTileX="2" uvAnimationTileY="2" spriteCount="3"
                            framesPerSecond="1"/></MeshRenderer>)")
                                  ->Instantiate();
    const Handle<Renderable> renderer = lava->Get<Renderable>();
    renderer->SetSharedMaterial(MakeRef<Material>());
    renderer->SharedMaterial()->mainTexture = Texture::FromImage(sheet);
    // Half a second in, each later reading falls in the middle of a sprite's one second instead of
    // on the change. With a sprite count of 3 the fourth tile is never reached.
    RunFor(0.5F);
    for (const int tile : {0, 1, 2, 0}) {
        EXPECT_EQ(renderer->SharedMaterial()->mainTexture->Pixels().pixels[0], tile);
        RunFor(1);
    }
}

// The first particle is 2 from the axis, so with strength 3 its speed around it becomes 6, here
// straight down y. The old 5 and 5 are replaced, while the 1 along z stays. A particle at the
// origin has no direction to circle in and keeps its velocity.
TEST_F(Decorations, AVortexKeepsTheSpeedAlongItsAxisAndSparesTheOrigin) {
    const Handle<Node> node = Node::Create("Swirl");
    std::vector<Particle>& particles = node->Add<ParticleSystem>()->Particles();
    particles = {{.position = {2, 0, 0}, .velocity = {5, 5, 1}}, {.velocity = {5, 5, 1}}};
    const Handle<Vortex> vortex = node->Add<Vortex>();
    vortex->strength = 3;
    // Called directly, so no frame moves the particles before they are checked.
    vortex->LateUpdate();
    EXPECT_EQ(particles[0].velocity, Vec3(0, -6, 1));
    EXPECT_EQ(particles[1].velocity, Vec3(5, 5, 1));
}

// The held order is 2 and the shift of 3 makes it 5. The 9 set past the component lasts only until
// the next frame restores 5.
TEST_F(Decorations, AHeldSortingOrderKeepsAShiftAndUndoesOtherChanges) {
    const Handle<Node> node =
        ParsePrefab(R"(<MeshRenderer><With class="MeshSortingOrder" order="2"/></MeshRenderer>)")
            ->Instantiate();
    SortingLayer::AddOrder(node, 3);
    SortingLayer::SetOrder(node, 9);
    Step();
    EXPECT_EQ(node->Get<Renderable>()->SortingOrder(), 5);
}

// An animator without clips gives the fallback of 0.2, whereas one that has clips but not the one
// asked for gives 0. Names are matched by case, so "talk" does not find "Talk".
TEST_F(Decorations, AClipsTimeFollowsTheAnimatorsSpeed) {
    EXPECT_FLOAT_EQ(AnimatorTool::GetAnimationTime(Node::Create("Bare")->Add<Animator>(), "Run"), 0.2F);
    const Handle<Animator> animator =
        LocalAssetMgr::Instance().LoadModel("Elder")->Instantiate()->Get<Animator>();
    animator->SetSpeed(2);
    EXPECT_FLOAT_EQ(AnimatorTool::GetAnimationTime(animator, "Talk"), animator->FindClip("Talk")->length / 2);
    EXPECT_EQ(AnimatorTool::GetAnimationTime(animator, "talk"), 0);
}

// The shadow's camera sees all that the projector does, and its picture is the projector's texture again
// whenever that goes. The darkening is the projector material's own.
TEST_F(Decorations, AShadowProjectorLaysTheSilhouettesOfFiguresOnTheGround) {
    const Handle<Node> scene = ParsePrefab(R"(
        <Prefab>
          <Camera orthographic="true" orthographicSize="5" clear="Color" backgroundColor="FFFFFF"
                  cullingMask="Default" at="0 20 0" rotate="90 0 0"/>
          <Projector name="Shade" at="0 10 0" rotate="90 0 0" orthographicSize="5"
                     materials="dependent/scene/shadow:ShadowProjector">
            <With class="ShadowProjector" shadowReplaceShader="dependent/scene/shadow:Silhouette"/>
          </Projector>
          <Instance src="model/human/elder:Elder" name="Elder" at="2.5 0 2.5" scale="2"/>
        </Prefab>)")
                                   ->Instantiate();
    // The main camera draws the Default layer alone, so the figure itself stays out of the picture
    // and any darkening comes from its shadow.
    scene->Find("Elder")->SetLayerRecursively(Layer::NPCLayer);
    const Handle<Projector> projector = scene->Find("Shade")->Get<Projector>();
    // Matches the projected area to the shape of the screen-sized texture. The casts keep the
    // division from dropping its fraction.
    projector->aspectRatio = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    Step(2);

    // The prefab gives this node no camera; the shadow component adds it at run time.
    const Handle<Camera> camera = projector->GetNode()->Get<Camera>();
    ASSERT_TRUE(camera);
    EXPECT_TRUE(camera->orthographic);
    EXPECT_EQ(camera->orthographicSize, 5);
    EXPECT_EQ(camera->clear, CameraClear::Color);
    EXPECT_EQ(camera->backgroundColor, (Color{0, 0, 0, 0}));
    EXPECT_EQ(camera->targetTexture->Size(), Screen::Size());
    EXPECT_EQ(camera->replacementTag, "RenderType");
    const Ref<Material> material = projector->SharedMaterial();
    EXPECT_EQ(material->mainTexture, camera->targetTexture);

    // The figure stands at 2.5, 2.5, which is 270 pixels right and up from the centre. The two
    // mirrored points must stay white, so a texture laid on upside down or left to right would be
    // noticed.
    const auto expectShadowOnlyUnderTheFigure = [&] {
        const Image picture = Capture();
        EXPECT_NEAR(ColorAt(picture, {270, 270}).r, 0.6F, 0.05F);
        EXPECT_GT(ColorAt(picture, {270, -270}).r, 0.95F);
        EXPECT_GT(ColorAt(picture, {-270, 270}).r, 0.95F);
    };
    expectShadowOnlyUnderTheFigure();
    material->mainTexture = nullptr;
    Step();
    EXPECT_EQ(material->mainTexture, camera->targetTexture);
    expectShadowOnlyUnderTheFigure();

    // The ground lies past the far plane.
    projector->farClipPlane = 5;
    Step();
    EXPECT_GT(ColorAt(Capture(), {270, 270}).r, 0.95F);
}

}  // namespace
}  // namespace wm
