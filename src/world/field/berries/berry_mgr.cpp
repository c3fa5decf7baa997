/*
 * Turns the server's messages about berry plots into scene objects and shows. An announcement is
 * only stored in msgObjctItemDict. A later growth state waits for the shows to end, then updates
 * the plot's object or, if there is none, starts a task that makes it once the scene is ready. A
 * leave sync or a lost connection removes both the entry and the object.
 */
#include "world/field/berries/berry_mgr.h"

#include "core/co_delegator.h"
#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "protocol/world/berry.pb.h"
#include "protocol/world/walk.pb.h"
#include "world/field/berries/berry_config.h"
#include "world/field/berries/berry_soft_soil_object.h"
#include "world/movement/walk_mgr.h"
#include "world/objects/ground.h"
#include "world/objects/scene_object_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

constexpr eSceneNodeType kPlot = eSceneNodeType::eGOT_BerrySoftSoil;

bool IsSceneReady() {
    return !WalkMgr::Instance().IsReadySwitchScene() && StageMgr::Instance().IsMainSceneAndNoInSwitching();
}

Ref<BerrySoftSoilObject> PlotObject(std::uint32_t id) {
    // Null until CreateWhenSceneIsReady has made the plot's object.
    return SceneObjectMgr::Instance().GetObject(kPlot, id).As<BerrySoftSoilObject>();
}

}  // namespace

WM_GAME_MODULE(BerryMgr);

void BerryMgr::Init() {
    LoginMgr::Instance().OnDisConnecAction.Add(this, &BerryMgr::OnDisConnecAction);
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_LEAVE_SYNC, this, &BerryMgr::OnLeaveSync);
    net.RegMsgAction(MSG_SOFTSOIL_OBJECT_SYNC, this, &BerryMgr::OnSoftSoilObjectSync);
    net.RegMsgAction(MSG_BERRYSOFTSOIL_INFO_SYNC, this, &BerryMgr::OnBerryInfoSync);
    net.RegMsgAction(MSG_BERRYSOFTSOIL_PLANT_RES, this, &BerryMgr::OnPlantRes);
    net.RegMsgAction(MSG_BERRYSOFTSOIL_WATERING_RES, this, &BerryMgr::OnWateringRes);
    net.RegMsgAction(MSG_BERRYSOFTSOIL_PICK_BERRY_RES, this, &BerryMgr::OnPickRes);
}

void BerryMgr::Release() {
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
    NetMgr::Instance().UnRegMsgActions(this);
}

void BerryMgr::OnDisConnecAction() {
    // The ids are needed to remove the objects, so the entries are cleared only after the loop.
    for (const auto& [id, plot] : msgObjctItemDict) {
        SceneObjectMgr::Instance().RemoveObject(kPlot, id);
    }
    msgObjctItemDict.clear();
}

void BerryMgr::OnLeaveSync(Ref<MSG::LeaveSync> sync) {
    // Leave syncs come for other kinds of object too, and those are ignored here.
    if (static_cast<eSceneNodeType>(sync->objecttype) == kPlot) {
        // Removing the entry also stops growth states that are still waiting, since both tasks
        // look it up after their waits.
        msgObjctItemDict.Remove(sync->objid);
        SceneObjectMgr::Instance().RemoveObject(kPlot, sync->objid);
    }
}

// The first announcement of a plot, and its position, stay.
void BerryMgr::OnSoftSoilObjectSync(Ref<MSG::MsgSoftSoilObjectSync> sync) {
    if (!sync->softSoilObject) {
        return;
    }
    const Ref<MSG::MsgSoftSoilObject> plot = sync->softSoilObject;
    // Checked before storing, because CreateWhenSceneIsReady later takes the position from the
    // stored announcement as it is.
    if (IsFinite(PositionOf(*plot))) {
        msgObjctItemDict.TryAdd(plot->id, plot);
    } else {
        Log::Error("The position of berry plot {0} is not finite", plot->id);
    }
}

void BerryMgr::OnBerryInfoSync(Ref<MSG::MsgBerrySoftSoilInfoSync> sync) {
    CoDelegator::Coroutine(ApplyAfterTheShows(sync), this);
}

// A plot's models never change in the middle of the player's own show.
Task BerryMgr::ApplyAfterTheShows(Ref<MSG::MsgBerrySoftSoilInfoSync> state) {
    while (pickShow.IsPicking()) {
        co_await NextFrame();
    }
    while (wateringShow.IsWatering()) {
        co_await NextFrame();
    }
    // The plot may have left during the waits. A state for a plot that was never announced is
    // dropped here as well.
    if (!msgObjctItemDict.Contains(state->berrySoftSoilId)) {
        co_return;
    }
    if (const Ref<BerrySoftSoilObject> plot = PlotObject(state->berrySoftSoilId)) {
        plot->SetBerrySoftSoilObject(state);
    } else {
        // Started without being awaited, so the event below can go out before the plot's object
        // exists.
        CoDelegator::Coroutine(CreateWhenSceneIsReady(state), this);
    }
    OnBerryInfoSyncAction();
}

// The announcement is looked up after the wait: a leave sync or a dropped connection may have taken it.
Task BerryMgr::CreateWhenSceneIsReady(Ref<MSG::MsgBerrySoftSoilInfoSync> state) {
    while (!IsSceneReady()) {
        co_await EndOfFrame();
    }
    const std::uint32_t id = state->berrySoftSoilId;
    const Ref<MSG::MsgSoftSoilObject>* announced = msgObjctItemDict.Find(id);
    if (!announced || PlotObject(id) || !WalkMgr::Instance().GetSceneConfig()) {
        co_return;
    }
    // The row goes by the announcement's cfgId; the object itself is keyed by the plot id.
    const Ref<BerrySoftSoilConfig> row = BerrySoftSoilConfigMgr::Instance().GetConfig((*announced)->cfgId);
    if (!row) {
        co_return;
    }
    const auto plot = SceneObjectMgr::Instance().CreateBerrySoftSoilObject(id, row, PositionOf(**announced));
    plot->SetBerrySoftSoilObject(state);
}

void BerryMgr::OnPlantRes(Ref<MSG::MsgBerrySoftSoilPlantRes> reply) {
    // The reply only drives the show. The plot's models change when a growth state arrives.
    plantShow.Plant(reply->berrySoftSoilId, reply->itemCfgId);
}

void BerryMgr::OnWateringRes(Ref<MSG::MsgBerrySoftSoilWateringRes> reply) {
    // While the can is out, IsWatering holds back growth states in ApplyAfterTheShows.
    wateringShow.Water(reply->berrySoftSoilId);
}

void BerryMgr::OnPickRes(Ref<MSG::MsgBerrySoftSoilPickBerryRes> reply) {
    // Growth states wait in the same way until the pick has been told.
    pickShow.Pick(*reply);
}

}  // namespace wm
