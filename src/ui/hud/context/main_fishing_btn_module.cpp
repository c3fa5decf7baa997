/*
 * Runs the fishing buttons: one casts, the other sends the action request, and FishMgr's fishing
 * state decides which of them shows. The module listens to FishMgr between onPreOpen and
 * onPreClose, which SetVisible calls. On opening it also pulls the current state and refreshes the
 * rods, to catch up on changes missed while hidden.
 */
#include "ui/hud/context/main_fishing_btn_module.h"

#include "items/stamina/fatigue_mgr.h"
#include "ui/boxes/hints_ui.h"
#include "ui/hud/context/main_fish_rod_item_container.h"
#include "ui/visuals/ui_sprite_change_anim.h"
#include "world/field/fishing/fish_mgr.h"

namespace wm {
namespace {

void Cast() {
    if (FatigueMgr::Instance().GetCurFatigueValue() != 0) {
        FishMgr::Instance().FishReq();
    } else {
        HintsUI::Instance().ShowByMsgId("LackFatigue_CantFish");
    }
}

}  // namespace

MainFishingBtnModule::MainFishingBtnModule(MainItemButtonMgr& owner, Handle<Node> node)
    : IMainItemBtnModule(owner, std::move(node), eMainItemButtonType::eMIBT_Fishing),
      fishingButton(BindNode("FishingButton")),
      fishActionButton(BindNode("FishHookButton")),
      hookSpriteChangeAnim(Bind<UISpriteChangeAnim>("FishHookButton/RodSprite")),
      fishRodContainer(MakeRef<MainFishRodItemContainer>(BindNode("FishingButton/RodItemContainer"))) {
    OnClick("FishingButton", [] { Cast(); });
    OnClick("FishHookButton", [] { FishMgr::Instance().ActionReq(); });
}

void MainFishingBtnModule::onPreOpen() {
    FishMgr& fishing = FishMgr::Instance();
    // SetVisible runs this hook even on a module that is already visible, so earlier subscriptions
    // go first; otherwise one event could reach the handlers twice.
    onPreClose();
    fishing.OnChangeFishingStateAction.Add(this, &MainFishingBtnModule::OnChangeFishingStateAction);
    fishing.OnChangeFishInfoAction.Add(this, &MainFishingBtnModule::OnChangeFishInfoAction);
    OnChangeFishingStateAction(fishing.GetFishingState());
    OnChangeFishInfoAction();
}

void MainFishingBtnModule::onPreClose() {
    FishMgr::Instance().OnChangeFishingStateAction.RemoveAll(this);
    FishMgr::Instance().OnChangeFishInfoAction.RemoveAll(this);
}

void MainFishingBtnModule::OnChangeFishingStateAction(eFishingState state) {
    // One of the two buttons is active at a time: the casting one in eFS_None, the other in every
    // other state. The sprite animation runs in eFS_Hook alone.
    fishingButton->SetActive(state == eFishingState::eFS_None);
    fishActionButton->SetActive(state != eFishingState::eFS_None);
    hookSpriteChangeAnim->SetEnable(state == eFishingState::eFS_Hook);
}

void MainFishingBtnModule::OnChangeFishInfoAction() {
    fishRodContainer->Refresh();
}

}  // namespace wm
