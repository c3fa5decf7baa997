#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgChooseRewardGetRwdRes;
struct MsgChooseRewardInfoSync;
}  // namespace MSG

namespace wm {

/// Rewards of which the player picks one.
class ChooseRewardMgr : public Singleton<ChooseRewardMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    void GetRewardReq(std::uint32_t index) const;

    /// A choice is due.
    Event<Ref<MSG::MsgChooseRewardInfoSync>> OnChooseRewardResAction;

    /// The slot and the offer that were granted.
    Event<std::uint32_t, std::uint32_t> OnGetChooseRewardAction;

private:
    void onInfoSync(Ref<MSG::MsgChooseRewardInfoSync> sync);
    void onGetRewardRes(Ref<MSG::MsgChooseRewardGetRwdRes> reply);
};

}  // namespace wm
