#pragma once

#include <cstdint>
#include <optional>

#include "activities/hunting/hunting_zone_leave_action.h"
#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgHuntingFieldDayInfoRes;
struct MsgHuntingFieldExitRes;
struct MsgHuntingFieldFightPetRes;
struct MsgHuntingFieldInfoSync;
struct MsgHuntingFieldOneKeyCatchRes;
struct MsgHuntingFieldOneKeyMeetRes;
struct MsgHuntingOneKeyMeetPetInfo;
struct MsgHuntingOneKeySync;
}  // namespace MSG

namespace wm {

/// The hunting zone as the server tells it: whether the player is inside, the pets met there, and the pets of
/// the last one-key meet. It only sends what the windows ask; they test the conditions first.
class HuntingZoneMgr : public Singleton<HuntingZoneMgr>, public IGameModule {
public:
    static constexpr std::int32_t kOutside = -1;

    void Init() override;
    void Release() override;

    bool IsInHuntingZone() const { return huntingDay >= 0; }
    std::uint32_t GetMeetPetCnt() const { return meetPetCnt; }
    List<Ref<MSG::MsgHuntingOneKeyMeetPetInfo>> GetPetInfoList() const { return onekeyMeetPetInfos.Values(); }

    /// Of the device's clock, Sunday 0.
    static std::uint32_t GetWeekDay();

    void EnterFieldReq() const;
    void Exit() const;
    void OneKeyMeetReq() const;
    void FightPetReq(std::uint32_t index) const;
    void OneKeyCatchPetReq() const;

    const HuntingZoneLeaveAction& GetLeaveAction() const { return *leaveAction; }

    Event<Ref<MSG::MsgHuntingFieldDayInfoRes>> OnDayInfoResAction;
    Event<Ref<MSG::MsgHuntingFieldInfoSync>> OnInfoUpdateAction;
    Event<> OnOneKeyMeetPetAction;
    Event<std::uint32_t> OnFightPetAction;
    Event<> OnOneKeyCatchAction;

private:
    void onDayInfoRes(Ref<MSG::MsgHuntingFieldDayInfoRes> reply);
    void onExitFieldRes(Ref<MSG::MsgHuntingFieldExitRes> reply);
    void onInfoSync(Ref<MSG::MsgHuntingFieldInfoSync> sync);
    void OnOneKeyMeetSync(Ref<MSG::MsgHuntingOneKeySync> sync);
    void OnOneKeyMeetRes(Ref<MSG::MsgHuntingFieldOneKeyMeetRes> reply);
    void OnFightPetRes(Ref<MSG::MsgHuntingFieldFightPetRes> reply);
    void OnOneKeyCatchPetRes(Ref<MSG::MsgHuntingFieldOneKeyCatchRes> reply);
    void Merge(const List<Ref<MSG::MsgHuntingOneKeyMeetPetInfo>>& pets);

    std::int32_t huntingDay = kOutside;
    std::uint32_t meetPetCnt = 0;
    OrderedMap<std::uint32_t, Ref<MSG::MsgHuntingOneKeyMeetPetInfo>> onekeyMeetPetInfos;
    Ref<HuntingZoneLeaveAction> leaveAction;
};

}  // namespace wm
