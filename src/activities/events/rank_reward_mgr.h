#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgRankArenaGetRewardRes;
struct MsgRankArenaInfoRes;
struct MsgRankBaseInfoSync;
struct MsgRankCatchPetGetRewardRes;
struct MsgRankCatchPetInfoRes;
}  // namespace MSG

namespace wm {

/// The two rank activities: pets caught and the best arena points while each runs. Keeps the player's counts,
/// the thresholds he has claimed and the last rank list of each.
class RankRewardMgr : public Singleton<RankRewardMgr>, public IGameModule {
public:
    /// The least time between two rank list requests of one activity.
    static constexpr float REQ_RANK_INFO_INVERVAL_SECONDS = 60;
    static constexpr float kNeverAsked = -1000;

    void Init() override;
    void Release() override;

    std::uint32_t GetCatchPetNumber() const { return catchPetNumber; }
    std::uint32_t GetMaxArenaPoint() const { return maxArenaPoint; }
    const Ref<MSG::MsgRankCatchPetInfoRes>& GetCatchPetInfoRes() const { return rankCatchPetInfoRes; }
    const Ref<MSG::MsgRankArenaInfoRes>& GetArenaInfoRes() const { return rankArenaInfoRes; }
    bool IsGetCatchPetRwd(std::uint32_t rewardId) const { return catchPetRwdIdList.Contains(rewardId); }
    bool IsGetArenatRwd(std::uint32_t rewardId) const { return arenaRwdIdList.Contains(rewardId); }

    /// True when a request went out; false within a minute of the last one.
    bool CatchPetInfoReq();
    bool ArenaInfoReq();

    Event<> OnBaseInfoAction;
    Event<> OnCatchPetInfoAction;
    Event<> OnArenaInfoAction;
    /// Raised for every claim reply, with its reward entry id.
    Event<std::uint32_t> OnGetCatchRwdAction;
    Event<std::uint32_t> OnArenaRwdAction;

private:
    void OnBaseInfoSync(Ref<MSG::MsgRankBaseInfoSync> sync);
    void OnCatchPetInfoRes(Ref<MSG::MsgRankCatchPetInfoRes> reply);
    void OnArenaInfoRes(Ref<MSG::MsgRankArenaInfoRes> reply);
    void OnGetCatchPetRwdRes(Ref<MSG::MsgRankCatchPetGetRewardRes> reply);
    void OnGetArenaRwdRes(Ref<MSG::MsgRankArenaGetRewardRes> reply);
    void OnDisConnecAction();

    std::uint32_t catchPetNumber = 0;
    std::uint32_t maxArenaPoint = 0;
    List<std::uint32_t> catchPetRwdIdList;
    List<std::uint32_t> arenaRwdIdList;
    Ref<MSG::MsgRankCatchPetInfoRes> rankCatchPetInfoRes;
    Ref<MSG::MsgRankArenaInfoRes> rankArenaInfoRes;
    float catchPetInfoReqTime = kNeverAsked;
    float arenaInfoReqTime = kNeverAsked;
};

}  // namespace wm
