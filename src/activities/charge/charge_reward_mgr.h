#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgChargeRewardGetRewardRes;
struct MsgChargeRewardInfoSync;
}  // namespace MSG

namespace wm {

/// Which steps of the accumulated-charge activity the player has collected, as the server last said.
class ChargeRewardMgr : public Singleton<ChargeRewardMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    bool IsGetReward(std::uint32_t rewardId) const { return getRwdIdList.Contains(rewardId); }

    /// The server refuses what is not due.
    void GetRewardReq(std::uint32_t rewardId);

    Event<> OnInfoUpdateAction;
    Event<Ref<MSG::MsgChargeRewardGetRewardRes>> OnRewardResAction;

private:
    void OnInfoSync(Ref<MSG::MsgChargeRewardInfoSync> sync);
    void OnRewardRes(Ref<MSG::MsgChargeRewardGetRewardRes> reply);

    List<std::uint32_t> getRwdIdList;
};

}  // namespace wm
