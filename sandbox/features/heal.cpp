#include "config/const_value_config.h"
#include "protocol/world/heal.pb.h"
#include "sandbox/features/pets.h"
#include "sandbox/features/wallet.h"
#include "sandbox/features/world.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/tables.h"

// Healing from the shortcut panel: free once every few minutes, for diamonds in between; and the way to the
// heal centre, in the village square by the nurse.
namespace wm::sandbox {
namespace {

constexpr std::uint32_t kFreeHealInterval = 300;
constexpr std::uint32_t kHealCentreX = 0;
constexpr std::uint32_t kHealCentreZ = 2;

struct HealTimes {
    static constexpr char kSection[] = "heal";
    std::uint32_t nextFree = 0;
};
WM_SANDBOX_SAVED(HealTimes, nextFree);

void SendHealInfo(Session& session) {
    MSG::MsgHealInfoSync sync;
    sync.nextFreeTimetamp = RoleOf(session).Section<HealTimes>().nextFree;
    session.Send(MSG_HEAL_INFO_SYNC, sync);
}

std::uint32_t HealCost(Session& session) {
    return Table<ConstValueConfig, std::string>(session.Server(), "ConstValue")
        .GetConfig("HealCostDiamond")
        ->GetUIntValue();
}

bool PayForHeal(Session& session, bool isCostDiamond) {
    HealTimes& times = RoleOf(session).Section<HealTimes>();
    const std::uint32_t now = session.Server().Now();
    if (isCostDiamond) {
        return now < times.nextFree && TakeCurrency(session, eCurrencyType::eCT_Diamond, HealCost(session));
    }
    if (now < times.nextFree) {
        return false;
    }
    times.nextFree = now + kFreeHealInterval;
    return true;
}

// A refused heal has no reply: the client would show its "healed" tip for any.
void OnHeal(Session& session, const MSG::MsgHealHealReq& request) {
    if (!PayForHeal(session, request.isCostDiamond)) {
        return;
    }
    HealTeam(session);
    SendHealInfo(session);
    session.Send(MSG_HEAL_HEAL_RES, MSG::MsgHealHealRes{});
}

void OnFlyToHealCentre(Session& session, const MSG::MsgHealFlyVKCenterReq&) {
    MSG::MsgHealFlyVKCenterRes reply;
    reply.sceneId = kVillageSceneId;
    reply.scenePosX = kHealCentreX;
    reply.scenePosY = 0;
    reply.scenePosZ = kHealCentreZ;
    session.Send(MSG_HEAL_FLY_VKCENTER_RES, reply);
}

WM_SANDBOX_HOOK(BeforeEnterWorld, SendHealInfo);
WM_SANDBOX_HANDLER(MSG_HEAL_HEAL_REQ, OnHeal);
WM_SANDBOX_HANDLER(MSG_HEAL_FLY_VKCENTER_REQ, OnFlyToHealCentre);

}  // namespace
}  // namespace wm::sandbox
