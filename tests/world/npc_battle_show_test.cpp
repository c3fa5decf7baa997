/*
 * Adds the show to a small model and follows the mask colour of its materials over time, through
 * disables and enables. The component starts its show when it is added or enabled, so each test
 * builds the model first and then counts time from there.
 */
#include "engine/render/material.h"
#include "engine/render/renderable.h"
#include "support/harness.h"
#include "world/npc/fight/npc_battle_show_ctrl.h"

namespace wm {
namespace {

class NpcBattleShow : public test::GuiTest {
protected:
    // Body brings two materials and the hidden node one. It is hidden before the show is added, so
    // a count of three proves that inactive renderers are searched.
    NpcBattleShow() {
        model = Node::Create("Model");
        const Handle<MeshRenderer> body = Node::Create("Body", model)->Add<MeshRenderer>();
        body->SetSharedMaterials({MakeRef<Material>(), MakeRef<Material>()});
        Node::Create("Hidden", model)->Add<MeshRenderer>()->SetSharedMaterials({MakeRef<Material>()});
        model->Find("Hidden")->SetActive(false);
    }

    // Reads the first material and lets it stand for the rest.
    Color Mask() const { return show->Materials().front()->maskColor; }

    Handle<Node> model;
    Handle<NPCBattleShowCtrl> show;
};

TEST_F(NpcBattleShow, TheModelFlashesWhiteThenDarkAndEveryEnableCollectsItsMaterialsOnceMore) {
    show = model->Add<NPCBattleShowCtrl>();
    EXPECT_EQ(show->Materials().Count(), 3) << "inactive renderers too";
    EXPECT_EQ(Mask(), show->maskWhite);
    // Time adds up from the enable: still darkening at 0.25 seconds, black at 0.45, white again at
    // 0.75 and black at 0.95.
    RunFor(0.15F + 0.1F);
    EXPECT_GT(Mask().r, 0);
    EXPECT_LT(Mask().r, 1) << "darkening";
    RunFor(0.2F);
    EXPECT_EQ(Mask(), show->maskBlack);
    RunFor(0.3F);
    EXPECT_EQ(Mask(), show->maskWhite) << "the flash";
    RunFor(0.2F);
    EXPECT_EQ(Mask(), show->maskBlack);

    model->SetActive(false);
    model->SetActive(true);
    EXPECT_EQ(show->Materials().Count(), 6) << "those of the first enable stay";
    EXPECT_EQ(Mask(), show->maskWhite) << "the show starts again";
}

// A show cut short by a disable does not go on, nor run beside the next enable's.
TEST_F(NpcBattleShow, ADisableStopsTheRunningShow) {
    show = model->Add<NPCBattleShowCtrl>();
    // Stops in the middle of the darkening, where a show that ran on would change the colour.
    RunFor(0.15F + 0.1F);
    model->SetActive(false);
    const Color stopped = Mask();
    RunFor(0.5F);
    EXPECT_EQ(Mask(), stopped);

    model->SetActive(true);
    // The white lasts 0.15 seconds, so the new show has not begun to darken, while an old one
    // running beside it would have.
    RunFor(0.1F);
    EXPECT_EQ(Mask(), show->maskWhite) << "only the new show, still white";
}

TEST_F(NpcBattleShow, AShortFadeShowsItsStartFirstAndItsEndOnTheNextFrame) {
    show = model->Add<NPCBattleShowCtrl>();
    // Runs beside the show started by the enable, which is still in its white time. Black right
    // after the start can therefore only come from this fade.
    StartTask(show->FadeToWhite(0.02F), show.Get());
    EXPECT_EQ(Mask(), show->maskBlack);
    Step();
    EXPECT_EQ(Mask(), show->maskWhite);
}

}  // namespace
}  // namespace wm
