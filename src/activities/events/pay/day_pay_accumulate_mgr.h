/*
 * Declares a singleton module whose getters answer from a local copy of the last sync and never
 * ask the server themselves. Before the first sync they report 0 paid and no reward taken.
 */
#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgDayPayAccmulateRes;
struct MsgDayPayAccmulateSync;
}  // namespace MSG

namespace wm {

/// Today's accumulated payment and the rewards taken for it, as the server last said.
class DayPayAccumulateMgr : public Singleton<DayPayAccumulateMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    std::uint32_t GetChargeNumber() const { return chargeNumber; }
    bool IsGetBoxRwdId(std::uint32_t rwdId) const { return getRwdIdList.Contains(rwdId); }
    void GetRwdReq(std::uint32_t rwdId);

    Event<> OnInfoUpdateAction;
    // Carries the reward id from the reply. The reply does not touch getRwdIdList, so
    // IsGetBoxRwdId changes with the next sync.
    Event<std::uint32_t> OnGetRwdAction;

private:
    void OnSync(Ref<MSG::MsgDayPayAccmulateSync> sync);
    void OnRes(Ref<MSG::MsgDayPayAccmulateRes> reply);

    std::uint32_t chargeNumber = 0;
    List<std::uint32_t> getRwdIdList;
};

}  // namespace wm
