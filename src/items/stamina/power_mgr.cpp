/*
 * Keeps the client's copy of the player's power and turns server messages into events for the
 * windows. Requests go out through NetMgr and change nothing locally; the power value and the
 * day's purchase count change only when an info sync arrives. Claimed windows are tracked by id in
 * a dictionary that the time-fresh sync fills, while whether a window is open or past is worked
 * out from the clock hour.
 */
#include "items/stamina/power_mgr.h"

#include "activities/vip/vip_config.h"
#include "activities/vip/vip_mgr.h"
#include "core/edition.h"
#include "items/stamina/stamina_config.h"
#include "net/net_mgr.h"
#include "pets/tables/character_config.h"
#include "protocol/system/stamina.pb.h"
#include "ui/boxes/hints_ui.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

constexpr std::uint32_t kVestMaxPower = 60;

}  // namespace

WM_GAME_MODULE(PowerMgr);

void PowerMgr::Init() {
    TimeMgr::Instance().RegisterTimeModule(this);
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_POWER_BUY_RES, this, &PowerMgr::OnPowerBuyRes);
    net.RegMsgAction(MSG_POWER_INFO_SYNC, this, &PowerMgr::OnPowerInfoSync);
    net.RegMsgAction(MSG_POWER_TIME_FRESH_SYNC, this, &PowerMgr::OnPowerTimeFreshSync);
    net.RegMsgAction(MSG_POWER_GET_POWER_RES, this, &PowerMgr::OnGetPowerRes);
    net.RegMsgAction(MSG_POWER_GET_POWER_USE_DIAMOND_RES, this, &PowerMgr::OnGetPowerByDiamondRes);
}

void PowerMgr::Release() {
    TimeMgr::Instance().UnRegisterTimeModule(this);
    NetMgr::Instance().UnRegMsgActions(this);
}

void PowerMgr::OnTimeEvent(eTimeEventType eTET) {
    // Stopping at 1 leaves the last step to the next info sync, and also keeps the unsigned
    // counter from wrapping when it is 0.
    if (eTET == eTimeEventType::eTET_Second && addLeftTime > 1) {
        --addLeftTime;
    }
}

std::uint32_t PowerMgr::GetMaxPowerValue() const {
    if (Edition::IsVest()) {
        return kVestMaxPower;
    }
    const auto level = static_cast<std::uint32_t>(PlayerMgr::Instance().GetLevel());
    // Level 0 skips the table lookup, and a missing level row or VIP row makes the result 0. With
    // MaxPower 100 and PowerUpLimit 20 the result is 120.
    const Ref<CharacterConfig> character =
        level != 0 ? CharacterConfigMgr::Instance().GetConfig(level) : nullptr;
    const Ref<VipConfig> vip = character ? VipMgr::Instance().GetCurVipCfg() : nullptr;
    return vip ? character->MaxPower + vip->PowerUpLimit : 0;
}

Ref<PowerBuyConfig> PowerMgr::GetCurPowerBuyCfg() const {
    return PowerBuyConfigTool::GetPowerConfigByTime(todayBuyCnt);
}

bool PowerMgr::IsTimeFreshPowerGet(std::uint32_t id) const {
    return PowerConfigMgr::Instance().GetConfig(id) && timeFreshDict.Get(id);
}

bool PowerMgr::IsInGetPowerTime(std::uint32_t id) const {
    const Ref<PowerConfig> window = PowerConfigMgr::Instance().GetConfig(id);
    return window && window->IsOpenAt(ClaimHour());
}

// False both before and during the window. For hours 12 to 14 it is false at 13, when
// IsInGetPowerTime is true, and turns true at 14.
bool PowerMgr::IsPassGetPowerTime(std::uint32_t id) const {
    const Ref<PowerConfig> window = PowerConfigMgr::Instance().GetConfig(id);
    return window && window->HasClosedAt(ClaimHour());
}

std::uint32_t PowerMgr::GetNearstTimePowerId() const {
    return NearestClaimWindowId(PowerConfigMgr::Instance());
}

void PowerMgr::BuyPowerReq() const {
    NetMgr::Instance().SendMsg(MSG_POWER_BUY_REQ, MSG::MsgPowerBuyReq());
}

void PowerMgr::GetPowerReq(std::uint32_t id) const {
    MSG::MsgPowerGetPowerReq request;
    request.id = id;
    NetMgr::Instance().SendMsg(MSG_POWER_GET_POWER_REQ, request);
}

void PowerMgr::GetPowerByDimaondReq(std::uint32_t id) const {
    MSG::MsgPowerGetPowerUseDiamondReq request;
    request.id = id;
    NetMgr::Instance().SendMsg(MSG_POWER_GET_POWER_USE_DIAMOND_REQ, request);
}

void PowerMgr::OnPowerBuyRes(Ref<MSG::MsgPowerBuyRes> reply) {
    OnBuyPowerResAction(reply);
}

void PowerMgr::OnPowerInfoSync(Ref<MSG::MsgPowerInfoSync> sync) {
    curPowerValue = sync->powerVal;
    todayBuyCnt = sync->todayBuyCnt;
    addLeftTime = sync->addLeftTime;
    // Raised after the fields are stored, because listeners such as PowerInfoUI::Refresh read them
    // back through the getters.
    OnPowerInfoSyncAction();
}

void PowerMgr::OnPowerTimeFreshSync(Ref<MSG::MsgPowerTimeFreshSync> sync) {
    // Entries are merged by id, so a window that the message leaves out keeps its earlier flag.
    for (const Ref<MSG::MsgPowerTimeFreshInfo>& window : sync->timeFreshInfo) {
        timeFreshDict.Set(window->id, window->isGet);
    }
    OnPowerTimeFreshAction();
}

void PowerMgr::OnGetPowerRes(Ref<MSG::MsgPowerGetPowerRes> reply) {
    OnGetPowerAction(reply->id);
}

void PowerMgr::OnGetPowerByDiamondRes(Ref<MSG::MsgPowerGetPowerRes> reply) {
    OnGetPowerByDiamondAction(reply->id);
}

// The limit here is PowerTopLimit, not the regeneration maximum, so bought power may go above the
// latter. With a limit of 200, 199 passes and 200 shows the hint. A missing level row refuses
// without a hint.
bool PowerTool::CheckPlayerPowerLimit() {
    if (Edition::IsVest()) {
        return true;
    }
    const Ref<CharacterConfig> character = PlayerMgr::Instance().GetCharacterConfig();
    if (!character) {
        return false;
    }
    const bool isBelow = PowerMgr::Instance().GetCurPowerValue() < character->PowerTopLimit;
    if (!isBelow) {
        HintsUI::Instance().ShowByFormatMsgId("PowerReachTopLimit", character->PowerTopLimit);
    }
    return isBelow;
}

}  // namespace wm
