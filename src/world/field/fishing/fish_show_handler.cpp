/*
 * Plays fishing on the player and on a rod model attached to the player. Fish creates the rod,
 * blocks walking and takes the player off a ride; Hook and Action send the same trigger to rod and
 * player. Cancel removes the rod, frees walking and restores the ride. After a pull it is called
 * by a delayed task, whose handle is kept in pendingCancel.
 */
#include "world/field/fishing/fish_show_handler.h"

#include "assets/local_asset_mgr.h"
#include "battle/fight_mgr.h"
#include "core/co_delegator.h"
#include "engine/anim/animator.h"
#include "engine/base/format.h"
#include "engine/scene/node.h"
#include "engine/scene/prefab.h"
#include "protocol/world/fishing.pb.h"
#include "ui/boxes/system_tips_ui.h"
#include "world/areas/area_config.h"
#include "world/movement/actor_view.h"
#include "world/movement/walk_mgr.h"
#include "world/players/player_mgr.h"
#include "world/players/player_object.h"

namespace wm {
namespace {

constexpr std::uint32_t kGoodRod = 2;
constexpr std::uint32_t kSuperRod = 3;

void TriggerPlayer(std::string_view trigger) {
    const Ref<PlayerObject> player = PlayerMgr::Instance().GetPlayerObject();
    // Skips a missing player or view, so callers can trigger without checking either.
    if (player && player->GetActorView()) {
        player->GetActorView()->Trigger(trigger);
    }
}

}  // namespace

std::string_view FishRodObject::ModelOf(std::uint32_t rodKind) {
    switch (rodKind) {
        case kGoodRod:
            return "Fish-ZJ-01";
        case kSuperRod:
            return "Fish-GJ-01";
        default:
            return "Fish-CJ-01";
    }
}

FishRodObject::FishRodObject(const Handle<Node>& parent, std::uint32_t rodKind) {
    const std::string_view model = ModelOf(rodKind);
    // The bundle path ends with the asset's own name: kind 2 loads Fish-ZJ-01 from
    // model/prop/Fish-ZJ-01.
    const auto rod = LocalAssetMgr::Instance().LoadABAsset<Prefab>(Format("model/prop/{0}", model), model);
    // Without a model or a parent both handles stay empty, and Trigger and Release then do
    // nothing.
    if (rod && parent) {
        fishRodGO = rod->Instantiate(parent);
        const Handle<Node> acting = fishRodGO->FindByName("Fish");
        fishRodAnimator = acting ? acting->Get<Animator>() : nullptr;
    }
}

void FishRodObject::Trigger(std::string_view name) const {
    if (fishRodAnimator) {
        fishRodAnimator->SetTrigger(name);
    }
}

void FishRodObject::Release() {
    if (fishRodGO) {
        // The handle is emptied as the node is destroyed, so a second Release finds nothing to do.
        std::exchange(fishRodGO, nullptr)->Destroy();
    }
}

void FishShowHandler::Init() {
    // Both managers are handed this object itself, so Release must take it out again before the
    // handler goes away.
    FightMgr::Instance().RegCheckCanFight(this);
    WalkMgr::Instance().RegCheckCanWalk(this);
}

void FishShowHandler::Release() {
    FightMgr::Instance().UnRegCheckCanFight(this);
    WalkMgr::Instance().UnRegCheckCanWalk(this);
}

void FishShowHandler::Fish(std::uint32_t rodKind, std::uint32_t fishAreaCfgId) {
    // All lookups come before the first change, so a cast that cannot be shown leaves a running
    // show untouched.
    if (rodKind == 0 || !WalkMgr::Instance().GetSceneConfig()) {
        return;
    }
    const Ref<FishAreaConfig> bank = FishAreaConfigMgr::Instance().GetConfig(fishAreaCfgId);
    const Ref<PlayerObject> player = PlayerMgr::Instance().GetPlayerObject();
    if (!bank || !player) {
        return;
    }
    pendingCancel.Stop();
    player->FaceTo(bank->TargetPoint);
    // The rod's node is destroyed in Release, so that has to run before the reference is
    // overwritten by the new rod.
    if (fightRodObject) {
        fightRodObject->Release();
    }
    fightRodObject = MakeRef<FishRodObject>(player->GetSceneNode(), rodKind);
    fightRodObject->Trigger("FishStart");
    TriggerPlayer("FishStart");
    isFishing = true;
    const Ref<ActorView>& view = player->GetActorView();
    // Read before RideBike(0), so that Cancel knows which ride to restore. A missing view also
    // gives 0, which keeps the branch below from using it.
    lastRideCfgId = view ? view->GetRideCfgId() : 0;
    if (lastRideCfgId != 0) {
        view->RideBike(0);
    }
}

void FishShowHandler::Hook() const {
    if (fightRodObject) {
        fightRodObject->Trigger("FishShake");
    }
    TriggerPlayer("FishShake");
}

void FishShowHandler::Action(const MSG::MsgSceneFishActionRes& reply) {
    // The tip does not depend on the rod, so it appears even when no show is running.
    if (reply.isNoThing) {
        SystemTipsUI::Instance().ShowByFormatMsgId("Fish_NoThing");
    }
    if (!fightRodObject) {
        return;
    }
    fightRodObject->Trigger("FishEnd");
    TriggerPlayer("FishEnd");
    // Stops an earlier wait, so that only the latest pull decides when the show ends.
    pendingCancel.Stop();
    pendingCancel = CoDelegator::Coroutine(CancelAfterThePull(), this);
}

Task FishShowHandler::CancelAfterThePull() {
    // Leaves 1.2 seconds for the "FishEnd" triggers to play before the rod disappears.
    co_await Seconds(kPullSeconds);
    Cancel();
}

void FishShowHandler::Cancel() {
    pendingCancel.Stop();
    if (fightRodObject) {
        std::exchange(fightRodObject, nullptr)->Release();
    }
    // Only the reset and the ride need a player. The fields below are cleared either way, so
    // walking is not left blocked when the player is gone.
    if (const Ref<PlayerObject> player = PlayerMgr::Instance().GetPlayerObject()) {
        TriggerPlayer("Reset");
        if (lastRideCfgId != 0) {
            player->RideBike(lastRideCfgId);
        }
    }
    // Forgotten once restored, so a second Cancel does not put the player on the ride again.
    lastRideCfgId = 0;
    isFishing = false;
}

}  // namespace wm
