/*
 * Caches the cross-server league's state from server messages and sends the player's requests.
 * Init creates the teams and registers the message handlers; a handler stores what it keeps and
 * then raises an event, so that windows can read the new state through the getters. The Req
 * methods only send: an added or removed pet reaches the cached team when the reply comes, not
 * when the request leaves. A disconnect empties the cached info, ranks and team contents, after
 * which lookups fall back to zeros, nulls or empty lists until new messages come.
 */
#include "pvp/cross_league/cross_pvp_league_mgr.h"

#include "battle/team/common_formation_info.h"
#include "battle/team/common_formation_ui.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/scene/node.h"
#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "net/server_time_mgr.h"
#include "pets/pet_tool.h"
#include "protocol/battle/cross_pvp_league.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "pvp/cross_league/cross_fight_type.h"
#include "pvp/cross_league/cross_league_checks.h"
#include "pvp/pvp_formation.h"
#include "pvp/pvp_team.h"
#include "ui/boxes/hints_ui.h"

namespace wm {
namespace {

constexpr std::uint32_t kFormationTeam = 0;
constexpr int kMainRank = 0;
constexpr int kLeague = cCrossFightType::eCFT_NormalPvp;

void SetLabelIfPresent(Handle<Node> container, std::string_view path, std::string text) {
    if (const Handle<Label> label = container->Get<Label>(path)) {
        label->SetText(std::move(text));
    }
}

void ShowRankFigures(Handle<Node> container) {
    PvpFormation::HideRankingParts(container);
    const Handle<Node> ranking = container->Find("RankingContainer");
    if (!ranking) {
        return;
    }
    const CrossPvpLeagueMgr& league = CrossPvpLeagueMgr::Instance();
    SetLabelIfPresent(ranking, "TitleSprite3/NumLabel",
                      std::to_string(league.GetLeaguePoint(kLeague, kMainRank)));
    const std::uint32_t rank = league.GetRankIndex(kLeague, kMainRank);
    // A rank of 0 stands for no rank, whether no rank info has come or the server sent 0. Rank 12
    // is shown as "12" between two configured texts, rank 0 as a message of its own.
    SetLabelIfPresent(ranking, "TitleSprite4/NumLabel",
                      rank != 0 ? MsgCfgTool::GetMessage("PHPChannelDownloadUrl_0") + std::to_string(rank) +
                                      MsgCfgTool::GetMessage("CrossPvpLeagueMgr_3")
                                : MsgCfgTool::GetMessage("CrossPvpLeagueMgr_1"));
    SetLabelIfPresent(ranking, "TitleSprite1/NumLabel", league.GetWinRateText());
    const Ref<MSG::MsgCrossPvpLeagueInfoSync>& info = league.GetLeagueInfoSync();
    SetLabelIfPresent(ranking, "TitleSprite2/NumLabel", std::to_string(info ? info->winNumber : 0));
}

}  // namespace

WM_GAME_MODULE(CrossPvpLeagueMgr);

void CrossPvpLeagueMgr::Init() {
    // The teams exist before the message handlers are registered, and only indexes 0 to 2 get one:
    // a message for index 3 finds no team and is ignored.
    for (std::uint32_t teamIndex = 0; teamIndex < kTeamCount; ++teamIndex) {
        petTeamListDict.Set(teamIndex, MakeRef<Team>());
    }
    LoginMgr::Instance().OnDisConnecAction.Add(this, &CrossPvpLeagueMgr::clear);
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_CROSSPVPLEAGUE_INFO_SYNC, this, &CrossPvpLeagueMgr::onInfoSync);
    net.RegMsgAction(MSG_CROSSPVPLEAGUE_PLAYERRANKINFO_SYNC, this, &CrossPvpLeagueMgr::onPlayerRankInfoSync);
    net.RegMsgAction(MSG_CROSSPVPLEAGUE_START_SEARCH_RES, this, &CrossPvpLeagueMgr::onStartSearchRes);
    net.RegMsgAction(MSG_CROSSPVPLEAGUE_CANCEL_SEARCH_RES, this, &CrossPvpLeagueMgr::onCancelSearchRes);
    net.RegMsgAction(MSG_CROSSPVPLEAGUE_PET_TEAM_SYNC, this, &CrossPvpLeagueMgr::onPetTeamSync);
    net.RegMsgAction(MSG_CROSSPVPLEAGUE_ADDPET_TO_TEAM_RES, this, &CrossPvpLeagueMgr::onAddPetRes);
    net.RegMsgAction(MSG_CROSSPVPLEAGUE_REMOVEPET_FROM_TEAM_RES, this, &CrossPvpLeagueMgr::onRemovePetRes);
    net.RegMsgAction(MSG_CROSSPVPLEAGUE_RULEDESC_RES, this, &CrossPvpLeagueMgr::onRuleDescRes);
    net.RegMsgAction(MSG_CROSSPVPLEAGUE_RANK_RES, this, &CrossPvpLeagueMgr::onRankRes);
}

void CrossPvpLeagueMgr::Release() {
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
    NetMgr::Instance().UnRegMsgActions(this);
}

Ref<MSG::MsgCrossPvpLeaguePlayerRankInfoSync> CrossPvpLeagueMgr::GetPlayerRankInfo(int crossFightType,
                                                                                   int rankType) const {
    // Two lookups, because a fight type has an inner map only after its first sync. A missing
    // fight type or rank type gives null, which the figures below turn into 0.
    const auto* ranks = playerRankInfoDict.Find(crossFightType);
    return ranks ? ranks->Get(rankType) : nullptr;
}

std::uint32_t CrossPvpLeagueMgr::GetLeaguePoint(int crossFightType, int rankType) const {
    const auto info = GetPlayerRankInfo(crossFightType, rankType);
    return info ? info->leaguePoint : 0;
}

std::uint32_t CrossPvpLeagueMgr::GetRankIndex(int crossFightType, int rankType) const {
    const auto info = GetPlayerRankInfo(crossFightType, rankType);
    return info ? info->crossRankIndex : 0;
}

std::uint32_t CrossPvpLeagueMgr::GetServerRankIndex(int crossFightType, int rankType) const {
    const auto info = GetPlayerRankInfo(crossFightType, rankType);
    return info ? info->serverRankIndex : 0;
}

Ref<CrossPvpLeagueMgr::RankList> CrossPvpLeagueMgr::GetAllRankList(int crossFightType, int subType) const {
    const auto* lists = playerRankListDict.Find(crossFightType);
    return lists ? lists->Get(subType) : nullptr;
}

List<Ref<MSG::MsgPetInfo>> CrossPvpLeagueMgr::GetTeamPetList(int teamIndex) const {
    // The sign is tested before the cast, since -1 would become 4294967295. A negative or unknown
    // index gives an empty list.
    const Ref<Team> team = teamIndex >= 0 ? TeamOf(static_cast<std::uint32_t>(teamIndex)) : nullptr;
    return team ? PvpTeam::PetsOf(*team) : List<Ref<MSG::MsgPetInfo>>();
}

bool CrossPvpLeagueMgr::IsInSeasonTime() const {
    if (!leagueInfoSync) {
        return false;
    }
    // Server time is read once, so all windows are compared with the same moment. A window from
    // 100 to 200 is open at 100 and at 200, and closed at 201.
    const std::uint32_t now = ServerTimeMgr::Instance().GetDateTimeValue();
    return leagueInfoSync->leagueTimeInterval.Any(
        [&](const Ref<MSG::MsgCrossServerLeagueTimeInterval>& open) {
            return open->startTimeStamp <= now && now <= open->endTimeStamp;
        });
}

std::string CrossPvpLeagueMgr::GetWinRateText() const {
    const std::uint32_t wins = leagueInfoSync ? leagueInfoSync->winNumber : 0;
    const std::uint32_t fights = leagueInfoSync ? wins + leagueInfoSync->loseNumber : 0;
    // Leaves before the division: 0 / 0 gives NaN as a float, and converting NaN to an unsigned
    // integer is undefined. This covers missing info as well.
    if (fights == 0) {
        return Format("{0}%", 0);
    }
    // With 2 wins and 1 loss, 2 / 3 * 100 is about 66.67, and the cast drops the fraction, so the
    // text is "66%".
    const float rate = static_cast<float>(wins) / static_cast<float>(fights) * 100.0f;
    return Format("{0}%", static_cast<std::uint32_t>(rate));
}

void CrossPvpLeagueMgr::StartSearchReq(std::uint32_t teamIndex) {
    MSG::MsgCrossPvpLeagueStartSearchReq request;
    request.teamIndex = teamIndex;
    request.crossFightType = static_cast<std::uint32_t>(kLeague);
    NetMgr::Instance().SendMsg(MSG_CROSSPVPLEAGUE_START_SEARCH_REQ, request);
}

void CrossPvpLeagueMgr::CancelSearchReq() {
    MSG::MsgCrossPvpLeagueCancelSearchReq request;
    request.crossFightType = lastCrossFightType;
    NetMgr::Instance().SendMsg(MSG_CROSSPVPLEAGUE_CANCEL_SEARCH_REQ, request);
}

void CrossPvpLeagueMgr::AddPetToTeamReq(std::uint32_t teamIndex, std::uint64_t petId) {
    MSG::MsgCrossPvpLeagueAddpetToTeamReq request;
    request.teamIndex = teamIndex;
    request.petId = petId;
    NetMgr::Instance().SendMsg(MSG_CROSSPVPLEAGUE_ADDPET_TO_TEAM_REQ, request);
}

void CrossPvpLeagueMgr::RemovePetFromTeamReq(std::uint32_t teamIndex, std::uint64_t petId) {
    MSG::MsgCrossPvpLeagueRemovePetFromTeamReq request;
    request.teamIndex = teamIndex;
    request.petId = petId;
    NetMgr::Instance().SendMsg(MSG_CROSSPVPLEAGUE_REMOVEPET_FROM_TEAM_REQ, request);
}

void CrossPvpLeagueMgr::RuleDescReq() {
    NetMgr::Instance().SendMsg(MSG_CROSSPVPLEAGUE_RULEDESC_REQ, MSG::MsgCrossPvpLeagueRuleDescReq());
}

// The list does not come back from this call: onRankRes stores it under the pair named in the
// reply and raises OnRankInfoUpdate, after which GetAllRankList finds it.
void CrossPvpLeagueMgr::GetRankInfoReq(int crossFightType, int type) {
    MSG::MsgCrossPvpLeagueRankReq request;
    request.crossFightType = static_cast<std::uint32_t>(crossFightType);
    request.type = static_cast<std::uint32_t>(type);
    NetMgr::Instance().SendMsg(MSG_CROSSPVPLEAGUE_RANK_REQ, request);
}

void CrossPvpLeagueMgr::StartToMatch(int teamIndex) {
    const List<Ref<MSG::MsgPetInfo>> pets = GetTeamPetList(teamIndex);
    if (pets.empty()) {
        HintsUI::Instance().ShowByFormatMsgId("PvpLeagueMatchUI_PetMinNumber", 1);
        return;
    }
    if (CrossLeagueChecks::RefuseTeam(pets)) {
        return;
    }
    // The index cannot be negative here, because GetTeamPetList gives an empty list for such an
    // index and the method has already returned.
    StartSearchReq(static_cast<std::uint32_t>(teamIndex));
}

void CrossPvpLeagueMgr::ShowFormation() {
    using Pet = CommonFormationInfo::Pet;
    const auto info =
        MakeRef<CommonFormationInfo>(eFunctionTokenType::eFTT_PvpLeague, eFormationStyle::NormalPvp);
    info->limitCount = kMaxTeamPets;
    info->getPvpFormationPetList = [] {
        return CrossPvpLeagueMgr::Instance().GetTeamPetList(kFormationTeam);
    };
    // Subscribed under the manager itself, so UnRegisterFocusAction can remove it by the same
    // owner. This is what redraws the window when an add or remove reply changes the team.
    info->RegisterFocusAction = [this] {
        OnPetTeamInfoAction.Add(this, [] { CommonFormationUI::Instance().Refresh(false); });
    };
    info->UnRegisterFocusAction = [this] { OnPetTeamInfoAction.RemoveAll(this); };
    // The team changes only by the server's reply.
    info->customAddLimit = [](Pet pet) {
        CrossPvpLeagueMgr& league = CrossPvpLeagueMgr::Instance();
        if (PvpFormation::HasSpeciesOf(league.GetTeamPetList(kFormationTeam), pet)) {
            HintsUI::Instance().ShowByMsgId("ArenaMgr_0");
        } else {
            league.AddPetToTeamReq(kFormationTeam, pet->petObjId);
        }
        // False even after a request: the pet joins the team in onAddPetRes, and
        // OnPetTeamInfoAction then refreshes the window.
        return false;
    };
    info->customRemoveLimit = [](Pet pet) {
        CrossPvpLeagueMgr::Instance().RemovePetFromTeamReq(kFormationTeam, pet->petObjId);
        return false;
    };
    info->customRefresh = &ShowRankFigures;
    info->buttonText = MsgCfgTool::GetMessage("QNSDKGameOrderIdMgr_5");
    // Hiding the window is enough, as each change was already sent when it was made.
    info->onConfirmClickAction = [] { CommonFormationUI::Instance().SetVisible(false); };
    CommonFormationUI::Instance().ShowUI(info);
}

void CrossPvpLeagueMgr::onInfoSync(Ref<MSG::MsgCrossPvpLeagueInfoSync> sync) {
    leagueInfoSync = sync;
    OnInfoUpdateAction();
}

void CrossPvpLeagueMgr::onPlayerRankInfoSync(Ref<MSG::MsgCrossPvpLeaguePlayerRankInfoSync> sync) {
    playerRankInfoDict[static_cast<int>(sync->crossFightType)].Set(static_cast<int>(sync->rankType), sync);
    OnInfoUpdateAction();
}

void CrossPvpLeagueMgr::onStartSearchRes(Ref<MSG::MsgCrossPvpLeagueStartSearchRes> reply) {
    // Stored before the event is raised, so a listener that cancels from inside its callback
    // already sends the new fight type. The value is kept whatever the error code says.
    lastCrossFightType = reply->crossFightType;
    OnSearchResAction(reply->crossFightType, reply->errorCode);
}

void CrossPvpLeagueMgr::onCancelSearchRes(Ref<MSG::MsgCrossPvpLeagueCancelSearchRes> reply) {
    lastCrossFightType = reply->crossFightType;
    OnCancelResAction(reply->crossFightType, reply->errorCode);
}

void CrossPvpLeagueMgr::onPetTeamSync(Ref<MSG::MsgCrossPvpLeaguePetTeamSync> sync) {
    // Each team named in the message is replaced whole, not merged; teams it leaves out keep their
    // ids, and unknown indexes are skipped. Listeners are told once, after the last team.
    for (const Ref<MSG::MsgCrossPvpLeaguePetTeam>& sent : sync->petTeams) {
        if (const Ref<Team> team = TeamOf(sent->teamIndex)) {
            *team = sent->petIds;
        }
    }
    OnPetTeamInfoAction();
}

// Only a team that already holds more than six ids ignores the reply; the server keeps the count.
void CrossPvpLeagueMgr::onAddPetRes(Ref<MSG::MsgCrossPvpLeagueAddpetToTeamRes> reply) {
    const Ref<Team> team = reply ? TeamOf(reply->teamIndex) : nullptr;
    // An id of 0 is not stored here, since GetTeamPetList stops at the first 0 and would hide the
    // pets after it.
    if (!team || team->Count() > kMaxTeamPets || reply->petId == 0) {
        return;
    }
    team->push_back(reply->petId);
    OnPetTeamInfoAction();
}

void CrossPvpLeagueMgr::onRemovePetRes(Ref<MSG::MsgCrossPvpLeagueRemovePetFromTeamRes> reply) {
    const Ref<Team> team = reply ? TeamOf(reply->teamIndex) : nullptr;
    if (!team || team->empty() || reply->petId == 0) {
        return;
    }
    team->Remove(reply->petId);
    OnPetTeamInfoAction();
}

void CrossPvpLeagueMgr::onRuleDescRes(Ref<MSG::MsgCrossPvpLeagueRuleDescRes> reply) {
    // Not cached: a window has to be subscribed when the reply comes in, or it misses the text.
    OnRuleDescAction(reply);
}

void CrossPvpLeagueMgr::onRankRes(Ref<MSG::MsgCrossPvpLeagueRankRes> reply) {
    const auto crossFightType = static_cast<int>(reply->crossFightType);
    const auto type = static_cast<int>(reply->type);
    // A new list is made for each reply, so a caller still holding an earlier Ref keeps its old
    // entries unchanged.
    playerRankListDict[crossFightType].Set(type, MakeRef<RankList>(reply->rankPlayerInfo));
    OnRankInfoUpdate(crossFightType, type);
}

void CrossPvpLeagueMgr::clear() {
    leagueInfoSync = nullptr;
    // Emptied in place, not removed from the map: Init alone creates the teams, and without them
    // TeamOf would find none and later team syncs would be dropped. No event is raised here, so
    // open windows are not told.
    for (const Ref<Team>& team : petTeamListDict.Values()) {
        team->clear();
    }
    playerRankInfoDict.clear();
    playerRankListDict.clear();
}

}  // namespace wm
