#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgChargeDailyGiftInfoSync;
struct MsgDailyGiftRewardInfoSync;
}  // namespace MSG

namespace wm {

/// The three daily gifts for money: which were bought today. A gift's id is also its product's charge id.
class DailyGiftRewardMgr : public Singleton<DailyGiftRewardMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    const List<std::uint32_t>& RewardIdList() const { return rwdIdList; }
    bool IsHaveGetRwd(std::uint32_t giftId) const { return rwdIdList.Contains(giftId); }

    Event<> OnInfoUpdateAction;

    /// The server has granted the gift's contents.
    Event<std::uint32_t> OnChargeDailyGiftInfoResAction;

private:
    void OnInfoSync(Ref<MSG::MsgDailyGiftRewardInfoSync> sync);
    void OnGiftGranted(Ref<MSG::MsgChargeDailyGiftInfoSync> sync);

    List<std::uint32_t> rwdIdList;
};

}  // namespace wm
