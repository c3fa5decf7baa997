/*
 * Turns server messages into drops in the scene. An announcement is only recorded, hidden at
 * first; a later status message creates the scene object, once the scene is ready, or removes it.
 * The dictionary holds what the server has said, and SceneObjectMgr the objects made from it.
 * Picking up is a request whose reply goes to `pickAction`.
 */
#include "world/drops/drop_item_mgr.h"

#include "core/co_delegator.h"
#include "engine/base/log.h"
#include "engine/base/pending.h"
#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "protocol/world/drop_item.pb.h"
#include "protocol/world/walk.pb.h"
#include "world/drops/drop_item_config.h"
#include "world/drops/drop_item_object.h"
#include "world/movement/walk_mgr.h"
#include "world/objects/ground.h"
#include "world/objects/scene_object_mgr.h"
#include "world/players/player_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

constexpr eSceneNodeType kDrop = eSceneNodeType::eGOT_DropItem;

bool IsSceneReady() {
    return !WalkMgr::Instance().IsReadySwitchScene() && StageMgr::Instance().IsMainSceneAndNoInSwitching();
}

}  // namespace

WM_GAME_MODULE(DropItemMgr);

void DropItemMgr::Init() {
    LoginMgr::Instance().OnDisConnecAction.Add(this, &DropItemMgr::OnDisConnecAction);
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_LEAVE_SYNC, this, &DropItemMgr::OnLeaveSync);
    net.RegMsgAction(MSG_DROPITEM_OBJECT_SYNC, this, &DropItemMgr::onDropObjectSync);
    net.RegMsgAction(MSG_DROPITEM_STATUS_SYNC, this, &DropItemMgr::onDropItemStatusSync);
    net.RegMsgAction(MSG_DROPITEM_PICKITEM_RES, this, &DropItemMgr::onPickDropItemRes);
    pickAction.Init();
}

// Undoes Init's registrations, which all point at this object.
void DropItemMgr::Release() {
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
    NetMgr::Instance().UnRegMsgActions(this);
    pickAction.Release();
}

void DropItemMgr::PickDropItem(const Ref<DropItemObject>& drop) {
    const Ref<PlayerObject> player = PlayerMgr::Instance().GetPlayerObject();
    if (!drop || !player) {
        return;
    }
    player->FaceTo(drop->GetPosition());
    MSG::MsgDropItemPickItemReq request;
    request.dropitemid = drop->GetID();
    // Nothing is removed here; the drop stays until the server hides it or says that it has left.
    NetMgr::Instance().SendMsg(MSG_DROPITEM_PICKITEM_REQ, request);
}

void DropItemMgr::OnDisConnecAction() {
    // A creation still waiting for its scene then finds no visible drop and ends.
    msgDropItemDict.clear();
}

void DropItemMgr::OnLeaveSync(Ref<MSG::LeaveSync> sync) {
    // Other kinds of objects leave by the same message, and their ids must not be taken for drops.
    if (static_cast<eSceneNodeType>(sync->objecttype) == kDrop) {
        msgDropItemDict.Remove(sync->objid);
        SceneObjectMgr::Instance().RemoveObject(kDrop, sync->objid);
    }
}

void DropItemMgr::onDropObjectSync(Ref<MSG::MsgDropItemObjectSync> sync) {
    const Ref<MSG::MsgDropItemObject> info = sync->doprItemObjs;
    // A refused drop is never recorded, so its later status messages are only logged.
    if (IsFinite(PositionOf(*info))) {
        msgDropItemDict.TryAdd(info->id, {info});
    } else {
        Log::Error("The position of drop {0} is not finite", info->id);
    }
}

void DropItemMgr::onDropItemStatusSync(Ref<MSG::MsgDropItemStatusSync> sync) {
    const std::uint32_t id = sync->dropItemId;
    Drop* drop = msgDropItemDict.Find(id);
    if (!drop) {
        Log::Info("onDropItemStatusSync {0}", id);
        return;
    }
    // Stored before anything is created, since the waiting coroutine decides by this flag.
    drop->isVisible = sync->isVisible;
    if (!sync->isVisible) {
        SceneObjectMgr::Instance().RemoveObject(kDrop, id);
    } else if (!SceneObjectMgr::Instance().GetObject(kDrop, id)) {
        CoDelegator::Coroutine(CreateWhenSceneIsReady(id), this);
    }
}

// Takes the id and looks the drop up after the wait, as the dictionary's entry may be gone by
// then.
Task DropItemMgr::CreateWhenSceneIsReady(std::uint32_t id) {
    while (!IsSceneReady()) {
        co_await EndOfFrame();
    }
    // It may have left, or been hidden again, in the meantime.
    const Drop drop = msgDropItemDict.Get(id);
    // A default Drop is hidden and has no `info`, so this test also guards the reads of `info`
    // below.
    if (!drop.isVisible || !WalkMgr::Instance().GetSceneConfig()) {
        co_return;
    }
    if (const Ref<DropItemConfig> row = DropItemConfigMgr::Instance().GetConfig(drop.info->cfgId)) {
        SceneObjectMgr::Instance().CreateDropItemObject(id, row, PositionOf(*drop.info));
    }
}

void DropItemMgr::onPickDropItemRes(Ref<MSG::MsgDropItemPickItemRes> reply) {
    pickAction.HandleGetItem(*reply);
}

}  // namespace wm
