/*
 * Keeps the client's picture of the arena by storing what server messages carry and raising events
 * for the windows that draw it. Requests leave the stored teams and rivals alone; these change
 * when a reply or sync arrives. Init has to run first, since it creates the two team lists that
 * the handlers write into and registers the handlers themselves; Release takes the registrations
 * back. The waiting times in the info sync are amounts left, so they are counted down from the
 * moment it arrived.
 */
#include "pvp/arena/arena_mgr.h"

#include "app/game_process_mgr.h"
#include "battle/team/common_formation_info.h"
#include "battle/team/common_formation_ui.h"
#include "config/msg_cfg_tool.h"
#include "core/time_tool.h"
#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "net/server_time_mgr.h"
#include "pets/tables/pet_config.h"
#include "protocol/battle/arena.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "pvp/pvp_formation.h"
#include "pvp/pvp_team.h"
#include "quests/functions/function_token_mgr.h"
#include "ui/boxes/hints_ui.h"

namespace wm {
namespace {

using enum ePlayerArenaPetTeamType;

std::uint32_t Now() {
    return ServerTimeMgr::Instance().GetServerTimestamp();
}

// One matching type is enough, so a pet with two types passes if either is in today's list. A pet
// whose species has no config is refused, and so is each pet while no rule has arrived, because
// the list is then empty.
bool FitsTodaysRule(const Ref<MSG::MsgPetInfo>& pet) {
    const List<ePetAttributeType> allowed =
        ArenaMgr::Instance().GetAllowPetAttrListWeekDay(TimeTool::GetWeekDay());
    const Ref<PetConfig> species = PetConfigMgr::Instance().GetConfig(static_cast<int>(pet->petCfgId), false);
    return species && species->Type.Any([&](ePetAttributeType type) { return allowed.Contains(type); });
}

}  // namespace

WM_GAME_MODULE(ArenaMgr);

void ArenaMgr::Init() {
    // Both lists must exist before the first message arrives: onPetTeamSync and IsCanPetDelete
    // rely on TeamOf finding them.
    petListDict.Set(ePAPTT_Attack, MakeRef<Team>());
    petListDict.Set(ePAPTT_Defend, MakeRef<Team>());
    PetMgr::Instance().RegCheckPetCanDelete(this);
    GameProcessMgr::Instance().OnEnterMainGameAction.Add(this, &ArenaMgr::OnEnterMainGameAction);
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_ARENA_INFO_SYNC, this, &ArenaMgr::onInfoSync);
    net.RegMsgAction(MSG_ARENA_RANK_LIST_RES, this, &ArenaMgr::onArenaRankRes);
    net.RegMsgAction(MSG_ARENA_REFRESH_PLAYER_LIST_RES, this, &ArenaMgr::onArenaPlayerListRes);
    net.RegMsgAction(MSG_ARENA_PETTEAM_SYNC, this, &ArenaMgr::onPetTeamSync);
    net.RegMsgAction(MSG_ARENA_ADDPET_TO_TEAM_RES, this, &ArenaMgr::onAddPetRes);
    net.RegMsgAction(MSG_ARENA_REMOVEPET_FROM_TEAM_RES, this, &ArenaMgr::onRemovePetRes);
    net.RegMsgAction(MSG_ARENA_SWITCHPET_TEAMPET_RES, this, &ArenaMgr::onSwitchPetRes);
    net.RegMsgAction(MSG_ARENA_BUY_ARENAINVITE_RES, this, &ArenaMgr::onBuyArenaInviteRes);
    net.RegMsgAction(MSG_ARENA_FIGHT_RES, this, &ArenaMgr::onArenaFightRes);
    net.RegMsgAction(MSG_ARENA_DEFEATED_INFO_SYNC, this, &ArenaMgr::onArenaDefeatedInfoSync);
    net.RegMsgAction(MSG_ARENA_DEFEATED_DELETE_SYNC, this, &ArenaMgr::onArenaDefeatedDeleteSync);
    net.RegMsgAction(MSG_ARENA_FIGHT_DEFEATED_USER_RES, this, &ArenaMgr::onArenaFightDefeatedRes);
    net.RegMsgAction(MSG_ARENA_REPORT_SYNC, this, &ArenaMgr::onArenaReportSync);
    net.RegMsgAction(MSG_ARENA_PETATTR_RES, this, &ArenaMgr::onArenaPetAttrRes);
    LoginMgr::Instance().OnDisConnecAction.Add(this, &ArenaMgr::OnDisConnecAction);
}

// Takes back what Init registered under this object, so that no event or message calls into it
// afterwards.
void ArenaMgr::Release() {
    PetMgr::Instance().UnRegCheckPetCanDelete(this);
    GameProcessMgr::Instance().OnEnterMainGameAction.RemoveAll(this);
    NetMgr::Instance().UnRegMsgActions(this);
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
}

std::uint32_t ArenaMgr::GetRankIndex() const {
    return msgInfo ? msgInfo->rankIndex : 0;
}

std::uint32_t ArenaMgr::GetArenaPoint() const {
    return msgInfo ? msgInfo->arenaPoint : 0;
}

List<Ref<MSG::MsgPetInfo>> ArenaMgr::GetPetList(ePlayerArenaPetTeamType team) const {
    const Ref<Team> ids = TeamOf(static_cast<std::uint32_t>(team));
    return ids ? PvpTeam::PetsOf(*ids) : List<Ref<MSG::MsgPetInfo>>();
}

// Entries for the same day are joined. The result is empty both when no rule has arrived and when
// the day has no entry, so a caller can't tell the two apart. Days are compared as sent, so
// callers must number them as the server does.
List<ePetAttributeType> ArenaMgr::GetAllowPetAttrListWeekDay(int weekDay) const {
    List<ePetAttributeType> allowed;
    if (!arenaPetAttrRes) {
        return allowed;
    }
    for (const Ref<MSG::MsgArenaWeekDayPetAttr>& day : arenaPetAttrRes->dayPetAttr) {
        if (static_cast<int>(day->weekDay) != weekDay) {
            continue;
        }
        for (const std::uint32_t attribute : day->petAttr) {
            allowed.push_back(static_cast<ePetAttributeType>(attribute));
        }
    }
    return allowed;
}

std::uint32_t ArenaMgr::GetAddFightCntLeftTime() const {
    return msgInfo ? LeftSince(msgInfo->leftAddInviteTime) : 0;
}

std::uint32_t ArenaMgr::GetRefreshLeftTime() const {
    return msgInfo ? LeftSince(msgInfo->leftAddRefreshTime) : 0;
}

// Measures from the sync instead of keeping a ticking counter. With 300 seconds left at the sync,
// it gives 180 after 120 seconds and 0 from 300 seconds on. The comparison comes first because the
// unsigned subtraction would otherwise wrap to a huge number.
std::uint32_t ArenaMgr::LeftSince(std::uint32_t leftAtSync) const {
    const std::uint32_t elapsed = Now() - syncInfoTime;
    return leftAtSync > elapsed ? leftAtSync - elapsed : 0;
}

bool ArenaMgr::IsCanPetDelete(std::uint64_t petId) {
    return !TeamOf(static_cast<std::uint32_t>(ePAPTT_Defend))->Contains(petId);
}

void ArenaMgr::RankListReq() {
    if (!FunctionTokenMgr::Instance().IsOpenSysFunc(eFunctionTokenType::eFTT_ArenaLeague)) {
        return;
    }
    // A time of 0 means that nothing has been requested yet, so the first call passes. After a
    // request at 1000, a call at 1599 is dropped and one at 1600 goes out.
    if (reqRankTime != 0 && Now() - reqRankTime < kRankListInterval) {
        return;
    }
    MSG::MsgArenaRankListReq request;
    request.pageIndex = 1;
    NetMgr::Instance().SendMsg(MSG_ARENA_RANK_LIST_REQ, request);
    // The interval runs from the sending, so calls made while the reply is still on its way are
    // dropped too.
    reqRankTime = Now();
}

void ArenaMgr::ArenaPetAttrReq() {
    if (arenaPetAttrRes) {
        onArenaPetAttrResAciton();
    }
    NetMgr::Instance().SendMsg(MSG_ARENA_PETATTR_REQ, MSG::MsgArenaPetAttrReq());
}

void ArenaMgr::ChallengeReq(std::uint32_t index) {
    MSG::MsgArenaFightReq request;
    request.index = index;
    NetMgr::Instance().SendMsg(MSG_ARENA_FIGHT_REQ, request);
}

void ArenaMgr::RefreshPlayerListReq(bool costDiamond) {
    MSG::MsgArenaRefreshPlayerListReq request;
    request.costDiamond = costDiamond;
    NetMgr::Instance().SendMsg(MSG_ARENA_REFRESH_PLAYER_LIST_REQ, request);
}

void ArenaMgr::AddPetReq(ePlayerArenaPetTeamType team, std::uint64_t petId) {
    MSG::MsgArenaAddpetToTeamReq request;
    request.petTeamType = static_cast<std::uint32_t>(team);
    request.petId = petId;
    NetMgr::Instance().SendMsg(MSG_ARENA_ADDPET_TO_TEAM_REQ, request);
}

void ArenaMgr::RemovePetReq(ePlayerArenaPetTeamType team, std::uint64_t petId) {
    MSG::MsgArenaRemovePetFromTeamReq request;
    request.petTeamType = static_cast<std::uint32_t>(team);
    request.petId = petId;
    NetMgr::Instance().SendMsg(MSG_ARENA_REMOVEPET_FROM_TEAM_REQ, request);
}

// Opens the shared formation window with callbacks that tie it to one team. Adding and removing
// become server requests, and the window redraws when OnPetTeamInfoAction reports the changed
// team.
void ArenaMgr::ShowFormation(ePlayerArenaPetTeamType team) {
    using Pet = CommonFormationInfo::Pet;
    const auto info =
        MakeRef<CommonFormationInfo>(eFunctionTokenType::eFTT_ArenaLeague, eFormationStyle::NormalPvp);
    info->limitCount = kMaxTeamPets;
    info->getPvpFormationPetList = [team] { return ArenaMgr::Instance().GetPetList(team); };
    info->RegisterFocusAction = [this] {
        OnPetTeamInfoAction.Add(this, [] { CommonFormationUI::Instance().Refresh(false); });
    };
    info->UnRegisterFocusAction = [this] { OnPetTeamInfoAction.RemoveAll(this); };
    // The first check that fails gives the hint: same species, then today's rule, which binds the
    // attack team alone, then the limit. With five members a sixth pet passes; with six the next
    // is refused. Each path returns false, since the pet joins the list only in onAddPetRes.
    info->customAddLimit = [team](Pet pet) {
        ArenaMgr& arena = ArenaMgr::Instance();
        const List<Pet> members = arena.GetPetList(team);
        if (PvpFormation::HasSpeciesOf(members, pet)) {
            HintsUI::Instance().ShowByMsgId("ArenaMgr_0");
        } else if (team == ePAPTT_Attack && !FitsTodaysRule(pet)) {
            HintsUI::Instance().ShowByMsgId("ArenaMgr_1");
        } else if (members.Count() >= kMaxTeamPets) {
            HintsUI::Instance().ShowByFormatMsgId("ArenaSelectPetUI_PetMaxNumber", kMaxTeamPets);
        } else {
            arena.AddPetReq(team, pet->petObjId);
        }
        return false;
    };
    // The list shrinks only in onRemovePetRes, once the server has answered.
    info->customRemoveLimit = [team](Pet pet) {
        ArenaMgr::Instance().RemovePetReq(team, pet->petObjId);
        return false;
    };
    info->customRefresh = &PvpFormation::HideRankingParts;
    info->buttonText = MsgCfgTool::GetMessage("QNSDKGameOrderIdMgr_5");
    info->onConfirmClickAction = [] { CommonFormationUI::Instance().SetVisible(false); };
    CommonFormationUI::Instance().ShowUI(info);
}

// Takes the raw number because replies carry it that way. The enum has int beneath it, so the cast
// is valid for other numbers too; they simply find no entry.
Ref<ArenaMgr::Team> ArenaMgr::TeamOf(std::uint32_t type) const {
    return petListDict.Get(static_cast<ePlayerArenaPetTeamType>(type));
}

void ArenaMgr::onInfoSync(Ref<MSG::MsgArenaInfoSync> sync) {
    msgInfo = sync;
    // Set before the event is raised, because listeners read the countdowns that LeftSince
    // measures from this time.
    syncInfoTime = Now();
    OnArenaInfoAction();
}

void ArenaMgr::onArenaRankRes(Ref<MSG::MsgArenaRankListRes> reply) {
    rankItemList = reply->msgRanItems;
    OnArenaRankAction();
}

// The reply replaces the whole list, so the old rivals go first.
void ArenaMgr::onArenaPlayerListRes(Ref<MSG::MsgArenaRefreshPlayerListRes> reply) {
    fightPlayerDict.clear();
    for (const Ref<MSG::MsgArenaFightPlayerItem>& rival : reply->fightItems) {
        fightPlayerDict.Set(rival->userId, rival);
    }
    OnRefreshPlayerListAction();
}

// Overwrites both lists in place and raises the event once, after both are set, so that listeners
// don't see one new team beside an old one.
void ArenaMgr::onPetTeamSync(Ref<MSG::MsgArenaPetTeamSync> sync) {
    *TeamOf(static_cast<std::uint32_t>(ePAPTT_Attack)) = sync->attackPetIds;
    *TeamOf(static_cast<std::uint32_t>(ePAPTT_Defend)) = sync->defendPetIds;
    OnPetTeamInfoAction();
}

// A pet id of 0 changes nothing and raises nothing. Otherwise the pet goes to the end of the team.
void ArenaMgr::onAddPetRes(Ref<MSG::MsgArenaAddpetToTeamRes> reply) {
    if (reply->petId == 0) {
        return;
    }
    if (const Ref<Team> team = TeamOf(reply->petTeamType)) {
        team->push_back(reply->petId);
        OnPetTeamInfoAction();
    }
}

void ArenaMgr::onRemovePetRes(Ref<MSG::MsgArenaRemovePetFromTeamRes> reply) {
    if (reply->petId == 0) {
        return;
    }
    if (const Ref<Team> team = TeamOf(reply->petTeamType)) {
        team->Remove(reply->petId);
        OnPetTeamInfoAction();
    }
}

void ArenaMgr::onSwitchPetRes(Ref<MSG::MsgArenaSwitchPetTeamPetRes> reply) {
    const Ref<Team> team = reply ? TeamOf(reply->petTeamType) : nullptr;
    if (!team) {
        return;
    }
    if (PvpTeam::SwapPets(*team, reply->petId1, reply->petId2)) {
        OnPetTeamInfoAction();
    }
}

void ArenaMgr::onArenaFightRes(Ref<MSG::MsgArenaFightRes> reply) {
    OnArenaFightResAction(reply);
}

// Merges into what is held: a winner already listed gets the newer item, and the others stay until
// onArenaDefeatedDeleteSync names them or the connection drops.
void ArenaMgr::onArenaDefeatedInfoSync(Ref<MSG::MsgArenaDefeatedInfoSync> sync) {
    for (const Ref<MSG::MsgArenaDefeatedItem>& item : sync->defeatedItems) {
        arenaDefeatedDict.Set(item->winUserId, item);
    }
    OnArenaDefeatedInfoAction();
}

void ArenaMgr::onArenaDefeatedDeleteSync(Ref<MSG::MsgArenaDefeatedDeleteSync> sync) {
    for (const std::uint64_t winner : sync->winUserId) {
        arenaDefeatedDict.Remove(winner);
    }
    OnArenaDefeatedInfoAction();
}

void ArenaMgr::onArenaFightDefeatedRes(Ref<MSG::MsgArenaFightDeafeatedRes> reply) {
    OnArenaFightDefeatedResAction(reply);
}

void ArenaMgr::onArenaReportSync(Ref<MSG::MsgArenaReportSync> sync) {
    for (const Ref<MSG::MsgArenaReportInfo>& report : sync->arenaReportInfo) {
        reportInfoList.push_back(report);
        // Trimming after each push means that one removal is enough. With 20 reports held, the
        // next one pushes out the oldest, at index 0.
        if (reportInfoList.Count() > kMaxReports) {
            reportInfoList.RemoveAt(0);
        }
    }
}

void ArenaMgr::onArenaPetAttrRes(Ref<MSG::MsgArenaPetAttrRes> reply) {
    arenaPetAttrRes = reply;
    onArenaPetAttrResAciton();
}

void ArenaMgr::OnEnterMainGameAction() {
    RankListReq();
    ArenaPetAttrReq();
}

// With msgInfo gone, rank, points and both countdowns read 0 until the next onInfoSync. The teams
// and the weekday rule stay until newer ones replace them.
void ArenaMgr::OnDisConnecAction() {
    msgInfo = nullptr;
    syncInfoTime = 0;
    rankItemList.clear();
    fightPlayerDict.clear();
    arenaDefeatedDict.clear();
}

}  // namespace wm
