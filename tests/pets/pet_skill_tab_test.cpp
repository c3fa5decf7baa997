/*
 * Drives the pet skill module on a bare page prefab, with no pet window around it. A pet is handed
 * straight to Refresh and the visible nodes are read back, then a function update is raised by
 * hand. The second test checks what constructing the module adds to the page.
 */
#include "pets/info/pet_skill_info_module.h"

#include "engine/gui/controls/drag_drop.h"
#include "protocol/pets/pet_info.pb.h"
#include "quests/functions/function_token_mgr.h"
#include "sandbox/features/pet_rules.h"
#include "support/game/sandbox_window_test.h"

namespace wm {
namespace {

/// The skill page on its own, as another player's pets show it.
using PetSkillTabGallery = test::SandboxWindowTest;

TEST_F(PetSkillTabGallery, ThePetsSkillsTheirDetailsAndASkillMachineButtonWhileItsFunctionIsOpen) {
    const Handle<Node> page = Open("dependent/ui/prefab/petskillcontainer");
    PetSkillInfoModule module(page, false);
    const auto pet = sandbox::MakePet(server, 4, 12);
    // Dropping one skill leaves three, so the fourth widget has nothing to show and must be
    // hidden.
    pet->skillInfo.pop_back();
    module.Refresh(pet);
    Step();
    EXPECT_TRUE(IsShown("PetSkillContainer/SkillWidget3"));
    EXPECT_FALSE(IsShown("PetSkillContainer/SkillWidget4")) << "three skills";
    EXPECT_TRUE(IsShown("PetSkillContainer/SkillMachineButton")) << "every refresh shows it";
    Tap("SkillWidget1/InfoButton");
    EXPECT_TRUE(IsShown("PetSkillContainer/SkillInfoContainer"));
    ShotAtEveryShape("pet_skill_tab");

    const bool isMachineOpen =
        FunctionTokenMgr::Instance().IsOpenSysFunc(eFunctionTokenType::eFTT_SkillMachine);
    // Refresh has already shown the button, so this call must be able to hide it too.
    module.OnSystemFunctionUpdateAction();
    EXPECT_EQ(IsShown("PetSkillContainer/SkillMachineButton"), isMachineOpen)
        << "a function update shows it only while the skill machine is open";
}

TEST_F(PetSkillTabGallery, ReorderingMakesThePageADropTargetForItsSlots) {
    const Handle<Node> page = Open("dependent/ui/prefab/petskillcontainer");
    // Checked before construction, so the component found afterwards must come from the module.
    EXPECT_FALSE(page->Peek<DragDropContainer>());
    PetSkillInfoModule module(page, true);
    ASSERT_TRUE(page->Peek<DragDropContainer>());
    EXPECT_EQ(page->Get<DragDropContainer>()->reparentTarget, page);
}

}  // namespace
}  // namespace wm
