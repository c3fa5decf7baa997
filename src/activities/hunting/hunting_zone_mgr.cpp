/*
 * Keeps the hunting zone's state from server messages and sends the player's requests. Replies and
 * syncs arrive through the handlers registered in Init, update the fields first and then raise an
 * event for the windows. The met pets live in one map keyed by index, which Merge alone fills.
 */
#include "activities/hunting/hunting_zone_mgr.h"

#include "core/time_tool.h"
#include "net/net_mgr.h"
#include "protocol/world/hunting_field.pb.h"

namespace wm {

WM_GAME_MODULE(HuntingZoneMgr);

void HuntingZoneMgr::Init() {
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_HUNTINGFIELD_DAYINFO_RES, this, &HuntingZoneMgr::onDayInfoRes);
    net.RegMsgAction(MSG_HUNTINGFIELD_EXIT_RES, this, &HuntingZoneMgr::onExitFieldRes);
    net.RegMsgAction(MSG_HUNTINGFIELD_INFO_SYNC, this, &HuntingZoneMgr::onInfoSync);
    net.RegMsgAction(MSG_HUNTINGFIELD_ONEKEY_SYNC, this, &HuntingZoneMgr::OnOneKeyMeetSync);
    net.RegMsgAction(MSG_HUNTINGFIELD_ONEKEYMEET_RES, this, &HuntingZoneMgr::OnOneKeyMeetRes);
    net.RegMsgAction(MSG_HUNTINGFIELD_FIGHTPET_RES, this, &HuntingZoneMgr::OnFightPetRes);
    net.RegMsgAction(MSG_HUNTINGFIELD_ONEKEYCATCH_RES, this, &HuntingZoneMgr::OnOneKeyCatchPetRes);
    // Release leaves this object in place, so a later Init keeps it along with its registered walk
    // checks and a tip that is still showing.
    if (!leaveAction) {
        leaveAction = MakeRef<HuntingZoneLeaveAction>();
    }
}

void HuntingZoneMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
}

std::uint32_t HuntingZoneMgr::GetWeekDay() {
    return static_cast<std::uint32_t>(TimeTool::GetWeekDay());
}

void HuntingZoneMgr::EnterFieldReq() const {
    NetMgr::Instance().SendMsg(MSG_HUNTINGFIELD_ENTER_REQ, MSG::MsgHuntingFieldEnterReq());
}

void HuntingZoneMgr::Exit() const {
    NetMgr::Instance().SendMsg(MSG_HUNTINGFIELD_EXIT_REQ, MSG::MsgHuntingFieldExitReq());
}

void HuntingZoneMgr::OneKeyMeetReq() const {
    NetMgr::Instance().SendMsg(MSG_HUNTINGFIELD_ONEKEYMEET_REQ, MSG::MsgHuntingFieldOneKeyMeetReq());
}

void HuntingZoneMgr::FightPetReq(std::uint32_t index) const {
    MSG::MsgHuntingFieldFightPetReq request;
    request.index = index;
    NetMgr::Instance().SendMsg(MSG_HUNTINGFIELD_FIGHTPET_REQ, request);
}

void HuntingZoneMgr::OneKeyCatchPetReq() const {
    NetMgr::Instance().SendMsg(MSG_HUNTINGFIELD_ONEKEYCATCH_REQ, MSG::MsgHuntingFieldOneKeyCatchReq());
}

void HuntingZoneMgr::onDayInfoRes(Ref<MSG::MsgHuntingFieldDayInfoRes> reply) {
    OnDayInfoResAction(reply);
}

void HuntingZoneMgr::onExitFieldRes(Ref<MSG::MsgHuntingFieldExitRes>) {
    leaveAction->ShowLeaveAction();
    // A negative day is what makes IsInHuntingZone false. The one-key pets are left as they are.
    huntingDay = kOutside;
    meetPetCnt = 0;
}

void HuntingZoneMgr::onInfoSync(Ref<MSG::MsgHuntingFieldInfoSync> sync) {
    huntingDay = sync->day;
    meetPetCnt = sync->meetPetCnt;
    // Raised after both fields are set, so listeners that ask the manager see the new values.
    OnInfoUpdateAction(sync);
}

// Replaces pets by index and keeps the rest: with 1 and 2 held, merging 2 and 3 leaves 1, the new
// 2, and 3. Null entries are skipped because readers of the list use its pets untested. The event
// comes once, after the whole list, even when that is empty.
void HuntingZoneMgr::Merge(const List<Ref<MSG::MsgHuntingOneKeyMeetPetInfo>>& pets) {
    for (const Ref<MSG::MsgHuntingOneKeyMeetPetInfo>& pet : pets) {
        if (pet) {
            onekeyMeetPetInfos.Set(pet->index, pet);
        }
    }
    OnOneKeyMeetPetAction();
}

void HuntingZoneMgr::OnOneKeyMeetSync(Ref<MSG::MsgHuntingOneKeySync> sync) {
    Merge(sync->petInfo);
}

void HuntingZoneMgr::OnOneKeyMeetRes(Ref<MSG::MsgHuntingFieldOneKeyMeetRes> reply) {
    // A reply starts a new set, so old pets must go first; a sync only updates the current one and
    // skips this step.
    onekeyMeetPetInfos.clear();
    Merge(reply->petInfo);
}

void HuntingZoneMgr::OnFightPetRes(Ref<MSG::MsgHuntingFieldFightPetRes> reply) {
    OnFightPetAction(reply->index);
}

// Nothing is read from the reply; changed pet flags reach the map through Merge.
void HuntingZoneMgr::OnOneKeyCatchPetRes(Ref<MSG::MsgHuntingFieldOneKeyCatchRes>) {
    OnOneKeyCatchAction();
}

}  // namespace wm
