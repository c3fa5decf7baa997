#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgLuckWheelDrawRes;
struct MsgLuckWheelGetBoxRwdIdRes;
struct MsgLuckWheelSync;
struct MsgLuckyWheelServerPlayerGetRwdRes;
struct MsgLuckyWheelServerPlayerRwdInfo;
}  // namespace MSG

namespace wm {

/// The luck wheel's draws, boxes and the wins of other players, as the server last sent them.
class LuckWheelMgr : public Singleton<LuckWheelMgr>, public IGameModule {
public:
    using Wins = List<Ref<MSG::MsgLuckyWheelServerPlayerRwdInfo>>;

    void Init() override;
    void Release() override;

    void DrawReq(bool isTen);
    void GetBoxRwdReq(std::uint32_t boxId);
    void GetBoxRwdId(std::uint32_t boxId) { GetBoxRwdReq(boxId); }
    void GetPlayerDrawListReq();

    std::uint32_t GetLeftDraw() const;
    std::uint32_t GetLuckPoint() const;
    std::uint32_t GetDrawTimes() const;
    std::uint32_t GetTodayGetDrawTimes() const;
    std::uint32_t GetRealCurrency() const;

    /// Also true before the first sync, so that nothing looks claimable.
    bool IsGetBoxRwdId(std::uint32_t boxId) const;
    bool IsCanDraw() const { return GetLeftDraw() > 0; }
    bool IsCanGetBoxRwd() const;
    bool IsHaveRedpoint() const { return IsCanDraw() || IsCanGetBoxRwd(); }

    /// Newest first.
    const Wins& GetPlayerRwdInfo() const { return playerRwdInfoList; }

    /// Puts the player's own wins at the front, the last of them first.
    void HandMadeNotice(const List<std::uint32_t>& rewardIds);

    Event<> OnInfoUpdateAction;
    Event<List<std::uint32_t>> OnDrawResAction;
    Event<std::uint32_t> OnGetBoxRwdAction;
    Event<> OnPlayerRwdInfoAction;

private:
    void OnWheelSync(Ref<MSG::MsgLuckWheelSync> sync);
    void OnDrawRes(Ref<MSG::MsgLuckWheelDrawRes> reply);
    void OnGetBoxRwdRes(Ref<MSG::MsgLuckWheelGetBoxRwdIdRes> reply);
    void OnPlayerRwdRes(Ref<MSG::MsgLuckyWheelServerPlayerGetRwdRes> reply);

    Ref<MSG::MsgLuckWheelSync> wheelMsg;
    Wins playerRwdInfoList;
};

}  // namespace wm
