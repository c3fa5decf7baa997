/*
 * Declares the singleton that remembers the taken level rewards between syncs, so that windows can
 * ask about a reward without a request to the server. State changes and claim replies are told
 * through two separate events, and a listener that needs both has to subscribe to both.
 */
#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgLevelRewardGetRewardRes;
struct MsgLevelRewardInfoSync;
}  // namespace MSG

namespace wm {

/// Which level rewards the player has taken, as the server last said.
class LevelRewardMgr : public Singleton<LevelRewardMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    bool IsGetRwd(std::uint32_t rewardId) const { return getRwdIdList.Contains(rewardId); }
    void GetRewardReq(std::uint32_t rewardId);

    Event<> OnInfoUpdateAction;
    Event<Ref<MSG::MsgLevelRewardGetRewardRes>> OnRewardResAction;

private:
    void OnInfoSync(Ref<MSG::MsgLevelRewardInfoSync> sync);
    void OnRewardRes(Ref<MSG::MsgLevelRewardGetRewardRes> reply);

    // Empty until the first sync, so `IsGetRwd` answers false for every id before it.
    List<std::uint32_t> getRwdIdList;
};

}  // namespace wm
