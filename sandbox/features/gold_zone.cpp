/*
 * Lets a player into a gold zone for one item or for power, and out again. The visit is kept in
 * the session's state as the very message that tells the client about it, and a nonzero id in it
 * marks a visit under way.
 */
#include "items/gold_zone/gold_zone_config.h"
#include "protocol/world/gold_zone.pb.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/stamina.h"
#include "sandbox/server/tables.h"

// A visit lasts no longer than its session, and the player stays in the scene where it began.
namespace wm::sandbox {
namespace {

MSG::MsgGoldZoneInfoSync& Visit(Session& session) {
    return session.State<MSG::MsgGoldZoneInfoSync>();
}

bool PayEntry(Session& session, const GoldZoneConfig& zone, bool isUseItem) {
    return isUseItem ? TakeItem(session, zone.CostItem, 1)
                     : TakeStamina(session, Stamina::Power, zone.CostPower);
}

void OnEnter(Session& session, const MSG::MsgGoldZoneEnterReq& request) {
    const Ref<GoldZoneConfig> zone =
        Table<GoldZoneConfig>(session.Server(), "goldzone").GetConfig(request.id);
    MSG::MsgGoldZoneInfoSync& visit = Visit(session);
    // The running visit is tested before the payment, so that a second request during a visit
    // costs nothing.
    if (visit.id != 0 || !PayEntry(session, *zone, request.isUseItem)) {
        return;
    }
    visit.id = zone->ID;
    visit.isEntered = true;
    ++visit.todayEnterCnt;
    session.Send(MSG_GOLDZONE_INFO_SYNC, visit);

    MSG::MsgGoldZoneEnterRes reply;
    reply.id = zone->ID;
    session.Send(MSG_GOLDZONE_ENTER_RES, reply);
}

void OnExit(Session& session, const MSG::MsgGoldStoneZoneExitReq&) {
    // Clearing the id is what allows the next entry. The entry count stays, and goes on rising
    // with the session's later visits.
    Visit(session).id = 0;
    session.Send(MSG_GOLDZONE_EXIT_RES, MSG::MsgGoldStoneZoneExitRes());
}

WM_SANDBOX_HANDLER(MSG_GOLDZONE_ENTER_REQ, OnEnter);
WM_SANDBOX_HANDLER(MSG_GOLDZONE_EXIT_REQ, OnExit);

}  // namespace
}  // namespace wm::sandbox
