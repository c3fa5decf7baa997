#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/list.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgOpenServAtyDayInfo;
struct MsgOpenServAtyDayInfoSync;
struct MsgOpenServBaseInfoSync;
struct MsgOpenServGetAtyRewardRes;
struct MsgOpenServGetPointRewardRes;
struct MsgOpenServPointRwdInfoSync;
struct MsgOpenServRwdAtyState;
}  // namespace MSG

namespace wm {

/// The seven-day opening event as the server last synced it: the time left, points, opened chests and the
/// tasks' states by day. Claims change nothing here until the server's next sync.
class OpenServMgr : public Singleton<OpenServMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    std::uint32_t GetLeftTime() const;
    bool IsFinish() const { return GetLeftTime() == 0; }

    std::uint32_t GetTotalPoint() const { return totalPoint; }
    bool IsGetPointRwd(std::uint32_t chestId) const { return pointRwdGetIdList.Contains(chestId); }

    Ref<MSG::MsgOpenServAtyDayInfo> GetAtyDayInfo(std::uint32_t day) const;

    /// The first state with the id; none when the day or the task is not synced.
    Ref<MSG::MsgOpenServRwdAtyState> GetAtyRwdState(std::uint32_t day, std::uint32_t id) const;

    void GetAtyRewardReq(std::uint32_t id);
    void GetPointRwdReq(std::uint32_t chestId);

    Event<> OnPointRwdUpdateAction;
    Event<> OnAtyDayInfoAction;
    Event<std::uint32_t> OnGetAtyRewardAction;
    Event<std::uint32_t> OnGetPointRewardAction;

private:
    void OnDisConnecAction();
    void OnBaseInfoSync(Ref<MSG::MsgOpenServBaseInfoSync> sync);
    void OnPointRwdInfoSync(Ref<MSG::MsgOpenServPointRwdInfoSync> sync);
    void OnAtyDayInfoSync(Ref<MSG::MsgOpenServAtyDayInfoSync> sync);
    void OnGetAtyRewardRes(Ref<MSG::MsgOpenServGetAtyRewardRes> reply);
    void OnGetPointRewardRes(Ref<MSG::MsgOpenServGetPointRewardRes> reply);

    std::uint32_t syncLeftTime = 0;

    // Device Unix time of the base sync.
    double syncTime = 0;
    std::uint32_t totalPoint = 0;
    List<std::uint32_t> pointRwdGetIdList;
    OrderedMap<std::uint32_t, Ref<MSG::MsgOpenServAtyDayInfo>> atyDayInfoDict;
};

}  // namespace wm
