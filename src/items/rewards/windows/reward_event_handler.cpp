/*
 * Subscribes to the reward events of many feature managers and turns their payloads into reward
 * lists for RewardUI. Some handlers read the rewards from the reply itself, others take an id from
 * the event and look them up in a config table, and two get no argument and find theirs without
 * one. NPC fights are passed on to NpcFightFacade instead. Where a checked payload or table row is
 * missing, the handler ends without opening anything. Init hooks the handlers up under this
 * object's address and Release takes them off again, so the object must outlive the span between
 * the two.
 */
#include "items/rewards/windows/reward_event_handler.h"

#include "activities/activity_type.h"
#include "activities/charge/charge_mgr.h"
#include "activities/charge/first_charge_reward_config.h"
#include "activities/events/partner/tolvek_reward_mgr.h"
#include "activities/events/pay/daily_gift_reward_mgr.h"
#include "activities/info/activity_info_mgr.h"
#include "activities/info/activity_tool.h"
#include "activities/vip/vip_mgr.h"
#include "activities/welfare/daily_sign_config.h"
#include "activities/welfare/daily_sign_mgr.h"
#include "activities/welfare/gift_bag_mgr.h"
#include "activities/welfare/invite_reward_config.h"
#include "activities/welfare/invite_reward_mgr.h"
#include "battle/fight_tool.h"
#include "engine/base/log.h"
#include "items/gold_zone/gold_zone_mgr.h"
#include "items/rewards/choose/choose_reward_config.h"
#include "items/rewards/choose/choose_reward_mgr.h"
#include "items/rewards/reward_tool.h"
#include "items/rewards/windows/reward_ui.h"
#include "pets/skills/learn_new_skill_mgr.h"
#include "protocol/activity/charge.pb.h"
#include "protocol/activity/daily_sign.pb.h"
#include "protocol/activity/gift_bag.pb.h"
#include "protocol/battle/fight_reward.pb.h"
#include "protocol/pets/rune_bag.pb.h"
#include "protocol/world/evolved_trail.pb.h"
#include "protocol/world/gold_zone.pb.h"
#include "protocol/world/gym.pb.h"
#include "protocol/world/map.pb.h"
#include "protocol/world/rune_tower.pb.h"
#include "pvp/gyms/gym_mgr.h"
#include "runes/rune_mgr.h"
#include "runes/tower/rune_tower_mgr.h"
#include "world/map/map_mgr.h"
#include "world/map/world_map_config.h"
#include "world/npc/fight/npc_fight_facade.h"
#include "world/npc/npc_mgr.h"

namespace wm {
namespace {

constexpr bool kAtOnce = true;
// Only a request to wait: RewardUI::Present still opens at once when Edition::IsVest() holds.
constexpr bool kQueued = false;

// Shared by the sweeps whose reply carries a runeDataList. A null result shows nothing, so callers
// can pass the field on unchecked.
void ShowSweepWithRunes(const Ref<MSG::MsgFightFinishReward>& won) {
    if (won) {
        RewardUI::Instance().ShowRewardUI(FightTool::HandleFightFinishRwd(won), won->runeDataList, kAtOnce);
    }
}

}  // namespace

// Each subscription is made under `this`, the key by which Release finds it. A new one here needs
// its RemoveAll there.
void RewardEventHandler::Init() {
    MapMgr::Instance().OnGetRwdAction.Add(this, &RewardEventHandler::OnGetMapRwdAction);
    ChooseRewardMgr::Instance().OnGetChooseRewardAction.Add(this,
                                                            &RewardEventHandler::OnGetChooseRewardAction);
    GoldZoneMgr::Instance().OnAutoFightResAction.Add(this,
                                                     &RewardEventHandler::onGoldZonenAutoFightResAction);
    // The lambda uses nothing of this object, but is still added under `this` so that
    // RemoveAll(this) reaches it.
    NpcMgr::Instance().OnNpcAutoFightResAction.Add(
        this, [](Ref<MSG::MSgNpcAutoFightRes> reply) { NpcFightFacade::OnNpcAutoFightResAction(reply); });
    ChargeMgr::Instance().OnChargeGiftBagAction.Add(this, &RewardEventHandler::OnChargeGiftBagAction);
    GiftBagMgr::Instance().OnDiamondBuyGiftBagAction.Add(this,
                                                         &RewardEventHandler::OnDiamondBuyGiftBagAction);
    RuneMgr::Instance().OnRuneConvertResAction.Add(this, &RewardEventHandler::OnRuneConvertResAction);
    RuneTowerMgr::Instance().OnAutoFightResAction.Add(this,
                                                      &RewardEventHandler::OnRuneTowerAutoFightResAction);
    DailyGiftRewardMgr::Instance().OnChargeDailyGiftInfoResAction.Add(
        this, &RewardEventHandler::OnChargeDailyGiftInfoResAction);
    GymMgr::Instance().OnAutoFightResAction.Add(this, &RewardEventHandler::onGymAutoFightResAction);

    // The handlers of these need the tables and tools of their features.
    ChargeMgr::Instance().OnFirstChargeRewardAction.Add(this, &RewardEventHandler::OnFirstChargeRewardAction);
    InviteRewardMgr::Instance().OnWriteInviterResAction.Add(this,
                                                            &RewardEventHandler::OnWriteInviterResAction);
    TolvekRewardMgr::Instance().OnChargeTolvekRewordAction.Add(
        this, &RewardEventHandler::OnChargeTolvekRewordAction);
    DailySignMgr::Instance().OnSignResAction.Add(this, &RewardEventHandler::OnSignResAction);
}

// Mirrors Init action by action, though in another order. ChargeMgr appears twice because its gift
// bag and first charge events are separate actions, each with its own list of handlers.
void RewardEventHandler::Release() {
    MapMgr::Instance().OnGetRwdAction.RemoveAll(this);
    ChooseRewardMgr::Instance().OnGetChooseRewardAction.RemoveAll(this);
    GoldZoneMgr::Instance().OnAutoFightResAction.RemoveAll(this);
    NpcMgr::Instance().OnNpcAutoFightResAction.RemoveAll(this);
    ChargeMgr::Instance().OnChargeGiftBagAction.RemoveAll(this);
    GiftBagMgr::Instance().OnDiamondBuyGiftBagAction.RemoveAll(this);
    InviteRewardMgr::Instance().OnWriteInviterResAction.RemoveAll(this);
    DailySignMgr::Instance().OnSignResAction.RemoveAll(this);
    ChargeMgr::Instance().OnFirstChargeRewardAction.RemoveAll(this);
    RuneMgr::Instance().OnRuneConvertResAction.RemoveAll(this);
    RuneTowerMgr::Instance().OnAutoFightResAction.RemoveAll(this);
    GymMgr::Instance().OnAutoFightResAction.RemoveAll(this);
    DailyGiftRewardMgr::Instance().OnChargeDailyGiftInfoResAction.RemoveAll(this);
    TolvekRewardMgr::Instance().OnChargeTolvekRewordAction.RemoveAll(this);
}

// The event brings only an id; the rewards come from the config row. The pet item, if there is
// one, leads the list, followed by the paired ids and counts.
void RewardEventHandler::OnFirstChargeRewardAction(std::uint32_t rewardId) {
    const Ref<FirstChargeRewardConfig> row = FirstChargeRewardConfigMgr::Instance().GetConfig(rewardId);
    if (!row) {
        return;
    }
    RewardList rewards;
    // A PetItem of 0 means that the row gives no pet item.
    if (row->PetItem != 0) {
        rewards.push_back(MakeRef<RewardItem>(eRewardItemType::eRTT_PetItem, row->PetItem, 1));
    }
    // Unfiltered: an entry of count 0 keeps its place, and its icon draws nothing.
    rewards.Append(RewardItem::PairItemRewards(row->ItemId, row->ItemNumber));
    RewardUI::Instance().ShowRewardUI(rewards, kQueued);
}

// Goes to the gift bag overload, which shows runes before items and answers an empty bag with a
// message box.
void RewardEventHandler::OnChargeGiftBagAction(Ref<MSG::MsgChargeGiftBagInfoSync> sync) {
    if (!sync->giftBagInfo) {
        return;
    }
    RewardUI::Instance().ShowRewardUI(*sync->giftBagInfo, kQueued);
}

// The same path as a charged bag; only the message that carries the bag differs.
void RewardEventHandler::OnDiamondBuyGiftBagAction(Ref<MSG::MsgGiftBagDiamondBuyRes> reply) {
    if (!reply->giftBagInfo) {
        return;
    }
    RewardUI::Instance().ShowRewardUI(*reply->giftBagInfo, kQueued);
}

// The reply names just the map. What is shown is the reward list of that map's config entry, and
// an unknown map shows nothing.
void RewardEventHandler::OnGetMapRwdAction(Ref<MSG::MsgMapGetRwdRes> reply) {
    if (const auto entry = WorldMapConfigMgr::Instance().GetConfig(reply->mapId)) {
        RewardUI::Instance().ShowRewardUI(entry->GetRewardItemList(), kQueued);
    }
}

// The event has no data, so the offer is looked up by activity type. The cast is needed because an
// enum class does not convert to an integer by itself.
void RewardEventHandler::OnChargeTolvekRewordAction() {
    if (const auto offer = ActivityInfoMgr::Instance().GetMsgFirstAtyRwdItem(
            static_cast<std::uint32_t>(eActivityType::eATT_Tolvek), 0)) {
        RewardUI::Instance().ShowRewardUI(ActivityTool::GetAtyRwdThingList(offer), kAtOnce);
    }
}

// Shows the whole list of the invite config, as the event does not say what was given. An empty
// list opens nothing.
void RewardEventHandler::OnWriteInviterResAction() {
    RewardUI::Instance().ShowRewardUI(EnterInviteRewardConfigMgr::Instance().GetRewardItemList(), kAtOnce);
}

// The row is found by the cfgId of the reply, and the doubling is worked out here from the current
// VIP level, not read from the reply.
void RewardEventHandler::OnSignResAction(Ref<MSG::MsgDailySignSignRes> reply) {
    const Ref<DailySignConfig> row = DailySignConfigMgr::Instance().GetConfig(reply->cfgId);
    if (!row) {
        return;
    }
    RewardList rewards = row->rwdCfgMgr.GetRewardItemList();
    // A VipDouble of 0 means no doubling at any level. With VipDouble 3, a reward of 50 shows as
    // 100 at VIP 3 and above, and stays 50 at VIP 2.
    if (row->VipDouble != 0 && VipMgr::Instance().GetCurVipType() >= row->VipDouble) {
        for (Ref<RewardItem>& reward : rewards) {
            // The list holds references, so the reward is copied before its number changes.
            // Doubling it in place would also alter it for any other holder of the same object,
            // and again on the next sign-in.
            reward = MakeRef<RewardItem>(*reward);
            reward->number *= 2;
        }
    }
    RewardUI::Instance().ShowRewardUI(rewards, kQueued);
}

void RewardEventHandler::OnRuneConvertResAction(Ref<MSG::MsgRuneConvertRes> reply) {
    RewardUI::Instance().ShowRewardUI(RewardTool::GetRewardList(reply->itemInfo), kAtOnce);
}

// giftId serves as the activity reward id, with reward type 0. RewardUI resolves the three values
// into rewards through RewardTool::OfActivity.
void RewardEventHandler::OnChargeDailyGiftInfoResAction(std::uint32_t giftId) {
    RewardUI::Instance().ShowAtyRewardUI(eActivityType::eATT_DailyOneThreeSix, 0, giftId, kAtOnce);
}

// The index is only logged; chooseRwdId alone decides which reward is shown, as a list of one.
void RewardEventHandler::OnGetChooseRewardAction(std::uint32_t index, std::uint32_t chooseRwdId) {
    Log::Debug("-----------OnGetChooseRewardAction _index:{0} _chooseRwdId:{1}", index, chooseRwdId);
    if (const Ref<ChooseRewardConfig> offer = ChooseRewardConfigMgr::Instance().GetConfig(chooseRwdId)) {
        RewardUI::Instance().ShowRewardUI(RewardList{offer->ToReward(0)}, kAtOnce);
    }
}

void RewardEventHandler::onGoldZonenAutoFightResAction(Ref<MSG::MsgGoldZoneAutoFightRes> reply) {
    ShowSweepWithRunes(reply->fightFinishRwd);
}

void RewardEventHandler::onEvolveTrailAutoFightResAction(Ref<MSG::MsgEvolvedTrailAutoFightRes> reply) {
    ShowSweepWithRunes(reply->fightFinishRwd);
}

// Builds its list by hand from the fields of the gym result, where the other sweeps use
// FightTool::HandleFightFinishRwd.
void RewardEventHandler::onGymAutoFightResAction(Ref<MSG::MsgGymAutoFightRes> reply) {
    using enum eRewardItemType;
    if (!reply->fightFinishRwd) {
        return;
    }
    // The reference points into the reply, which the by-value Ref parameter keeps alive until the
    // handler returns.
    const MSG::MsgGymFinishReward& won = *reply->fightFinishRwd;
    RewardList rewards =
        RewardTool::Amounts({{eRTT_Exp, won.getExp}, {eRTT_Gold, won.gold}, {eRTT_Diamond, won.diamond}});
    // Items follow the experience, gold and diamonds, and entries that OnlyValid rejects are left
    // out.
    rewards.Append(RewardTool::OnlyValid(RewardTool::GetRewardList(won.rwdItems)));
    RewardUI::Instance().ShowRewardUI(rewards, won.runeData, kAtOnce);
}

// The two parts are independent: a reply without a fight result can still announce skills, and one
// without new skills goes straight to the rewards.
void RewardEventHandler::OnRuneTowerAutoFightResAction(Ref<MSG::MsgRuneTowerAutoFightRes> reply) {
    // The pets' new skills first, then what the layer gave.
    if (List<LearnNewSkillPetInfo> newSkills = FightTool::HandleLearnNewSkill(reply->petAddExpInfo);
        !newSkills.empty()) {
        LearnNewSkillMgr::Instance().NewLearnSkill(std::move(newSkills));
    }
    if (reply->fightFinishRwd) {
        RewardUI::Instance().ShowRewardUI(FightTool::HandleFightFinishRwd(reply->fightFinishRwd),
                                          reply->fightFinishRwd->runeData, kAtOnce);
    }
}

}  // namespace wm
