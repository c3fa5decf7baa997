#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgDiamondRewardGetRwdRes;
struct MsgDiamondRewardInfoSync;
}  // namespace MSG

namespace wm {

/// The diamonds spent while the spending event runs, and its rewards taken, as the server last said.
class DiamondCostRewardMgr : public Singleton<DiamondCostRewardMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    std::uint32_t GetCurCostDiamond() const { return costDiamond; }
    bool IsGetReward(std::uint32_t rwdId) const { return getRwdCfgIdList.Contains(rwdId); }
    void GetRewardReq(std::uint32_t rwdId);

    Event<> OnInfoUpdateAction;
    Event<Ref<MSG::MsgDiamondRewardGetRwdRes>> OnRewardResAction;

private:
    void onInfoSync(Ref<MSG::MsgDiamondRewardInfoSync> sync);
    void onGetRewardRes(Ref<MSG::MsgDiamondRewardGetRwdRes> reply);

    std::uint32_t costDiamond = 0;
    List<std::uint32_t> getRwdCfgIdList;
};

}  // namespace wm
