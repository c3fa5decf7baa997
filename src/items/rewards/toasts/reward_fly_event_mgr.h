#pragma once

#include <cstdint>

#include "engine/base/ref.h"
#include "engine/base/tracked.h"

namespace MSG {
struct MsgPowerBuyRes;
struct MsgQuestGetRewardRes;
}  // namespace MSG

namespace wm {

/// Turns the reward events of other features into toasts. The layer of toasts owns it.
class RewardFlyEventMgr : public Tracked {
public:
    void Init();
    void Release();

    void OnGetForeverDiamondAction();
    void OnBuyPowerResAction(Ref<MSG::MsgPowerBuyRes> reply);
    void OnGetFatigueAction(std::uint32_t fatigueCfgId);
    void OnQuestRewardResAction(Ref<MSG::MsgQuestGetRewardRes> reply);
    void OnGetOpenServAtyRewardAction(std::uint32_t id);
    void OnGetOpenServPointRewardAction(std::uint32_t chestId);
    void OnDailyRewardResAction(std::uint32_t taskId);
    void OnAchieveRewardResAction(std::uint32_t stepId);
};

}  // namespace wm
