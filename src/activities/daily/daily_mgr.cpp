/*
 * Keeps the server's last word on daily tasks and activeness, answers from it what can be claimed,
 * and sends the claims. Init hooks four server messages, the disconnect and the role change;
 * Release drops them by owner. Each sync handler stores its data before it fires its event, so
 * listeners that read back through the getters see the new state. A claim changes nothing here:
 * the reply only passes its id on, and a reward counts as claimed once a sync says so.
 */
#include "activities/daily/daily_mgr.h"

#include "activities/daily/daily_config.h"
#include "items/reward_item.h"
#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "protocol/activity/daily_task.pb.h"
#include "world/players/player_mgr.h"

namespace wm {

WM_GAME_MODULE(DailyMgr);

namespace {

using enum eRewardItemType;

// Zero amounts are dropped so that an unused config column makes no reward entry. These kinds are
// told apart by type alone, hence the item id of 0.
void AddAmount(List<Ref<RewardItem>>& rewards, eRewardItemType type, std::uint32_t number) {
    if (number != 0) {
        rewards.push_back(MakeRef<RewardItem>(type, 0, number));
    }
}

// Reaching the threshold exactly is enough: with NeedActiveness 60, a total of 60 passes and 59
// does not. The row is tested first because an unknown chest id gives none.
bool IsClaimable(const Ref<DailyQuestRwdConfig>& row, bool claimed, std::uint32_t total) {
    return row && !claimed && total >= row->NeedActiveness;
}

}  // namespace

void DailyMgr::Init() {
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_DAILY_INFO_SYNC, this, &DailyMgr::OnDailyInfoSync);
    net.RegMsgAction(MSG_DAILY_GET_REWARD_RES, this, &DailyMgr::OnGetRewardRes);
    net.RegMsgAction(MSG_DAILY_GETRWDBOX_RES, this, &DailyMgr::OnGetRwdBoxRes);
    net.RegMsgAction(MSG_DAILY_RWDINFO_SYNC, this, &DailyMgr::OnRwdInfoSync);
    LoginMgr::Instance().OnDisConnecAction.Add(this, &DailyMgr::OnDisConnecAction);
    PlayerMgr::Instance().OnPlayerInfoChangeAction.Add(this, &DailyMgr::OnPlayerInfoChange);
}

void DailyMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
    PlayerMgr::Instance().OnPlayerInfoChangeAction.RemoveAll(this);
}

// The entries come out in the order of the pushes below, at most seven of them. An unknown id
// gives an empty list.
List<Ref<RewardItem>> DailyMgr::GetDailyRwdList(std::uint32_t id) {
    List<Ref<RewardItem>> rewards;
    const Ref<DailyConfig> row = DailyConfigMgr::Instance().GetConfig(id);
    if (!row) {
        return rewards;
    }
    AddAmount(rewards, eRTT_Power, row->GetPower);
    AddAmount(rewards, eRTT_Exp, row->GetExp);
    AddAmount(rewards, eRTT_Gold, row->GoldReward);
    AddAmount(rewards, eRTT_Diamond, row->DiamondReward);
    AddAmount(rewards, eRTT_LotteryEggPoint, row->LotteryEggPoint);
    // Items go by their id rather than their amount, and need that id in the entry, so AddAmount
    // does not serve here.
    if (row->ItemID != 0) {
        rewards.push_back(MakeRef<RewardItem>(eRTT_Item, row->ItemID, row->ItemNumber));
    }
    AddAmount(rewards, eRTT_Activeness, row->Activeness);
    return rewards;
}

void DailyMgr::GetRewardReq(std::uint32_t id) {
    MSG::DailyRewardReq request;
    request.cfgId = id;
    NetMgr::Instance().SendMsg(MSG_DAILY_GET_REWARD_REQ, request);
}

void DailyMgr::GetDailyRewardReq(std::uint32_t chestId) {
    MSG::MsgDailyGetRwdBoxReq request;
    request.cfgId = chestId;
    NetMgr::Instance().SendMsg(MSG_DAILY_GETRWDBOX_REQ, request);
}

// Reads 0 until the first sync, so callers can compare totals without testing for the record.
std::uint32_t DailyMgr::GetDayActiveness() const {
    return dailyRewardInfo ? dailyRewardInfo->todayActiveness : 0;
}

std::uint32_t DailyMgr::GetWeekActiveness() const {
    return dailyRewardInfo ? dailyRewardInfo->weekActiveness : 0;
}

// False also while no totals have arrived; the total is then 0, so a chest with a threshold above
// 0 still cannot be claimed.
bool DailyMgr::IsGetDailyReward(std::uint32_t chestId) const {
    return dailyRewardInfo && dailyRewardInfo->getTodayRwdBoxId.Contains(chestId);
}

bool DailyMgr::IsGetWeeklyReward(std::uint32_t chestId) const {
    return dailyRewardInfo && dailyRewardInfo->getWeekRwdBoxId.Contains(chestId);
}

bool DailyMgr::IsCanGetDailyBox(std::uint32_t chestId) const {
    return IsClaimable(DailyQuestRwdConfigMgr::Instance().GetConfig(chestId), IsGetDailyReward(chestId),
                       GetDayActiveness());
}

// Day and week chests share one config table, and the id is not checked against its type. The
// caller must pass a week chest, or its threshold is held against the wrong total.
bool DailyMgr::IsCanGetWeeklyBox(std::uint32_t chestId) const {
    return IsClaimable(DailyQuestRwdConfigMgr::Instance().GetConfig(chestId), IsGetWeeklyReward(chestId),
                       GetWeekActiveness());
}

// With Param1 at 3, a record at 3 and not yet rewarded passes, and one at 2 fails. A task without
// a record is not claimable.
bool DailyMgr::IsTaskClaimable(const DailyConfig& row) const {
    const Ref<MSG::DailyMsgInfo> info = GetDailyMsgInfo(row.Id);
    return info && info->curParam1 >= row.Param1 && info->isGetReward == 0;
}

// Records are merged by task id: a task that the sync leaves out keeps its earlier record. The
// event fires once, after the whole batch is in.
void DailyMgr::OnDailyInfoSync(Ref<MSG::DailyTaskSync> sync) {
    for (const Ref<MSG::DailyMsgInfo>& info : sync->dailyInfo) {
        dailyInfoDict.Set(info->usId, info);
    }
    OnDailyUpdateAction();
}

void DailyMgr::OnGetRewardRes(Ref<MSG::DailyRewardRes> reply) {
    OnRewardResAction(reply->cfgId);
}

void DailyMgr::OnRwdInfoSync(Ref<MSG::MsgDailyRwdInfoSync> sync) {
    dailyRewardInfo = sync;
    // The stamp may be 0 when the totals arrive before the role is known; OnPlayerInfoChange then
    // fills it in.
    rewardInfoRole = PlayerMgr::Instance().GetDBID();
    OnRewardInfoSyncAction();
}

void DailyMgr::OnGetRwdBoxRes(Ref<MSG::MsgDailyGetRwdBoxRes> reply) {
    OnDailyRewardResAction(reply->cfgId);
}

// The activeness record stays: a reconnect of the same role keeps its totals until the server sends new ones.
void DailyMgr::OnDisConnecAction() {
    // Since syncs only merge, records not cleared here would live on into the next session. No
    // event fires, so open views redraw at the next sync.
    dailyInfoDict.clear();
}

// Another role must not open chests on this one's totals, which would be a wrong answer for it.
void DailyMgr::OnPlayerInfoChange() {
    const std::uint64_t role = PlayerMgr::Instance().GetDBID();
    if (role == 0 || role == rewardInfoRole) {
        return;
    }
    // A stamp of 0 means the totals came before the role was known, so they are kept for the role
    // now reported. From stamp 0, role 7 keeps them and sets the stamp to 7; a later change to
    // role 9 drops them.
    if (rewardInfoRole != 0) {
        dailyRewardInfo = nullptr;
    }
    rewardInfoRole = role;
}

}  // namespace wm
