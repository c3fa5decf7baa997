#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgDailyPayRewardGetRewardRes;
struct MsgDailyPayRewardInfoSync;
}  // namespace MSG

namespace wm {

/// The five-day pay event: the days paid on and the day boxes taken, as the server last said.
class DailyPayRewardMgr : public Singleton<DailyPayRewardMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    std::uint32_t GetTodayPay() const { return todayPay; }
    std::uint32_t GetTotalPayCnt() const { return totalPayCnt; }
    const List<std::uint32_t>& GetRwdIdList() const { return getRwdIdList; }
    void GetRewardReq(std::uint32_t rwdId);

    Event<> OnInfoUpdateAction;
    Event<std::uint32_t> onGetDailyPayRewardAction;

private:
    void OnInfoSync(Ref<MSG::MsgDailyPayRewardInfoSync> sync);
    void OnGetRewardRes(Ref<MSG::MsgDailyPayRewardGetRewardRes> reply);

    std::uint32_t todayPay = 0;
    std::uint32_t totalPayCnt = 0;
    List<std::uint32_t> getRwdIdList;
};

}  // namespace wm
