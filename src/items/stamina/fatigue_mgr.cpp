/*
 * Keeps a local copy of the player's fatigue, today's purchases and the claim windows taken, as
 * the server reports them. Sending a request changes none of it, and the replies to buying and
 * claiming are only passed on to listeners, so new values arrive through the two sync messages.
 * Those handlers store first and raise their event last, because listeners read the values back
 * through the getters.
 */
#include "items/stamina/fatigue_mgr.h"

#include "items/stamina/stamina_config.h"
#include "net/net_mgr.h"
#include "pets/tables/character_config.h"
#include "protocol/system/stamina.pb.h"
#include "world/players/player_mgr.h"

namespace wm {

WM_GAME_MODULE(FatigueMgr);

void FatigueMgr::Init() {
    TimeMgr::Instance().RegisterTimeModule(this);
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_FATIGUE_INFO_SYNC, this, &FatigueMgr::OnFatigueInfoSync);
    net.RegMsgAction(MSG_FATIGUE_TIME_FRESH_SYNC, this, &FatigueMgr::OnFatigueTimeFreshSync);
    net.RegMsgAction(MSG_FATIGUE_BUY_RES, this, &FatigueMgr::OnFatigueBuyRes);
    net.RegMsgAction(MSG_FATIGUE_GET_FATIGUE_RES, this, &FatigueMgr::OnGetFatigueRes);
}

void FatigueMgr::Release() {
    TimeMgr::Instance().UnRegisterTimeModule(this);
    NetMgr::Instance().UnRegMsgActions(this);
}

void FatigueMgr::OnTimeEvent(eTimeEventType eTET) {
    // Counts down between syncs: 300 seconds become 290 after ten ticks. At 0 it stops instead of
    // wrapping round, and fatigueValue does not rise until the next sync.
    if (eTET == eTimeEventType::eTET_Second && addLeftTime > 0) {
        --addLeftTime;
    }
}

std::uint32_t FatigueMgr::GetMaxFatigueValue() const {
    // The level is 0 until the server has sent it, which is no fault of the table.
    const auto level = static_cast<std::uint32_t>(PlayerMgr::Instance().GetLevel());
    const Ref<CharacterConfig> character = CharacterConfigMgr::Instance().GetConfig(level, level != 0);
    // A maximum of 0 therefore means that there is no row for the level, as before the server has
    // sent one.
    return character ? character->MaxFatigue : 0;
}

bool FatigueMgr::IsTimeFreshFatigueGet(std::uint32_t id) const {
    // An id that the table lacks counts as not taken, even if the server has reported it.
    return FatigueConfigMgr::Instance().GetConfig(id) && timeFreshDict.Get(id);
}

bool FatigueMgr::IsInGetFatigueTime(std::uint32_t id) const {
    const Ref<FatigueConfig> window = FatigueConfigMgr::Instance().GetConfig(id);
    return window && window->IsOpenAt(ClaimHour());
}

std::uint32_t FatigueMgr::GetNearstTimeFatigueId() const {
    return NearestClaimWindowId(FatigueConfigMgr::Instance());
}

void FatigueMgr::BuyFatigueReq() const {
    NetMgr::Instance().SendMsg(MSG_FATIGUE_BUY_REQ, MSG::MsgFatigueBuyReq());
}

void FatigueMgr::GetFatigueReq(std::uint32_t id, bool isUseDiamond) const {
    MSG::MsgFatigueGetFatigueReq request;
    request.id = id;
    request.isUseDiamond = isUseDiamond;
    NetMgr::Instance().SendMsg(MSG_FATIGUE_GET_FATIGUE_REQ, request);
}

void FatigueMgr::OnFatigueInfoSync(Ref<MSG::MsgFatigueInfoSync> sync) {
    fatigueValue = sync->fatigueVal;
    todayBuyCnt = sync->todayBuyCnt;
    addLeftTime = sync->addLeftTime;
    OnFatigueInfoAction();
}

void FatigueMgr::OnFatigueTimeFreshSync(Ref<MSG::MsgFatigueTimeFreshSync> sync) {
    for (const Ref<MSG::MsgFatigueTimeFreshInfo>& window : sync->timeFreshInfo) {
        // Only the windows in the message are updated, and the others keep their last state.
        timeFreshDict.Set(window->id, window->isGet);
    }
    OnFatigueTimeFreshAction();
}

void FatigueMgr::OnFatigueBuyRes(Ref<MSG::MsgFatigueBuyRes> reply) {
    OnBuyFatigueResAction(reply);
}

void FatigueMgr::OnGetFatigueRes(Ref<MSG::MsgFatigueGetFatigueRes> reply) {
    // Listeners learn only which window was claimed. The new fatigue value is not taken from this
    // reply.
    OnGetFatigueAction(reply->id);
}

}  // namespace wm
