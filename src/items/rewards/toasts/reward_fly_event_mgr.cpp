/*
 * Listens to the reward events of the stamina, quest, month card, daily, achievement and
 * open-server managers and passes what was gained on to be shown. Init adds the handlers and
 * Release takes them off. A handler works out its rewards from the event's id, the reply or a
 * constant, and hands them to RewardFlyUI, or in one case to RewardUI. Where a handler looks up a
 * config row itself, an id without one shows nothing.
 */
#include "items/rewards/toasts/reward_fly_event_mgr.h"

#include "activities/charge/month_card_mgr.h"
#include "activities/daily/achievement_config.h"
#include "activities/daily/achievement_mgr.h"
#include "activities/daily/daily_mgr.h"
#include "activities/events/open_serv/open_serv_config.h"
#include "activities/events/open_serv/open_serv_mgr.h"
#include "config/const_value_config.h"
#include "items/rewards/reward_tool.h"
#include "items/rewards/toasts/reward_fly_ui.h"
#include "items/rewards/windows/reward_ui.h"
#include "items/stamina/fatigue_mgr.h"
#include "items/stamina/power_mgr.h"
#include "items/stamina/stamina_config.h"
#include "protocol/system/stamina.pb.h"
#include "protocol/world/quest.pb.h"
#include "quests/store/quest_config.h"
#include "quests/store/quest_mgr.h"

namespace wm {
namespace {

// Wraps a single amount as a reward list, for events that bring no list of their own. With
// immediatelyOpen false the toast waits for the main scene; with true it may fly anywhere.
void FlyAmount(eRewardItemType type, std::uint32_t amount, bool immediatelyOpen) {
    RewardFlyUI::Instance().ShowRewardItemList(RewardTool::Amounts({{type, amount}}), immediatelyOpen);
}

}  // namespace

// Every event added here has its RemoveAll in Release, so a new event needs a line in both.
void RewardFlyEventMgr::Init() {
    PowerMgr::Instance().OnBuyPowerResAction.Add(this, &RewardFlyEventMgr::OnBuyPowerResAction);
    FatigueMgr::Instance().OnGetFatigueAction.Add(this, &RewardFlyEventMgr::OnGetFatigueAction);
    QuestMgr::Instance().OnQuestRewardResAction.Add(this, &RewardFlyEventMgr::OnQuestRewardResAction);
    MonthCardMgr::Instance().OnGetForeverDiamondAction.Add(this,
                                                           &RewardFlyEventMgr::OnGetForeverDiamondAction);

    DailyMgr::Instance().OnRewardResAction.Add(this, &RewardFlyEventMgr::OnDailyRewardResAction);
    AchievementMgr::Instance().OnGetRewardResAction.Add(this, &RewardFlyEventMgr::OnAchieveRewardResAction);

    OpenServMgr::Instance().OnGetAtyRewardAction.Add(this, &RewardFlyEventMgr::OnGetOpenServAtyRewardAction);
    OpenServMgr::Instance().OnGetPointRewardAction.Add(this,
                                                       &RewardFlyEventMgr::OnGetOpenServPointRewardAction);
}

void RewardFlyEventMgr::Release() {
    // Removal goes by owner, so the handler need not be named again.
    PowerMgr::Instance().OnBuyPowerResAction.RemoveAll(this);
    FatigueMgr::Instance().OnGetFatigueAction.RemoveAll(this);
    QuestMgr::Instance().OnQuestRewardResAction.RemoveAll(this);
    MonthCardMgr::Instance().OnGetForeverDiamondAction.RemoveAll(this);
    OpenServMgr::Instance().OnGetAtyRewardAction.RemoveAll(this);
    OpenServMgr::Instance().OnGetPointRewardAction.RemoveAll(this);
    DailyMgr::Instance().OnRewardResAction.RemoveAll(this);
    AchievementMgr::Instance().OnGetRewardResAction.RemoveAll(this);
}

void RewardFlyEventMgr::OnDailyRewardResAction(std::uint32_t taskId) {
    // An empty list needs no check here, since ShowRewardItemList returns at once for it.
    RewardFlyUI::Instance().ShowRewardItemList(DailyMgr::GetDailyRwdList(taskId), false);
}

void RewardFlyEventMgr::OnAchieveRewardResAction(std::uint32_t stepId) {
    if (const Ref<AchievementConfig> step = AchievementConfigMgr::Instance().GetConfig(stepId)) {
        RewardFlyUI::Instance().ShowRewardItemList(step->GetAchieveRwdList(), false);
    }
}

void RewardFlyEventMgr::OnGetForeverDiamondAction() {
    // The event carries no amount, so it is read from the constants.
    FlyAmount(eRewardItemType::eRTT_Diamond, ConstValueTool::GetUInValue("ForeverCard_GetDiamond"), false);
}

void RewardFlyEventMgr::OnBuyPowerResAction(Ref<MSG::MsgPowerBuyRes> reply) {
    // The amount comes from the reply itself, not from a config table, and does not wait for the
    // main scene.
    FlyAmount(eRewardItemType::eRTT_Power, reply->getPower, true);
}

void RewardFlyEventMgr::OnGetFatigueAction(std::uint32_t fatigueCfgId) {
    // The event brings the id of a config row, not an amount; the row tells how much was gained.
    if (const Ref<FatigueConfig> row = FatigueConfigMgr::Instance().GetConfig(fatigueCfgId)) {
        FlyAmount(eRewardItemType::eRTT_Fatigue, row->FatigueNumber, true);
    }
}

void RewardFlyEventMgr::OnQuestRewardResAction(Ref<MSG::MsgQuestGetRewardRes> reply) {
    const Ref<QuestConfig> row = QuestConfigMgr::Instance().GetConfig(reply->questId);
    // Both are checked because a quest can have a row and still no reward, and the reward is
    // dereferenced next.
    if (row && row->QuestReward) {
        RewardFlyUI::Instance().ShowRewardItemList(row->QuestReward->GetRewardItemList(), false);
    }
}

void RewardFlyEventMgr::OnGetOpenServAtyRewardAction(std::uint32_t id) {
    const Ref<OpenServAtyRewardConfig> row = OpenServAtyRewardConfigMgr::Instance().GetConfig(id, false);
    if (!row) {
        return;
    }
    // Rewards of this type open the reward window instead of flying by as toasts.
    if (row->AtyType == eOpenServAtyType::eOSAT_BuyItemByRMB) {
        RewardUI::Instance().ShowRewardUI(row->GetRewardItemList(), false);
    } else {
        RewardFlyUI::Instance().ShowRewardItemList(row->GetRewardItemList(), false);
    }
}

void RewardFlyEventMgr::OnGetOpenServPointRewardAction(std::uint32_t chestId) {
    const Ref<OpenServPointRewardConfig> row =
        OpenServPointRewardConfigMgr::Instance().GetConfig(chestId, false);
    if (row) {
        // The rewards are a member held within the row, so the check of the row is enough, unlike
        // the quest's separate reward.
        RewardFlyUI::Instance().ShowRewardItemList(row->rwdCfgMgr.GetRewardItemList(), false);
    }
}

}  // namespace wm
