#pragma once

#include <cstdint>

#include "core/time_mgr.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgPowerBuyRes;
struct MsgPowerGetPowerRes;
struct MsgPowerInfoSync;
struct MsgPowerTimeFreshSync;
}  // namespace MSG

namespace wm {

struct PowerBuyConfig;

/// Power, the stamina that fights cost. The server regenerates it; the client only counts the seconds down.
class PowerMgr : public Singleton<PowerMgr>, public IGameModule, public ITimeModule {
public:
    void Init() override;
    void Release() override;
    void OnTimeEvent(eTimeEventType eTET) override;

    std::uint32_t GetCurPowerValue() const { return curPowerValue; }
    std::uint32_t GetTodayBuyCnt() const { return todayBuyCnt; }

    /// Seconds to the next point. It holds at 1 until the server has added that.
    std::uint32_t GetAddPowerLeftTime() const { return addLeftTime; }

    /// Where regeneration stops.
    std::uint32_t GetMaxPowerValue() const;
    Ref<PowerBuyConfig> GetCurPowerBuyCfg() const;

    /// Whether the claim window has been taken today, is open, or has closed.
    bool IsTimeFreshPowerGet(std::uint32_t id) const;
    bool IsInGetPowerTime(std::uint32_t id) const;
    bool IsPassGetPowerTime(std::uint32_t id) const;
    std::uint32_t GetNearstTimePowerId() const;

    void BuyPowerReq() const;
    void GetPowerReq(std::uint32_t id) const;
    void GetPowerByDimaondReq(std::uint32_t id) const;

    Event<> OnPowerInfoSyncAction;
    Event<> OnPowerTimeFreshAction;
    Event<Ref<MSG::MsgPowerBuyRes>> OnBuyPowerResAction;

    /// With the claim window's id.
    Event<std::uint32_t> OnGetPowerAction;
    Event<std::uint32_t> OnGetPowerByDiamondAction;

private:
    void OnPowerBuyRes(Ref<MSG::MsgPowerBuyRes> reply);
    void OnPowerInfoSync(Ref<MSG::MsgPowerInfoSync> sync);
    void OnPowerTimeFreshSync(Ref<MSG::MsgPowerTimeFreshSync> sync);
    void OnGetPowerRes(Ref<MSG::MsgPowerGetPowerRes> reply);
    void OnGetPowerByDiamondRes(Ref<MSG::MsgPowerGetPowerRes> reply);

    std::uint32_t curPowerValue = 0;
    std::uint32_t todayBuyCnt = 0;
    std::uint32_t addLeftTime = 0;
    OrderedMap<std::uint32_t, bool> timeFreshDict;
};

namespace PowerTool {

/// Whether the player may gain more power. At the level's hard limit it says so.
bool CheckPlayerPowerLimit();

}  // namespace PowerTool

}  // namespace wm
