#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgDailySignGetBoxRes;
struct MsgDailySignSignRes;
struct MsgDailySignSync;
}  // namespace MSG

namespace wm {

/// The player's signs and opened sign chests, as the server last said.
class DailySignMgr : public Singleton<DailySignMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    std::uint32_t GetTotalSign() const { return totalSign; }
    bool IsTodaySign() const { return isTodaySign; }

    /// From 1.
    std::uint32_t GetMonth() const { return curMonth; }
    bool IsGetBox(std::uint32_t boxId) const { return getBoxCfgIds.Contains(boxId); }

    /// The server decides which day it signs, and refuses a second sign in a day.
    void SignReq();
    void GetBoxReq(std::uint32_t boxId);

    Event<> OnInfoUpdateAction;
    Event<Ref<MSG::MsgDailySignSignRes>> OnSignResAction;
    Event<Ref<MSG::MsgDailySignGetBoxRes>> OnGetBoxRes;

private:
    void OnSignSync(Ref<MSG::MsgDailySignSync> sync);
    void OnSignRes(Ref<MSG::MsgDailySignSignRes> reply);
    void OnGetBoxReply(Ref<MSG::MsgDailySignGetBoxRes> reply);

    // Kept until the next push, across a lost connection too.
    std::uint32_t totalSign = 0;
    bool isTodaySign = false;
    std::uint32_t curMonth = 0;
    List<std::uint32_t> getBoxCfgIds;
};

}  // namespace wm
