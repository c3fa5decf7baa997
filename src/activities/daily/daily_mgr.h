#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/list.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"

namespace MSG {
struct DailyMsgInfo;
struct DailyRewardRes;
struct DailyTaskSync;
struct MsgDailyGetRwdBoxRes;
struct MsgDailyRwdInfoSync;
}  // namespace MSG

namespace wm {

struct DailyConfig;
struct RewardItem;

/// The daily tasks and the day's and week's activeness, as the server last said. The server counts, resets
/// and grants; this only keeps what it pushed and sends the claims.
class DailyMgr : public Singleton<DailyMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    Ref<MSG::DailyMsgInfo> GetDailyMsgInfo(std::uint32_t id) const { return dailyInfoDict.Get(id); }
    static List<Ref<RewardItem>> GetDailyRwdList(std::uint32_t id);

    void GetRewardReq(std::uint32_t id);
    void GetDailyRewardReq(std::uint32_t chestId);

    Ref<MSG::MsgDailyRwdInfoSync> GetDailyRewardInfo() const { return dailyRewardInfo; }
    std::uint32_t GetDayActiveness() const;
    std::uint32_t GetWeekActiveness() const;

    bool IsGetDailyReward(std::uint32_t chestId) const;
    bool IsCanGetDailyBox(std::uint32_t chestId) const;
    bool IsGetWeeklyReward(std::uint32_t chestId) const;
    bool IsCanGetWeeklyBox(std::uint32_t chestId) const;

    /// Whether the task's record says it is done and not yet claimed.
    bool IsTaskClaimable(const DailyConfig& row) const;

    Event<> OnDailyUpdateAction;
    Event<std::uint32_t> OnRewardResAction;
    Event<> OnRewardInfoSyncAction;
    Event<std::uint32_t> OnDailyRewardResAction;

private:
    void OnDailyInfoSync(Ref<MSG::DailyTaskSync> sync);
    void OnGetRewardRes(Ref<MSG::DailyRewardRes> reply);
    void OnRwdInfoSync(Ref<MSG::MsgDailyRwdInfoSync> sync);
    void OnGetRwdBoxRes(Ref<MSG::MsgDailyGetRwdBoxRes> reply);
    void OnDisConnecAction();
    void OnPlayerInfoChange();

    OrderedMap<std::uint32_t, Ref<MSG::DailyMsgInfo>> dailyInfoDict;
    Ref<MSG::MsgDailyRwdInfoSync> dailyRewardInfo;
    /// The role whose totals `dailyRewardInfo` holds; 0 while it is not yet known.
    std::uint64_t rewardInfoRole = 0;
};

}  // namespace wm
