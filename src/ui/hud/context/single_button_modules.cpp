/*
 * Implements the modules that consist of a single button. Those for NPCs, drops and scene pets
 * keep no target of their own: on a tap they take the manager's near object and pass it to a
 * helper, which acts only if the object is of the right kind. The fold module works on the menu
 * instead: it toggles two rows of icons and then updates what depends on the fold state.
 */
#include "ui/hud/context/single_button_modules.h"

#include "core/local_save.h"
#include "quests/talk/npc_talk_mgr.h"
#include "ui/hud/context/main_item_button_mgr.h"
#include "ui/hud/icons/main_bottom_icon_container.h"
#include "world/drops/drop_item_mgr.h"
#include "world/drops/drop_item_object.h"
#include "world/movement/walk_mgr.h"
#include "world/npc/npc_object.h"
#include "world/scene_pets/scene_pet_fight_mgr.h"
#include "world/scene_pets/scene_pet_object.h"
#include "world/scene_pets/scene_pet_talk_mgr.h"
#include "world/stage/scene_config.h"

namespace wm {
namespace {

// Null matches no kind; the test for it must stay ahead of the call on the object.
bool IsOfKind(const Ref<SceneObject>& object, eSceneNodeType kind) {
    return object && object->GetObjectType() == kind;
}

void TalkTo(const Ref<SceneObject>& npc) {
    // The manager also remembers objects that have no button of their own, so the cast decides
    // whether there is someone to talk to.
    if (const Ref<NpcObject> talker = npc.As<NpcObject>()) {
        NpcTalkMgr::Instance().TalkToNpc(talker, true);
    }
}

void PickUp(const Ref<SceneObject>& object) {
    if (const Ref<DropItemObject> drop = object.As<DropItemObject>()) {
        DropItemMgr::Instance().PickDropItem(drop);
    }
}

void Approach(const Ref<SceneObject>& pet) {
    // Checked once up front, so both branches below can cast to ScenePetObject.
    if (!IsOfKind(pet, eSceneNodeType::eGOT_ScenePet)) {
        return;
    }
    if (WalkMgr::Instance().GetSceneConfig()->IsHuntingScene()) {
        ScenePetFightMgr::Instance().FightWithScenePet(pet.As<ScenePetObject>(), 0, 0);
    } else {
        ScenePetTalkMgr::Instance().TalkToScenePet(pet.As<ScenePetObject>());
    }
}

}  // namespace

MainHideAndShowItemBtnModule::MainHideAndShowItemBtnModule(MainItemButtonMgr& owner, Handle<Node> node,
                                                           Ref<MainBottomIconContainer> menu)
    : IMainItemBtnModule(owner, std::move(node), eMainItemButtonType::eMIBT_HideAndShow),
      menu(menu),
      rows({menu->GetSceneNode()->Get<Tweener>("RightPanel/Container"),
            menu->GetSceneNode()->Get<Tweener>("BottomPanel/Container")}),
      redPointSprite(BindNode("RedSprite")) {
    OnClick("", [this] {
        // Toggles first, because ShowFoldState reads the new state through IsExpand.
        rows.Toggle();
        ShowFoldState();
    });
    // The rows start expanded, so this first call saves true and hides the red sprite.
    ShowFoldState();
}

// The red sprite needs both a folded menu and a red point on one of its icons. While the menu is
// unfolded, the icons show their own.
void MainHideAndShowItemBtnModule::ShowFoldState() {
    LocalSave::SetBool(LocalSaveDef::IS_OPEN_MAINICON_BOTTOM_UI, IsExpand());
    redPointSprite->SetActive(!IsExpand() && menu->IsHaveRedPoint());
}

MainNpcTalkItemBtnModule::MainNpcTalkItemBtnModule(MainItemButtonMgr& owner, Handle<Node> node)
    : IMainItemBtnModule(owner, std::move(node), eMainItemButtonType::eMIBT_NpcTalk) {
    OnClick("", [this] { TalkTo(mainItemBtnMgr.GetNearObject()); });
}

MainPickItemBtnModule::MainPickItemBtnModule(MainItemButtonMgr& owner, Handle<Node> node)
    : IMainItemBtnModule(owner, std::move(node), eMainItemButtonType::eMIBT_PickItem) {
    OnClick("", [this] { PickUp(mainItemBtnMgr.GetNearObject()); });
}

MainScenePetTalkItemBtnModule::MainScenePetTalkItemBtnModule(MainItemButtonMgr& owner, Handle<Node> node)
    : IMainItemBtnModule(owner, std::move(node), eMainItemButtonType::eMIBT_ScenePet) {
    OnClick("", [this] { Approach(mainItemBtnMgr.GetNearObject()); });
}

}  // namespace wm
