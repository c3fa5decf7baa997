#pragma once

#include <cstdint>

#include "engine/base/ref.h"
#include "engine/base/tracked.h"

namespace MSG {
struct MsgChargeGiftBagInfoSync;
struct MsgDailySignSignRes;
struct MsgEvolvedTrailAutoFightRes;
struct MsgGiftBagDiamondBuyRes;
struct MsgGoldZoneAutoFightRes;
struct MsgGymAutoFightRes;
struct MsgMapGetRwdRes;
struct MsgRuneTowerAutoFightRes;
struct MsgRuneConvertRes;
}  // namespace MSG

namespace wm {

/// Turns the reward events of other features into the reward window, which owns it.
class RewardEventHandler : public Tracked {
public:
    void Init();
    void Release();

    // These wait for their turn among the pop-ups.

    void OnChargeGiftBagAction(Ref<MSG::MsgChargeGiftBagInfoSync> sync);
    void OnFirstChargeRewardAction(std::uint32_t rewardId);
    void OnDiamondBuyGiftBagAction(Ref<MSG::MsgGiftBagDiamondBuyRes> reply);
    void OnGetMapRwdAction(Ref<MSG::MsgMapGetRwdRes> reply);

    /// The day's reward, doubled from the row's VIP level.
    void OnSignResAction(Ref<MSG::MsgDailySignSignRes> reply);

    // These show at once.

    void OnWriteInviterResAction();
    void OnRuneConvertResAction(Ref<MSG::MsgRuneConvertRes> reply);
    void OnChargeDailyGiftInfoResAction(std::uint32_t giftId);
    void OnChargeTolvekRewordAction();
    void OnGetChooseRewardAction(std::uint32_t index, std::uint32_t chooseRwdId);
    void onGoldZonenAutoFightResAction(Ref<MSG::MsgGoldZoneAutoFightRes> reply);
    void onGymAutoFightResAction(Ref<MSG::MsgGymAutoFightRes> reply);
    void OnRuneTowerAutoFightResAction(Ref<MSG::MsgRuneTowerAutoFightRes> reply);

    /// Shown like the gold zone's sweep. No event of ours carries this reply yet.
    void onEvolveTrailAutoFightResAction(Ref<MSG::MsgEvolvedTrailAutoFightRes> reply);
};

}  // namespace wm
