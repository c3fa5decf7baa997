/*
 * Listens for the server's common reward message, flattens its fields into one RewardList and
 * shows that in a window or as toasts. The list keeps a fixed order: amounts, currencies, numbered
 * rewards, runes, pets, then eggs. Building it is static and uses no state of the manager.
 */
#include "items/rewards/common_reward_mgr.h"

#include "items/rewards/amount_kind.h"
#include "items/rewards/reward_tool.h"
#include "items/rewards/toasts/reward_fly_ui.h"
#include "items/rewards/windows/reward_ui.h"
#include "net/net_mgr.h"
#include "protocol/activity/common_reward.pb.h"

namespace wm {
namespace {

template <class Pet>
void AppendPets(RewardList& rewards, eRewardItemType type, const List<Ref<Pet>>& pets) {
    // Pets are not stacked: two of the same petId give two entries of number 1. RewardItemWidget
    // draws the shine of an eRTT_Pet entry when param1 is 1.
    for (const Ref<Pet>& pet : pets) {
        rewards.push_back(MakeRef<RewardItem>(type, pet->petId, 1));
        rewards.back()->param1 = pet->isShiny ? 1 : 0;
    }
}

}  // namespace

WM_GAME_MODULE(CommonRewardMgr);

void CommonRewardMgr::Init() {
    NetMgr::Instance().RegMsgAction(MSG_COMMONREWARD_INFO_SYNC, this, &CommonRewardMgr::onCommonRewardSync);
}

void CommonRewardMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
}

RewardList CommonRewardMgr::getRwdItemList(const MSG::MsgCommonRewardInfoSync& notice) {
    using enum eRewardItemType;
    RewardList rewards = RewardTool::Amounts({{eRTT_Exp, notice.getExp},
                                              {eRTT_Power, notice.getPower},
                                              {eRTT_Fatigue, notice.getFatigue},
                                              {eRTT_WarTokenExp, notice.getWarTokenExp}});
    for (const auto& gain : notice.currencyInfo) {
        // The reward type comes from the AmountKind entry, so a currency without one is left out.
        if (const AmountKind* kind = AmountKind::Of(static_cast<eCurrencyType>(gain->currency))) {
            rewards.push_back(MakeRef<RewardItem>(kind->type, 0, gain->cyNumber));
        }
    }
    rewards.Append(RewardTool::GetRewardList(notice.numberInfo));
    for (const auto& rune : notice.runeDataInfo) {
        rewards.push_back(
            MakeRef<RewardItem>(eRTT_Rune, rune->runeType, rune->star, rune->pos, rune->rarity));
    }
    AppendPets(rewards, eRTT_Pet, notice.petInfo);
    AppendPets(rewards, eRTT_Egg, notice.petEggInfo);
    afterHandleRwdList(rewards, notice);
    return rewards;
}

void CommonRewardMgr::afterHandleRwdList(RewardList&, const MSG::MsgCommonRewardInfoSync&) {}

void CommonRewardMgr::onCommonRewardSync(Ref<MSG::MsgCommonRewardInfoSync> notice) {
    // The raw number is cast unchecked. 1 opens the window and 2 the toasts; 0 or an unknown value
    // matches neither branch, and then the list is not even built.
    const auto showType = static_cast<ShowType>(notice->showType);
    if (showType == ShowType::Window) {
        RewardUI::Instance().ShowRewardUI(getRwdItemList(*notice), true);
    } else if (showType == ShowType::Toasts) {
        RewardFlyUI::Instance().ShowRewardItemList(getRwdItemList(*notice), true);
    }
}

}  // namespace wm
