/*
 * Shows models in texture widgets and checks what is built, tinted, turned and freed.
 * ModelPreviewWidget's Refresh builds a preview for its kind on a stage under ModelViewParentGO
 * and puts the picture into its TextureWidget; OnPreClose takes both away again. The UI3d widgets
 * are driven directly, and a pet is taken only once SetVisible has shown the stage. The tests
 * share one sheet of five texture widgets and a button, which they reach by name or by
 * coordinates.
 */
#include "engine/gui/controls/button.h"
#include "engine/gui/texture_widget.h"
#include "engine/render/material.h"
#include "engine/render/renderable.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "pets/looks/pet_color.h"
#include "pets/pet_tool.h"
#include "support/game/window_test.h"
#include "ui/models/ui3d_widgets.h"
#include "world/preview/model_preview_widget.h"

namespace wm {
namespace {

using enum eModelPreviewType;

class PreviewGallery : public test::WindowTest {
protected:
    PreviewGallery() {
        // A is the only texture widget marked touchable, and the raw touches in the turning test
        // land on B's place at 0 260.
        Build(R"(<Panel name="Sheet">
            <TextureWidget name="A" at="-600 260" size="512 512" touchable="true"/>
            <TextureWidget name="B" at="0 260" size="512 512"/>
            <TextureWidget name="C" at="600 260" size="512 512"/>
            <TextureWidget name="D" at="-300 -260" size="512 512"/>
            <TextureWidget name="E" at="300 -260" size="512 512"/>
            <Button name="Left" at="-800 -400" size="100 100"/>
        </Panel>)");
    }

    static Ref<CreateModelPreviewInfo> Baker() { return MakeRef<CreateModelPreviewInfo>(ePMT_Npc, "Baker"); }
};

TEST_F(PreviewGallery, Kinds) {
    ModelPreviewWidget npc(Get<TextureWidget>("A"));
    npc.Refresh(Baker());
    ModelPreviewWidget pair(Get<TextureWidget>("B"));
    pair.Refresh(MakeRef<CreateModelPreviewInfo>(ePMT_PlayerAndPet, 4, 1, 0, 2));
    ModelPreviewWidget hat(Get<TextureWidget>("C"));
    hat.Refresh(MakeRef<CreateModelPreviewInfo>(ePMT_Stylish, 1, 1, 1));

    UI3dPetWidget pet({}, 1.5F);
    pet.ShowIn(Get<TextureWidget>("D"));
    pet.ShowPet({1}, Color());
    EXPECT_FALSE(pet.GetModelSceneNode()) << "a hidden stage takes no pet";
    pet.SetVisible(true);
    pet.ShowPet({4}, Color());
    // Each ShowPet replaces the pet before it, so after two calls one child is left on the stage.
    pet.ShowPet({.petCfgId = 4, .isShiny = true}, Color());
    UI3dPlayerPetWidget player;
    player.ShowIn(Get<TextureWidget>("E"));
    player.SetVisible(true);
    player.ShowPlayer({}, {-0.5F, 0, 0});
    RunFor(0.4F);
    EXPECT_EQ(pet.GetModelSceneNode()->Parent()->ChildCount(), 1);
    Shot("model_previews");
}

TEST_F(PreviewGallery, APetIsTintedByItsColourComponentAndKeepsItsOwnColoursOnWhite) {
    const Color own =
        PetTool::CreatePetObjectSkin(4, {}, false)->GetInChildren<MeshRenderer>()->SharedMaterial()->color;
    // A pet that was white by itself could not tell its own colour from a tint, and the last check
    // would prove nothing.
    ASSERT_NE(own, Color());
    UI3dPetWidget stage({}, 1);
    stage.SetVisible(true);
    const Color red{1, 0, 0, 1};
    stage.ShowPet({4}, red);
    ASSERT_TRUE(stage.GetModelSceneNode()->Get<PetColor>());
    EXPECT_EQ(stage.GetModelSceneNode()->Get<PetColor>()->color, red);
    stage.ShowPet({4}, Color());
    EXPECT_EQ(stage.GetModelSceneNode()->GetInChildren<MeshRenderer>()->GetMaterial()->color, own);
}

TEST_F(PreviewGallery, AKindWithoutAClassTakesNoStage) {
    ModelPreviewWidget widget(Get<TextureWidget>("A"));
    widget.Refresh(MakeRef<CreateModelPreviewInfo>(ePMT_EvolveTrailNpc, 1));
    Step();
    EXPECT_FALSE(widget.GetModleBasePreview());
    EXPECT_EQ(Node::FindInScenes("ModelViewParentGO")->ChildCount(), 0);
    widget.Refresh(Baker());
    Step();
    // Kept as a number because the next Refresh replaces the preview; a stage at height 0 would be
    // followed by one at -10.
    const float first = widget.GetModleBasePreview()->GetSceneNode()->Position().y;
    widget.Refresh(Baker());
    Step();
    EXPECT_EQ(widget.GetModleBasePreview()->GetSceneNode()->Position().y, first - 10)
        << "heights are taken in turn, though the one just freed is free again";
}

TEST_F(PreviewGallery, AnOutfitItemIsDrawnUnlit) {
    ModelPreviewWidget hair(Get<TextureWidget>("C"));
    hair.Refresh(MakeRef<CreateModelPreviewInfo>(ePMT_Stylish, 1, 1, 1));
    // Its files are decoded on the side.
    for (int frame = 0; frame < 100 && !hair.GetModleBasePreview(); ++frame) {
        Step();
    }
    // The loop gives up after 100 frames, so a failed load ends here instead of waiting for ever.
    ASSERT_TRUE(hair.GetModleBasePreview());
    const auto renderers = hair.GetModleBasePreview()->GetModelSceneNode()->GetAllInChildren<Renderable>();
    // An empty list would let the loop below pass without a single check.
    ASSERT_FALSE(renderers.empty());
    for (const Handle<Renderable>& renderer : renderers) {
        for (const Ref<Material>& material : renderer->SharedMaterials()) {
            EXPECT_EQ(material->GetShading(), Shading::Unlit) << renderer->GetNode()->Name();
        }
    }
}

TEST_F(PreviewGallery, TurnsByItsOwnTextureAndButtonOnly) {
    ModelPreviewWidget widget(Get<TextureWidget>("A"));
    widget.SetLeftRotateButton(Get<Button>("Left"));
    widget.OnPreOpen();
    widget.Refresh(Baker());
    Step();
    const Handle<Node> model = widget.GetModleBasePreview()->GetModelSceneNode();
    // Compares unit vectors, so a difference of 0.1 is a turn of about 6 degrees; smaller movement
    // does not count.
    const auto turns = [&](const std::function<void()>& act) {
        const Vec3 before = model->Forward();
        act();
        return glm::distance(before, model->Forward()) > 0.1F;
    };
    EXPECT_TRUE(turns([&] { Drag("A", {60, 0}); }));
    EXPECT_TRUE(turns([&] { LongPress("Left"); }));
    EXPECT_FALSE(turns([&] {
        TouchDown({0, 260});
        TouchMove({60, 260});
        TouchUp({60, 260});
    }));
    widget.OnPreClose();
    Step();
    // The handle, taken while the model lived, reads as empty once closing has removed the node.
    EXPECT_FALSE(model);
}

// Each widget builds its model inside `Refresh`, however many a frame asks for, and closing frees it.
TEST_F(PreviewGallery, ModelsAreBuiltAtOnceInRefresh) {
    ModelPreviewWidget first(Get<TextureWidget>("A"));
    ModelPreviewWidget second(Get<TextureWidget>("B"));
    // Starts too small: Refresh has to bring the widget back to the 512 of its picture.
    Get<TextureWidget>("A")->SetSize({100, 100});
    first.Refresh(Baker());
    second.Refresh(Baker());
    ASSERT_TRUE(first.GetModleBasePreview());
    ASSERT_TRUE(second.GetModleBasePreview());
    EXPECT_EQ(Get<TextureWidget>("A")->Size(), Vec2(512));
    EXPECT_TRUE(Get<TextureWidget>("A")->GetTexture());
    second.OnPreClose();
    EXPECT_FALSE(second.GetModleBasePreview());
    EXPECT_FALSE(Get<TextureWidget>("B")->GetTexture());
    Step();
    EXPECT_EQ(Node::FindInScenes("ModelViewParentGO")->ChildCount(), 1);
}

// A closed window's batches may still hold a view's target: closing the view gives its room in the driver
// back all the same, so that it pushes none of the pictures of the screen that comes back out.
TEST_F(PreviewGallery, ClosingAViewGivesItsTargetsRoomBackThoughItIsStillHeld) {
    // Four bytes for each of 512 x 512 pixels, 1,048,576 in all.
    constexpr std::size_t kTargetBytes = std::size_t{4} * 512 * 512;
    // What the driver holds once one more small picture is shown.
    const auto heldWithANewPicture = [&] {
        // Both measurements put a picture of the same size into B, so its bytes cancel out in the
        // comparison.
        Get<TextureWidget>("B")->SetTexture(Texture::FromImage(Image::Filled(2, 2, {1, 1, 1, 1})));
        Capture();
        return Renderer::Stats().mostTextureBytes;
    };
    ModelPreviewWidget widget(Get<TextureWidget>("A"));
    widget.Refresh(Baker());
    Capture();
    const std::size_t withView = heldWithANewPicture();
    // Taken before closing, which clears the widget's texture. With this reference alive, the room
    // can only come back through the close itself, not because the last owner let go.
    const Ref<Texture> stillHeld = Get<TextureWidget>("A")->GetTexture();
    widget.OnPreClose();
    Capture();
    EXPECT_GE(withView, heldWithANewPicture() + kTargetBytes);
}

}  // namespace
}  // namespace wm
