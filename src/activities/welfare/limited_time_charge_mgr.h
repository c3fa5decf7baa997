#pragma once

#include <cstdint>

#include "config/config_base.h"
#include "config/config_mgr_template.h"
#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgLimitedTimeChargeGetRwdRes;
struct MsgLimitedTimeChargeInfoSync;
}  // namespace MSG

namespace wm {

/// A pet for charging an amount during the limited-time charge event.
struct LimitedTimeChargeConfig : ConfigBase {
    std::string_view GetFirstKeyName() const override { return "Id"; }
    void LoadByLine() override;

    std::uint32_t Id = 0;
    std::uint32_t ChargeNumber = 0;
    std::uint32_t PetId = 0;
};

using LimitedTimeChargeConfigMgr = ConfigMgrTemplate<std::int32_t, LimitedTimeChargeConfig>;

/// What the player has charged during the event and which of its rows were claimed.
class LimitedTimeChargeMgr : public Singleton<LimitedTimeChargeMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    float GetChargeNumber() const { return chargeNumber; }
    bool IsGetRwd(std::uint32_t rowId) const { return getRwdIdList.Contains(rowId); }

    Event<> OnInfoUpdateAction;
    Event<std::uint32_t> OnGetRewardAction;

private:
    void OnInfoSync(Ref<MSG::MsgLimitedTimeChargeInfoSync> sync);
    void OnGetRwdRes(Ref<MSG::MsgLimitedTimeChargeGetRwdRes> reply);

    float chargeNumber = 0;
    List<std::uint32_t> getRwdIdList;
};

}  // namespace wm
