/*
 * Keeps the expedition state last sent by the server: the run's info, the pets' data and a record
 * for each box. The getters read only this state and return 0 or false while it is missing. Each
 * of the three syncs stores its data and then raises its event, while the other replies are passed
 * on as events and change nothing here. Requests return no result; callers wait for the event.
 */
#include "pvp/expedition/expedition_mgr.h"

#include "activities/vip/vip_config.h"
#include "activities/vip/vip_mgr.h"
#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "net/raise_decoded.h"
#include "protocol/world/expedition.pb.h"

namespace wm {
namespace {

// Sent as getType in GetBoxReq to tell a free claim from a purchase.
constexpr std::uint32_t kFreeGet = 1;
constexpr std::uint32_t kBuyGet = 2;

}  // namespace

WM_GAME_MODULE(ExpeditionMgr);

void ExpeditionMgr::Init() {
    PetMgr::Instance().RegCheckPetCanDelete(this);
    LoginMgr::Instance().OnDisConnecAction.Add(this, &ExpeditionMgr::onDisconnectAction);
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_EXPEDITION_INFO_SYNC, this, &ExpeditionMgr::onInfoSync);
    net.RegMsgAction(MSG_EXPEDITION_PETDATA_SYNC, this, &ExpeditionMgr::onPetDataSync);
    net.RegMsgAction(MSG_EXPEDITION_BOXRWD_SYNC, this, &ExpeditionMgr::onBoxRwdSync);
    // A handler made by RaiseDecoded just raises the given event with the decoded reply, so no
    // member function is needed.
    net.RegMsgAction(MSG_EXPEDITION_ENTER_TEAM_RES, this, RaiseDecoded(OnExpeditionEnterTeamResAction));
    net.RegMsgAction(MSG_EXPEDITION_QUIT_TEAM_RES, this, RaiseDecoded(OnExpeditionQuitTeamResAction));
    net.RegMsgAction(MSG_EXPEDITION_RESET_RES, this, RaiseDecoded(OnExpeditionResetAction));
    // ExpeditionFightMgr registers for this message too, with an empty handler; listeners get the
    // reply through the event raised here.
    net.RegMsgAction(MSG_EXPEDITION_BATTLE_RES, this, RaiseDecoded(OnExpeditionBattleAction));
    net.RegMsgAction(MSG_EXPEDITION_CONTINUE_BATTLE_RES, this,
                     RaiseDecoded(OnExpeditionContinueBattleAction));
    net.RegMsgAction(MSG_EXPEDITION_SWEEP_RES, this, &ExpeditionMgr::onSweepRes);
    net.RegMsgAction(MSG_EXPEDITION_BOXRWD_GET_RES, this, RaiseDecoded(OnExpeditionBoxRwdGetRes));
    net.RegMsgAction(MSG_EXPEDITION_NPCPETINFO_RES, this, RaiseDecoded(OnExpeditionNpcPetInfoRes));
}

void ExpeditionMgr::Release() {
    PetMgr::Instance().UnRegCheckPetCanDelete(this);
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
    NetMgr::Instance().UnRegMsgActions(this);
}

std::uint32_t ExpeditionMgr::GetPassLevel() const {
    // Zero also stands for no info yet, and ExpeditionFightMgr::IsWinNpc takes it to mean that
    // nothing is won.
    return expeditionInfo ? expeditionInfo->curLevel : 0;
}

std::uint32_t ExpeditionMgr::GetExpeditionTimePeriod() const {
    return expeditionInfo ? expeditionInfo->timePeriod : 0;
}

std::uint32_t ExpeditionMgr::GetMaxLayer(eExpeditionDiffcultyType difficulty) const {
    // Difficulties count from 1 and the list from 0, so difficulty 2 reads entry 1. A difficulty
    // of 0 becomes -1, which is why the index is signed and tested before use.
    const auto entry = static_cast<int>(difficulty) - 1;
    if (!expeditionInfo || entry < 0 || !expeditionInfo->passMaxLayer.HasIndex(entry)) {
        return 0;
    }
    return expeditionInfo->passMaxLayer[entry];
}

bool ExpeditionMgr::HasPetWithHp() const {
    // False before the first pet sync, and also when the synced list is empty.
    return expeditionPetData && expeditionPetData->petData.Any(
                                    [](const Ref<MSG::MsgExpeditionPetData>& pet) { return pet->curHp > 0; });
}

std::uint32_t ExpeditionMgr::GetBuyBoxCnt(std::uint32_t boxCfgId) const {
    // A box that no sync has named has no record and counts as never bought.
    const Ref<MSG::MsgExpetionBoxRwdInfo> box = boxInfoDict.Get(boxCfgId);
    return box ? box->buyBoxRwdCnt : 0;
}

bool ExpeditionMgr::IsBoxFreeGet(std::uint32_t boxCfgId) const {
    const Ref<MSG::MsgExpetionBoxRwdInfo> box = boxInfoDict.Get(boxCfgId);
    return box && box->isGetFreeBoxRwd;
}

std::uint32_t ExpeditionMgr::GetBuyBoxMaxCnt() const {
    // The limit belongs to the player's current VIP row, so it can change without any expedition
    // message.
    const Ref<VipConfig> vip = VipMgr::Instance().GetCurVipCfg();
    return vip ? vip->ExpeditionBuyBoxCnt : 0;
}

// Leaves boxInfoDict as it is; the counts change when a box sync brings new records.
void ExpeditionMgr::GetBoxReq(std::uint32_t boxCfgId, bool isFreeGet) {
    MSG::MsgExpetionBoxGetReq request;
    request.cfgId = boxCfgId;
    request.getType = isFreeGet ? kFreeGet : kBuyGet;
    NetMgr::Instance().SendMsg(MSG_EXPEDITION_BOXRWD_GET_REQ, request);
}

void ExpeditionMgr::NpcPetInfoReq() {
    NetMgr::Instance().SendMsg(MSG_EXPEDITION_NPCPETINFO_REQ, MSG::MsgExpeditionNpcPetInfoReq());
}

void ExpeditionMgr::onInfoSync(Ref<MSG::MsgExpeditionInfoSync> sync) {
    expeditionInfo = sync;
    OnExpeditionInfoSync(sync);
    const auto passed = static_cast<eExpeditionDiffcultyType>(sync->passDiffculty);
    // Stores the new difficulty and compares it with the old one, so the unlock event is raised
    // only on a change: going from 1 to 2 raises it, and a second sync with 2 does not. Listeners
    // of OnExpeditionInfoSync run before this line, while passDiffcultyType still has its previous
    // value.
    if (std::exchange(passDiffcultyType, passed) != passed) {
        OnUnlockDiffcultyTypeAction(passed);
    }
}

void ExpeditionMgr::onPetDataSync(Ref<MSG::MsgExpeditionPetDataSync> sync) {
    expeditionPetData = sync;
    OnExpeditionPetDataSync(sync);
}

// A sync may name only the boxes that changed; those it leaves out keep their records.
void ExpeditionMgr::onBoxRwdSync(Ref<MSG::MsgExpeditionBoxRwdInfoSync> sync) {
    // Records are keyed by config id, so if one sync names a box twice the later entry stays.
    for (const Ref<MSG::MsgExpetionBoxRwdInfo>& box : sync->getBoxRwdInfo) {
        boxInfoDict.Set(box->cfgId, box);
    }
    OnExpeditionBoxRwdInfoSync(sync);
}

void ExpeditionMgr::onSweepRes(Ref<MSG::MsgExpeditionSweepRes>) {
    // The reply's content is not passed on; listeners learn only that a sweep reply came.
    OnSweepAction();
}

// The boxes stay: the next box sync merges into them.
void ExpeditionMgr::onDisconnectAction() {
    // After this reset, the first info sync of the next session raises the unlock event again
    // unless its difficulty is eEDT_None.
    passDiffcultyType = eExpeditionDiffcultyType::eEDT_None;
    expeditionInfo = nullptr;
    expeditionPetData = nullptr;
}

}  // namespace wm
