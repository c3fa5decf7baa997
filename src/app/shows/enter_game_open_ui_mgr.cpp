/*
 * Queues a greeting window when the player enters the world and opens it once the scene is ready
 * for it. The enter-world event fills the queue, Run waits for a quiet main scene and opens the
 * front window, and from then on each closing window moves the queue along. An interrupted field
 * pet fight comes before the greetings and empties the queue. The flag isStart stops Run after the
 * first opening, until the next enter-world message or disconnect.
 */
#include "app/shows/enter_game_open_ui_mgr.h"

#include "activities/activity_type.h"
#include "activities/charge/charge_mgr.h"
#include "activities/info/activity_info_mgr.h"
#include "app/game_process_mgr.h"
#include "app/values/value_mgr.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/clock.h"
#include "engine/base/pending.h"
#include "hotupdate/il_object_model.h"
#include "login/login_mgr.h"
#include "pets/tables/pet_config.h"
#include "protocol/world/field_pet.pb.h"
#include "ui/boxes/message_box_ui.h"
#include "ui/framework/ui_mgr.h"
#include "ui/hud/main_scene_ui_mgr.h"
#include "world/field/field_pets/field_pet_mgr.h"
#include "world/movement/walk_mgr.h"
#include "world/players/player_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

constexpr int kLowestGreetedLevel = 15;
constexpr double kGreetingPeriodSeconds = 13 * 60 * 60;

bool HasFirstChargeRewardLeft() {
    return !ChargeMgr::Instance().IsGetAllFirstChargeRwd();
}

bool IsShinyPetEventOpen() {
    return ActivityInfoMgr::Instance().IsOpen(eActivityType::eATYT_ShinyPetCome);
}

bool HasShinyPetRewardLeft() {
    // The reward value is read only while the event is open; 0 counts as not yet taken.
    return IsShinyPetEventOpen() &&
           ValueMgr::Instance().GetValueNumber(eValueType::eVT_ShinyPetComeGetRwdType) == 0;
}

bool CanOpenOverScene() {
    // Without a scene configuration the HUD is not asked at all, and the greeting waits for a
    // later frame.
    if (!WalkMgr::Instance().GetSceneConfig()) {
        return false;
    }
    return MainSceneUIMgr::Instance().IsCanOpenUI();
}

}  // namespace

WM_GAME_MODULE(EnterGameOpenUIMgr);

void EnterGameOpenUIMgr::Init() {
    UIMgr::Instance().OnCloseUIAction.Add(this, &EnterGameOpenUIMgr::OnCloseUIAction);
    LoginMgr::Instance().OnDisConnecAction.Add(this, &EnterGameOpenUIMgr::OnDisConnecAction);
    GameProcessMgr::Instance().OnEnterMainGameAction.Add(this, &EnterGameOpenUIMgr::OnEnterMainGameAction);
}

void EnterGameOpenUIMgr::Release() {
    UIMgr::Instance().OnCloseUIAction.RemoveAll(this);
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
    GameProcessMgr::Instance().OnEnterMainGameAction.RemoveAll(this);
}

void EnterGameOpenUIMgr::Run() {
    // The message box check also keeps the question about the fight from being asked again in
    // every frame while it is open, because isStart stays false on that path.
    if (isStart || !StageMgr::Instance().IsMainSceneAndNoInSwitching() ||
        MessageBoxUI::Instance().IsVisible()) {
        return;
    }
    if (AskAboutFieldPetFight()) {
        baseUIList.clear();
    } else if (!baseUIList.empty() && CanOpenOverScene()) {
        // Opens only the front window. It stays in the queue while it is open, so IsHandleFinished
        // remains false until OnCloseUIAction has removed it.
        baseUIList.front()->SetVisible(true);
        isStart = true;
    }
}

void EnterGameOpenUIMgr::OnEnterMainGameAction() {
    // Cleared even when nothing gets queued below, so that Run looks again for an interrupted
    // fight after each enter-world message.
    isStart = false;
    if (!MayGreet() || PlayerMgr::Instance().GetLevel() < kLowestGreetedLevel) {
        return;
    }
    // One call adds at most one window: the shiny pet's is considered only when no first charge
    // reward is left.
    if (HasFirstChargeRewardLeft()) {
        AddWindow(UIMgr::Instance().GetNativeUI("FirstChargeRewardUI"));
    } else if (HasShinyPetRewardLeft()) {
        AddWindow(ILObjectModel::GetSingleInstance<BaseUI>("ShinyPetComeActivityUI"));
    }
}

void EnterGameOpenUIMgr::OnDisConnecAction() {
    isStart = false;
    baseUIList.clear();
    // Back to 0, so the next login counts as one that has not been greeted yet.
    lastTimeHandleOpenUI = 0;
}

bool EnterGameOpenUIMgr::MayGreet() const {
    return lastTimeHandleOpenUI <= 0 ||
           Time::RealtimeSinceStartup() - lastTimeHandleOpenUI <= kGreetingPeriodSeconds;
}

void EnterGameOpenUIMgr::AddWindow(Handle<BaseUI> window) {
    // A window that could not be found is left out, as Run calls the front entry without a check.
    // One already waiting is not queued twice.
    if (window && !baseUIList.Contains(window)) {
        baseUIList.push_back(window);
    }
}

// With an interrupted fight against a known species: a yes/no box "FieldPet_IsContinueFight" with the pet's
// level and name, whose answer goes to `FieldPetMgr::ContinueFight`.
bool EnterGameOpenUIMgr::AskAboutFieldPetFight() {
    const Ref<MSG::MsgFieldPetInfoSync>& pet = FieldPetMgr::Instance().GetFieldPetInfo();
    const Ref<PetConfig> species =
        pet ? PetConfigMgr::Instance().GetConfig(static_cast<int>(pet->petCfgId)) : nullptr;
    if (!species) {
        return false;
    }
    MessageBoxUI::Instance().ShowMsgBoxUI(
        eMessageBoxType::eMBT_YesNo,
        MsgCfgTool::GetMsgCfgFormat("FieldPet_IsContinueFight", pet->petLv, species->Name),
        [] { FieldPetMgr::Instance().ContinueFight(true); },
        [] { FieldPetMgr::Instance().ContinueFight(false); });
    return true;
}

void EnterGameOpenUIMgr::OnCloseUIAction(Handle<BaseUI> closed) {
    // While other windows are still open nothing moves on, and a greeting closed now stays queued.
    if (!MainSceneUIMgr::Instance().IsAllRepedUIClose()) {
        return;
    }
    // The last greeting's own close does not set the time, since the queue still holds it at this
    // point; the next close does.
    if (baseUIList.empty()) {
        lastTimeHandleOpenUI = Time::RealtimeSinceStartup();
        return;
    }
    // With A and B queued, closing A shows B, and closing B leaves the queue empty.
    baseUIList.Remove(closed);
    if (!baseUIList.empty()) {
        baseUIList.front()->SetVisible(true);
    }
}

}  // namespace wm
