#pragma once

#include <cstdint>

#include "core/time_mgr.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgFatigueBuyRes;
struct MsgFatigueGetFatigueRes;
struct MsgFatigueInfoSync;
struct MsgFatigueTimeFreshSync;
}  // namespace MSG

namespace wm {

/// Fatigue, the stamina that meeting wild pets and fishing use up. The server regenerates it.
class FatigueMgr : public Singleton<FatigueMgr>, public IGameModule, public ITimeModule {
public:
    void Init() override;
    void Release() override;
    void OnTimeEvent(eTimeEventType eTET) override;

    std::uint32_t GetCurFatigueValue() const { return fatigueValue; }
    std::uint32_t GetTodayBuyCnt() const { return todayBuyCnt; }

    /// Seconds to the next point.
    std::uint32_t GetAddFatigueLeftTime() const { return addLeftTime; }

    /// Where regeneration stops.
    std::uint32_t GetMaxFatigueValue() const;

    /// Whether the claim window has been taken today, or is open.
    bool IsTimeFreshFatigueGet(std::uint32_t id) const;
    bool IsInGetFatigueTime(std::uint32_t id) const;
    std::uint32_t GetNearstTimeFatigueId() const;

    void BuyFatigueReq() const;
    void GetFatigueReq(std::uint32_t id, bool isUseDiamond) const;

    Event<> OnFatigueInfoAction;
    Event<> OnFatigueTimeFreshAction;
    Event<Ref<MSG::MsgFatigueBuyRes>> OnBuyFatigueResAction;

    /// With the claim window's id.
    Event<std::uint32_t> OnGetFatigueAction;

private:
    void OnFatigueInfoSync(Ref<MSG::MsgFatigueInfoSync> sync);
    void OnFatigueTimeFreshSync(Ref<MSG::MsgFatigueTimeFreshSync> sync);
    void OnFatigueBuyRes(Ref<MSG::MsgFatigueBuyRes> reply);
    void OnGetFatigueRes(Ref<MSG::MsgFatigueGetFatigueRes> reply);

    std::uint32_t fatigueValue = 0;
    std::uint32_t todayBuyCnt = 0;
    std::uint32_t addLeftTime = 0;
    OrderedMap<std::uint32_t, bool> timeFreshDict;
};

}  // namespace wm
