/*
 * Keeps a copy of the server's teams as lists of pet ids, one for each kind. A sync message
 * replaces whole teams, while add, remove and switch replies edit the stored list, and
 * OnPetTeamInfoAction fires after such a change. The request methods only check the copy and send;
 * they leave it as it is until the reply arrives. The teams also have a say in whether PetMgr may
 * delete a pet.
 */
#include "battle/team/common_pet_team_mgr.h"

#include "engine/base/log.h"
#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "protocol/pets/common_team.pb.h"

namespace wm {
namespace {

using enum eCommonPetTeamType;

// The order decides which team is named when a pet is in several: the first match is reported.
constexpr eCommonPetTeamType kHoldingTeams[] = {eCPTC_Forest, eCPTC_AttrConquest, eCPTC_Detective1,
                                                eCPTC_Detective2, eCPTC_Detective3};

template <class Message>
eCommonPetTeamType KindOf(const Ref<Message>& message) {
    return static_cast<eCommonPetTeamType>(message->petTeamType);
}

// Searches from the end and gives -1 when the id is absent: in {5, 7, 5}, id 5 is at 2.
int LastIndexOf(const List<std::uint64_t>& team, std::uint64_t petId) {
    int index = team.Count() - 1;
    while (index >= 0 && team[index] != petId) {
        --index;
    }
    return index;
}

template <class Request>
void SendFor(eCommonPetTeamType kind, MsgTypes type, Request request) {
    request.petTeamType = static_cast<std::uint32_t>(kind);
    // The value is unsigned, so one comparison turns away eCPTC_Cnt and above as well as negative
    // kinds, which wrap to huge numbers.
    if (request.petTeamType < static_cast<std::uint32_t>(eCPTC_Cnt)) {
        NetMgr::Instance().SendMsg(type, request);
    }
}

}  // namespace

WM_GAME_MODULE(CommonPetTeamMgr);

void CommonPetTeamMgr::Init() {
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_COMMONPETTEAM_INFO_SYNC, this, &CommonPetTeamMgr::OnInfoSync);
    net.RegMsgAction(MSG_COMMONPETTEAM_ADDPET_TO_TEAM_RES, this, &CommonPetTeamMgr::OnAddRes);
    net.RegMsgAction(MSG_COMMONPETTEAM_REMOVEPET_FROM_TEAM_RES, this, &CommonPetTeamMgr::OnRemoveRes);
    net.RegMsgAction(MSG_COMMONPETTEAM_SWITCHPET_TEAMPET_RES, this, &CommonPetTeamMgr::OnSwitchRes);
    LoginMgr::Instance().OnDisConnecAction.Add(this, &CommonPetTeamMgr::OnDisConnecAction);
    PetMgr::Instance().RegCheckPetCanDelete(this);
}

void CommonPetTeamMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
    PetMgr::Instance().UnRegCheckPetCanDelete(this);
}

List<Ref<MSG::MsgPetInfo>> CommonPetTeamMgr::GetPetList(eCommonPetTeamType kind) const {
    List<Ref<MSG::MsgPetInfo>> pets;
    const Ref<Team> team = TeamOf(kind);
    if (!team) {
        Log::Debug("GetPetList -> Empty");
        return pets;
    }
    // Ids {11, 12, 0, 13} give at most pets 11 and 12: a 0 ends the team, while an id without a
    // pet is merely skipped.
    for (const std::uint64_t petId : *team) {
        if (petId == 0) {
            break;
        }
        if (const Ref<MSG::MsgPetInfo> pet = PetMgr::Instance().GetPetInfoByPetId(petId)) {
            pets.push_back(pet);
        }
    }
    Log::Debug("GetPetList number -> {0}", pets.Count());
    return pets;
}

bool CommonPetTeamMgr::IsContainPetId(eCommonPetTeamType kind, std::uint64_t petId) const {
    return TeamOf(kind) && TeamOf(kind)->Contains(petId);
}

void CommonPetTeamMgr::AddPetReq(eCommonPetTeamType kind, std::uint64_t petId) {
    // IsContainPetId alone would not do here, since it is false for a missing team as well.
    if (TeamOf(kind) && !IsContainPetId(kind, petId)) {
        MSG::MsgCommonPetTeamAddpetToTeamReq request;
        request.petId = petId;
        SendFor(kind, MSG_COMMONPETTEAM_ADDPET_TO_TEAM_REQ, request);
    }
}

void CommonPetTeamMgr::RemovePetReq(eCommonPetTeamType kind, std::uint64_t petId) {
    if (IsContainPetId(kind, petId)) {
        MSG::MsgCommonPetTeamRemovePetFromTeamReq request;
        request.petId = petId;
        SendFor(kind, MSG_COMMONPETTEAM_REMOVEPET_FROM_TEAM_REQ, request);
    }
}

void CommonPetTeamMgr::SwitchPetReq(eCommonPetTeamType kind, std::uint64_t petId1, std::uint64_t petId2) {
    if (IsContainPetId(kind, petId1) && IsContainPetId(kind, petId2)) {
        MSG::MsgCommonPetTeamSwitchPetTeamPetReq request;
        request.petId1 = petId1;
        request.petId2 = petId2;
        SendFor(kind, MSG_COMMONPETTEAM_SWITCHPET_TEAMPET_REQ, request);
    }
}

bool CommonPetTeamMgr::IsCanPetDelete(std::uint64_t petId) {
    for (const eCommonPetTeamType kind : kHoldingTeams) {
        if (IsContainPetId(kind, petId)) {
            // Remembered for GetPetCanDeleteType, whose answer has a meaning only after this
            // method has returned false.
            checkPetTeamType = kind;
            return false;
        }
    }
    return true;
}

// The reason is a base value plus the team kind, so eCPTC_Detective1 gives the base plus 4; the
// reasons must therefore follow the order of the kinds.
ePetCanDeleteType CommonPetTeamMgr::GetPetCanDeleteType() {
    return static_cast<ePetCanDeleteType>(static_cast<int>(ePetCanDeleteType::ePCDT_CommonPetTeamBase) +
                                          static_cast<int>(checkPetTeamType));
}

void CommonPetTeamMgr::OnInfoSync(Ref<MSG::MsgCommonPetTeamInfoSync> sync) {
    for (const Ref<MSG::MsgCommonPetTeamInfo>& info : sync->petTeamInfo) {
        // The new list is in place before the event, so listeners read the new team; teams later
        // in the message are still the old ones at that moment.
        petListDict.Set(KindOf(info), MakeRef<Team>(info->petTeamIds));
        OnPetTeamInfoAction(KindOf(info));
    }
}

void CommonPetTeamMgr::OnAddRes(Ref<MSG::MsgCommonPetTeamAddpetToTeamRes> reply) {
    // A reply with pet id 0, or for a team that was never synced, changes nothing and fires no
    // event.
    if (const Ref<Team> team = TeamOf(KindOf(reply)); team && reply->petId != 0) {
        team->push_back(reply->petId);
        OnPetTeamInfoAction(KindOf(reply));
    }
}

void CommonPetTeamMgr::OnRemoveRes(Ref<MSG::MsgCommonPetTeamRemovePetFromTeamRes> reply) {
    if (const Ref<Team> team = TeamOf(KindOf(reply)); team && reply->petId != 0) {
        team->Remove(reply->petId);
        OnPetTeamInfoAction(KindOf(reply));
    }
}

void CommonPetTeamMgr::OnSwitchRes(Ref<MSG::MsgCommonPetTeamSwitchPetTeamPetRes> reply) {
    const Ref<Team> team = TeamOf(KindOf(reply));
    if (!team) {
        return;
    }
    const int first = LastIndexOf(*team, reply->petId1);
    const int second = LastIndexOf(*team, reply->petId2);
    // Both pets must be found, at different places, or the event would announce a change that did
    // not happen.
    if (first >= 0 && second >= 0 && first != second) {
        std::swap((*team)[first], (*team)[second]);
        OnPetTeamInfoAction(KindOf(reply));
    }
}

void CommonPetTeamMgr::OnDisConnecAction() {
    Log::Debug("commonpet team mgr clear");
    // The lists are emptied in place and the keys stay, so TeamOf still returns a team, now
    // without pets; no event is fired.
    for (const Ref<Team>& team : petListDict.Values()) {
        team->clear();
    }
}

}  // namespace wm
