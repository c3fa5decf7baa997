/*
 * Runs the shortcut panel: a drawer with bike, heal and travel buttons, and a separate toggle for
 * the nearby grass hints. The window forwards its open and close hooks to the bike and heal
 * containers, which subscribe to their own updates there. The travel buttons test their conditions
 * before they open the map or ask for a trip. The whole panel is shown only once its system
 * function is open.
 */
#include "ui/hud/shortcut/shortcut_ui.h"

#include "core/local_save.h"
#include "engine/base/pending.h"
#include "engine/tween/tweener.h"
#include "items/gold_zone/gold_zone_mgr.h"
#include "net/net_mgr.h"
#include "protocol/world/heal.pb.h"
#include "quests/functions/function_token_mgr.h"
#include "ui/boxes/hints_ui.h"
#include "ui/hud/hud_actions.h"
#include "ui/hud/hud_rules.h"
#include "ui/hud/shortcut/shortcut_bike_container.h"
#include "ui/hud/shortcut/shortcut_heal_container.h"
#include "world/field/grass_hint/grass_hint_ui.h"
#include "world/map/world_map_ui.h"
#include "world/movement/walk_fly_mgr.h"
#include "world/movement/walk_mgr.h"
#include "world/stage/scene_config.h"

namespace wm {
namespace {

constexpr Vec3 kArrowWhenExpanded{0, 0, 180};

bool IsInPetArea() {
    return GrassHintUI::Instance().IsInPetArea();
}

void onFlyBtnClicked() {
    if (!FunctionTokenMgr::Instance().IsOpenSysFunc(eFunctionTokenType::eFTT_Map)) {
        // A locked map is explained with a hint, whereas a click in a gym, the hunting zone or the
        // gold zone is ignored without one.
        HintsUI::Instance().ShowByMsgId("Map_NoOpen");
    } else if (!HudRules::IsInGym() && !HudRules::IsInHuntingZone() &&
               !GoldZoneMgr::Instance().IsInGoldStoneZone()) {
        WorldMapUI::Instance().ShowUI();
    }
}

void onVKCenterBtnClicked() {
    // The trip can only be asked for from a region of the normal type; elsewhere the player gets a
    // hint and nothing is sent.
    if (!WalkMgr::Instance().IsInSceneType(eRegionLogicType::eRLT_Normal)) {
        HintsUI::Instance().ShowByMsgId("ShortcutUI_RepCantFlyVKCenter");
        return;
    }
    // The heal centre's module walks the player there on the reply.
    NetMgr::Instance().SendMsg(MSG_HEAL_FLY_VKCENTER_REQ, MSG::MsgHealFlyVKCenterReq{});
}

void onEggBtnClicked() {
    if (WalkFlyMgr::Instance().IsCanFly(eWalkFlyType::eWFT_Egg)) {
        WalkFlyMgr::Instance().WalkFly(MsgCfgTool::GetMessage("WalkFly_Egg"), eWalkFlyType::eWFT_Egg);
    } else {
        HintsUI::Instance().ShowByMsgId("WalkFly_NoOpenEgg");
    }
}

void onNearbyClick() {
    if (!IsInPetArea()) {
        HintsUI::Instance().ShowByMsgId("PlayerInArea_CanSee");
        return;
    }
    // The setting counts as on when nothing is saved yet, so the very first click stores false and
    // hides the hints. It is saved before being applied, and a click outside the pet area leaves
    // it unchanged.
    const bool isShown = !LocalSave::GetBool(LocalSaveDef::GRASSHINT_UI_TOGGLE, true);
    LocalSave::SetBool(LocalSaveDef::GRASSHINT_UI_TOGGLE, isShown);
    GrassHintUI::Instance().SetMainUIVisible(isShown);
}

}  // namespace

WM_WINDOW(ShortcutUI);

void ShortcutUI::OnInitUICtrl() {
    mainContainer = BindNode("Container");
    bikeContainer = MakeRef<ShortcutBikeContainer>(BindNode("Container/FuncContainer/BikeContainer"));
    healContainer = MakeRef<ShortcutHealContainer>(BindNode("Container/FuncContainer/HealContainer"));
    tweenPosition = Bind<Tweener>("Container/FuncContainer");
    shortCutBgSprite = BindNode("Container/ShortcutButton/BgSprite");
    OnClick("Container/FuncContainer/FlyButton", [] { onFlyBtnClicked(); });
    OnClick("Container/FuncContainer/VKCenterButton", [] { onVKCenterBtnClicked(); });
    OnClick("Container/FuncContainer/EggButton", [] { onEggBtnClicked(); });
    OnClick("Container/ShortcutButton", [this] { onHitShowClicked(); });
    OnClick("Container/NearbyButton", [] { onNearbyClick(); });
}

void ShortcutUI::OnPreOpen() {
    BaseUI::OnPreOpen();
    bikeContainer->OnPreOpen();
    healContainer->OnPreOpen();
    FunctionTokenMgr::Instance().OnSystemFuncOpenAction.Add(this, &ShortcutUI::OnSystemFuncOpenAction);
    // The action reports only later changes, so the handler is called by hand to set the panel's
    // state for this opening.
    OnSystemFuncOpenAction(eFunctionTokenType::eFTT_Shortcut);
}

void ShortcutUI::OnPreClose() {
    // The counterpart of OnPreOpen: without these calls the containers would go on refreshing
    // while the window is closed.
    bikeContainer->OnPreClose();
    healContainer->OnPreClose();
    FunctionTokenMgr::Instance().OnSystemFuncOpenAction.RemoveAll(this);
}

void ShortcutUI::OnSystemFuncOpenAction(eFunctionTokenType function) {
    // Other functions opening do not concern the panel. The state is looked up rather than
    // assumed, because OnPreOpen also calls this while the function may still be locked.
    if (function == eFunctionTokenType::eFTT_Shortcut) {
        mainContainer->SetActive(FunctionTokenMgr::Instance().IsOpenSysFunc(function));
    }
}

void ShortcutUI::onHitShowClicked() {
    // The drawer and the arrow both follow this one flag, so they stay in step. Opening and
    // closing the window do not reset it here.
    isExpand = !isExpand;
    tweenPosition->Play(isExpand);
    shortCutBgSprite->SetLocalEulerAngles(isExpand ? kArrowWhenExpanded : Vec3(0));
}

}  // namespace wm
