#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgAccumulateLoginRewardRes;
struct MsgAccumulateLoginSync;
}  // namespace MSG

namespace wm {

/// The days the player has logged in on and the login rewards taken, as the server last said.
class AccumulateLoginMgr : public Singleton<AccumulateLoginMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    std::uint32_t GetLoginCnt() const { return loginCnt; }
    const List<std::uint32_t>& GetRwdIdList() const { return getRwdIdList; }
    bool IsGetRwd(std::uint32_t rewardId) const { return getRwdIdList.Contains(rewardId); }
    void GetRewardReq(std::uint32_t rewardId);

    Event<> OnInfoUpdateAction;
    Event<Ref<MSG::MsgAccumulateLoginRewardRes>> OnRewardResAction;

private:
    void OnLoginSync(Ref<MSG::MsgAccumulateLoginSync> sync);
    void OnRewardRes(Ref<MSG::MsgAccumulateLoginRewardRes> reply);
    void OnDisConnecAction();

    std::uint32_t loginCnt = 0;
    List<std::uint32_t> getRwdIdList;
};

}  // namespace wm
