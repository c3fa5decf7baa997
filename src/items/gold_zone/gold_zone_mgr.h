#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgGoldZoneAutoFightRes;
struct MsgGoldZoneInfoSync;
}  // namespace MSG

namespace wm {

class GoldZoneLeaveAction;
struct GoldZoneConfig;

/// The gold zone that the player is in. Scripts enter and leave it; the server moves the player.
class GoldZoneMgr : public Singleton<GoldZoneMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;
    void OnDisConnecAction();

    /// Only from outside a zone. Without the item, power pays.
    void EnterReq(std::uint32_t id, bool isUseItem) const;
    void Exit() const;

    bool IsInGoldStoneZone() const { return static_cast<bool>(goldZoneCfg); }
    bool IsEntered() const { return isEntered; }
    std::uint32_t GetTodayFightCnt() const { return todayFightCnt; }
    const List<std::uint32_t>& GetWinNpcIdList() const { return winNpcIdList; }

    Event<> OnGoldZoneInfoAction;
    Event<> OnGoldZoneExitAction;
    Event<Ref<MSG::MsgGoldZoneAutoFightRes>> OnAutoFightResAction;

private:
    void onGoldZoneInfoSync(Ref<MSG::MsgGoldZoneInfoSync> sync);
    void onGoldZoneExitSync();
    void onAutoFightRes(Ref<MSG::MsgGoldZoneAutoFightRes> reply);
    void ForgetZone();

    Ref<GoldZoneConfig> goldZoneCfg;
    List<std::uint32_t> winNpcIdList;
    Ref<GoldZoneLeaveAction> leaveAction;
    std::uint32_t todayFightCnt = 0;
    bool isEntered = false;
};

}  // namespace wm
