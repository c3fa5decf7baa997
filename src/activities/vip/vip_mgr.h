#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgVipGetBoxRwdRes;
struct MsgVipInfoSync;
}  // namespace MSG

namespace wm {

struct VipConfig;

/// The player's VIP level, as the server last sent it.
class VipMgr : public Singleton<VipMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    std::uint32_t GetCurVipType() const { return vipType; }

    /// The first row for a level that the table lacks.
    Ref<VipConfig> GetCurVipCfg() const;
    float GetTotalPayNumber() const { return totalPayNumber; }
    bool IsGetBoxRwd(std::uint32_t level) const { return getVipBoxRwdList.Contains(level); }

    Event<> OnVipChangeAction;
    Event<std::uint32_t> OnGetBoxRwdAction;

private:
    void OnVipInfoSync(Ref<MSG::MsgVipInfoSync> sync);
    void OnGetBoxRwdRes(Ref<MSG::MsgVipGetBoxRwdRes> reply);

    std::uint32_t vipType = 0;
    float totalPayNumber = 0;
    List<std::uint32_t> getVipBoxRwdList;
};

}  // namespace wm
