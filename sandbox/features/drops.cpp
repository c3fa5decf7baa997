/*
 * Shows a role the drops of its scene that it has not picked up yet, and hands them over on
 * request. DropsNear makes that choice for showing, hiding and picking alike, so the three agree
 * on what lies there. The world itself holds no state: a pick is only an id in the role's own
 * saved list, and other roles still see the drop.
 */
#include "protocol/world/drop_item.pb.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/world.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/tables.h"
#include "world/drops/drop_item_config.h"
#include "world/objects/ground.h"

// Each row of the drop table lies in the world once for every role, under the row's id.
namespace wm::sandbox {
namespace {

struct PickedDrops {
    static constexpr char kSection[] = "drops";
    // Nothing here takes an id out again, so a drop once picked stays gone for this role.
    List<std::uint32_t> ids;
};
WM_SANDBOX_SAVED(PickedDrops, ids);

// Near means in the same scene as the role; the picked ones are left out.
List<Ref<DropItemConfig>> DropsNear(Session& session) {
    const List<std::uint32_t>& picked = RoleOf(session).Section<PickedDrops>().ids;
    const auto rows = Table<DropItemConfig>(session.Server(), "scene/dropitem").config.Values();
    return rows.FindAll([&](const Ref<DropItemConfig>& row) {
        return static_cast<int>(row->SceneId) == PlaceOf(session).sceneId && !picked.Contains(row->ID);
    });
}

void ShowDrops(Session& session) {
    for (const Ref<DropItemConfig>& row : DropsNear(session)) {
        MSG::MsgDropItemObjectSync announcement;
        announcement.doprItemObjs = MakeRef<MSG::MsgDropItemObject>();
        announcement.doprItemObjs->id = announcement.doprItemObjs->cfgId = row->ID;
        WritePosition(*announcement.doprItemObjs, row->Position);
        session.Send(MSG_DROPITEM_OBJECT_SYNC, announcement);

        // Each drop takes two messages: the first creates the object with its id and place, the
        // second makes it visible.
        MSG::MsgDropItemStatusSync status;
        status.dropItemId = row->ID;
        status.isVisible = true;
        session.Send(MSG_DROPITEM_STATUS_SYNC, status);
    }
}

// Works from the role's current place, so it must run while that is still the scene being left.
// Drops picked earlier are not in the list; OnPick has removed them from view already.
void HideDrops(Session& session) {
    for (const Ref<DropItemConfig>& row : DropsNear(session)) {
        SendLeave(session, eSceneNodeType::eGOT_DropItem, row->ID);
    }
}

void OnPick(Session& session, const MSG::MsgDropItemPickItemReq& request) {
    // Looking only among the drops near turns down unknown ids, other scenes and drops already
    // picked, all in one step.
    const Ref<DropItemConfig> row =
        DropsNear(session).Find([&](const auto& drop) { return drop->ID == request.dropitemid; });
    if (!row) {
        return;
    }
    // Marked before the item is given, so the same id is not found by a further request.
    RoleOf(session).Section<PickedDrops>().ids.push_back(row->ID);
    GiveItem(session, row->ItemId, row->ItemNumber);
    MSG::MsgDropItemPickItemRes reply;
    reply.dropitemid = reply.dropItemCfgId = row->ID;
    session.Send(MSG_DROPITEM_PICKITEM_RES, reply);
    SendLeave(session, eSceneNodeType::eGOT_DropItem, row->ID);
}

WM_SANDBOX_HOOK(EnteredScene, ShowDrops);
WM_SANDBOX_HOOK(LeavingScene, HideDrops);
WM_SANDBOX_HANDLER(MSG_DROPITEM_PICKITEM_REQ, OnPick);

}  // namespace
}  // namespace wm::sandbox
