#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"

#include "config/config_base.h"
#include "config/config_mgr_template.h"
#include "config/reward_config_mgr.h"

namespace MSG {
struct MsgDailyDiamondRewardGetRwdRes;
struct MsgDailyDiamondRewardInfoSync;
}  // namespace MSG

namespace wm {

/// A reward for the diamonds spent in a day.
struct DailyDiamondRewardConfig : ConfigBase {
    std::string_view GetFirstKeyName() const override { return "Id"; }
    void LoadByLine() override;

    std::uint32_t Id = 0;
    std::uint32_t DayCostDiamond = 0;
    RewardConfigMgr rwdCfgMgr;
};

using DailyDiamondRewardConfigMgr = ConfigMgrTemplate<std::uint32_t, DailyDiamondRewardConfig>;

/// The diamonds spent today and the rewards taken for them, as the server last said.
class DailyDiamondRwdMgr : public Singleton<DailyDiamondRwdMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    std::uint32_t GetCostDiamond() const { return costDiamond; }
    bool IsGetRwd(std::uint32_t rowId) const { return getRwdIdList.Contains(rowId); }

    Event<> OnInfoUpdateAction;
    Event<std::uint32_t> OnGetRewardAction;

private:
    void OnInfoSync(Ref<MSG::MsgDailyDiamondRewardInfoSync> sync);
    void OnGetRwdRes(Ref<MSG::MsgDailyDiamondRewardGetRwdRes> reply);

    std::uint32_t costDiamond = 0;
    List<std::uint32_t> getRwdIdList;
};

}  // namespace wm
