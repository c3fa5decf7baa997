#include "sandbox/features/league.h"

#include <array>

#include "battle/fight_enums.h"
#include "protocol/battle/pvp_league.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "pvp/grades/pvp_grade_type.h"
#include "sandbox/battle/battle.h"
#include "sandbox/features/achievements.h"
#include "sandbox/features/daily_tasks.h"
#include "sandbox/features/grades.h"
#include "sandbox/features/ladder_players.h"
#include "sandbox/features/league_search.h"
#include "sandbox/features/league_teams.h"
#include "sandbox/features/pet_rules.h"
#include "sandbox/features/pets.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/calendar.h"
#include "sandbox/server/gm_commands.h"

// Matchmaking is other people's work: a search finds a scripted rival a few seconds later, and the searching
// team fights the rival's line-up in the league's robot room, a bout that leaves no wound. The league is open
// all day.
namespace wm::sandbox {
namespace {

constexpr std::uint32_t kLeague = static_cast<std::uint32_t>(eGradeLeagueType::eGLT_PvpLeague);
constexpr std::uint32_t kFightsADay = 10;
constexpr std::uint32_t kWinPoints = 30;
constexpr std::uint32_t kLosePoints = 10;
constexpr std::uint32_t kSeasonDays = 28;
constexpr std::uint32_t kDaySeconds = 86400;

struct Rival {
    std::array<std::uint32_t, 3> species;
    std::uint32_t level;
};
constexpr std::array<Rival, 3> kRivals = {{{{7, 1, 4}, 12}, {{10, 13, 7}, 14}, {{13, 4, 10}, 13}}};

struct LeagueRecord {
    static constexpr char kSection[] = "league";
    std::int64_t day = 0;
    std::uint32_t fights = 0;
    std::uint32_t wins = 0;
    std::uint32_t losses = 0;
    LeagueTeams teams;
};
WM_SANDBOX_SAVED(LeagueRecord, day, fights, wins, losses, teams);

struct Search : LeagueSearch {};

/// The scripted players of the ladder, from 1.
std::uint32_t LadderPoints(std::uint32_t place) {
    return 1200 - 120 * place;
}

LeagueRecord& RecordOf(Session& session) {
    LeagueRecord& record = RoleOf(session).Section<LeagueRecord>();
    PadLeagueTeams(record.teams);
    if (record.day != Today(session.Server())) {
        record.day = Today(session.Server());
        record.fights = 0;
    }
    return record;
}

void SendBaseInfo(Session& session) {
    const LeagueRecord& record = RecordOf(session);
    MSG::MsgPvpLeagueBaseInfoSync info;
    info.point = GradePoints(session, kLeague);
    info.seasonCfgId = 1;
    info.enterTicket = kFightsADay - record.fights;
    info.winNumber = record.wins;
    info.loseNumber = record.losses;
    session.Send(MSG_PVPLEAGUE_BASEINFO_SYNC, info);
}

void SendSeason(Session& session) {
    const std::uint32_t now = session.Server().Now();
    MSG::MsgPvpLeagueSeasonInfoSync season;
    season.seasonIndex = 1;
    season.seasonBeginTime = now - kSeasonDays / 2 * kDaySeconds;
    season.seasonEndTime = now + kSeasonDays / 2 * kDaySeconds;
    season.pvpleagueDesc = "The first season of the realm's league.";
    season.maxPetNumber = kLeagueMostPets;
    season.petLvLimit = 100;
    const auto open = MakeRef<MSG::MsgPvpDayOpenTimeInterval>();
    open->startTime = 0;
    open->endTime = kDaySeconds - 1;
    season.dayDayOpenTime.push_back(open);
    session.Send(MSG_PVPLEAGUE_SEASONINFO_SYNC, season);
}

void SendTeams(Session& session) {
    SendLeagueTeams<MSG::MsgPvpLeaguePetTeamSync, MSG::MsgPvpLeaguePetTeam>(session, RecordOf(session).teams,
                                                                            MSG_PVPLEAGUE_PET_TEAM_SYNC);
}

void SendRankList(Session& session) {
    const std::uint32_t own = GradePoints(session, kLeague);
    MSG::MsgPvpLeagueRankListRes reply;
    for (std::size_t which = 0; which < kLadderPlayers.size(); ++which) {
        const LadderPlayer& player = kLadderPlayers[which];
        const auto row = MakeRef<MSG::MsgPvpLeagueRankItem>();
        row->userId = LadderPlayerId(which);
        row->name = player.name;
        row->lv = player.level;
        row->point = LeagueLadderPoints(which);
        row->rankIndex = LeagueLadderPlace(which, own);
        DressLadderRow(session.Server(), *row, which);
        row->fightPower = TeamFightPower(session.Server(), LadderPlayerTeam(session.Server(), which));
        reply.msgRankItems.push_back(row);
    }
    reply.rankIndex = LeaguePlace(own);
    session.Send(MSG_PVPLEAGUE_RANKLIST_RES, reply);
}

// The trainer card reads the role's place from the last rank list, so each place that the points move to is
// sent unasked.
void SendStanding(Session& session) {
    SendBaseInfo(session);
    SendRankList(session);
}

void OnEnterWorld(Session& session) {
    SendStanding(session);
    SendSeason(session);
    SendTeams(session);
}

void OnAddPet(Session& session, const MSG::MsgPvpLeagueAddpetToTeamReq& request) {
    AddToLeagueTeam<MSG::MsgPvpLeagueAddpetToTeamRes>(session, RecordOf(session).teams, request,
                                                      kLeagueMostPets, MSG_PVPLEAGUE_ADDPET_TO_TEAM_RES);
}

void OnRemovePet(Session& session, const MSG::MsgPvpLeagueRemovePetFromTeamReq& request) {
    RemoveFromLeagueTeam<MSG::MsgPvpLeagueRemovePetFromTeamRes>(session, RecordOf(session).teams, request,
                                                                MSG_PVPLEAGUE_REMOVEPET_FROM_TEAM_RES);
}

void Finish(Session& session, ePlayerFightResult outcome) {
    LeagueRecord& record = RecordOf(session);
    const std::uint32_t points = GradePoints(session, kLeague);
    CountDailyTask(session, DailyTaskType::eDTT_PvpLeague);
    if (outcome == ePlayerFightResult::ePFR_Win) {
        ++record.wins;
        CountAchievement(session, eAchievementType::eAT_PvpLeague);
        SetGradePoints(session, kLeague, points + kWinPoints);
    } else {
        ++record.losses;
        SetGradePoints(session, kLeague, points > kLosePoints ? points - kLosePoints : 0);
    }
    SendStanding(session);
}

void Match(Session& session) {
    LeagueRecord& record = RecordOf(session);
    const Rival& rival = kRivals[(record.wins + record.losses) % kRivals.size()];
    LineUp rivals;
    for (const std::uint32_t species : rival.species) {
        rivals.push_back(MakePet(session.Server(), species, rival.level));
    }
    const List<std::uint64_t>* team = LeagueTeamAt(record.teams, session.State<Search>().teamIndex);
    if (team && StartTeamBattle(session, eFightRoomType::eFRT_PvpLeagueRobot, BoutTeam(session, *team),
                                rivals, {Finish})) {
        ++record.fights;
        SendBaseInfo(session);
    }
}

void OnStartSearch(Session& session, const MSG::MsgPvpLeagueStartSearchReq& request) {
    LeagueRecord& record = RecordOf(session);
    MSG::MsgPvpLeagueStartSearchRes reply;
    reply.errorCode = StartLeagueSearch<Search>(session, record.fights < kFightsADay, record.teams,
                                                request.teamIndex, Match);
    session.Send(MSG_PVPLEAGUE_START_SEARCH_RES, reply);
}

// A reply that says the search did not begin, with none begun.
void RefuseSearch(Session& session, const MSG::MsgPvpLeagueStartSearchReq&) {
    MSG::MsgPvpLeagueStartSearchRes reply;
    reply.errorCode = kLeagueErrorNoFights;
    session.Send(MSG_PVPLEAGUE_START_SEARCH_RES, reply);
}

void OnCancelSearch(Session& session, const MSG::MsgPvpLeagueCancelSearchReq&) {
    MSG::MsgPvpLeagueCancelSearchRes reply;
    reply.errorCode = CancelLeagueSearch<Search>(session);
    session.Send(MSG_PVPLEAGUE_CANCEL_SEARCH_RES, reply);
}

void OnRankList(Session& session, const MSG::MsgPvpLeagueRankListReq&) {
    SendRankList(session);
}

/// "leagueteam": the travelling team becomes the first league team.
void SaveTeamCommand(Session& session, const GmArguments&) {
    SaveTravellingTeam(session, RecordOf(session).teams[0], kLeagueMostPets);
    SendTeams(session);
}

WM_SANDBOX_HOOK(EnterWorld, OnEnterWorld);
WM_SANDBOX_HANDLER(MSG_PVPLEAGUE_ADDPET_TO_TEAM_REQ, OnAddPet);
WM_SANDBOX_HANDLER(MSG_PVPLEAGUE_REMOVEPET_FROM_TEAM_REQ, OnRemovePet);
WM_SANDBOX_HANDLER(MSG_PVPLEAGUE_START_SEARCH_REQ, OnStartSearch);
WM_SANDBOX_REFUSAL(MSG_PVPLEAGUE_START_SEARCH_REQ, RefuseSearch);
WM_SANDBOX_HANDLER(MSG_PVPLEAGUE_CANCEL_SEARCH_REQ, OnCancelSearch);
WM_SANDBOX_HANDLER(MSG_PVPLEAGUE_RANKLIST_REQ, OnRankList);
WM_SANDBOX_GM(leagueteam, SaveTeamCommand);

}  // namespace

std::uint32_t LeaguePlace(std::uint32_t points) {
    std::uint32_t place = 1;
    for (std::size_t which = 0; which < kLadderPlayers.size(); ++which) {
        place += LeagueLadderPoints(which) >= points ? 1 : 0;
    }
    return place;
}

std::uint32_t LeagueLadderPoints(std::size_t which) {
    return LadderPoints(static_cast<std::uint32_t>(which) + 1);
}

std::uint32_t LeagueLadderPlace(std::size_t which, std::uint32_t ownPoints) {
    return static_cast<std::uint32_t>(which) + 1 + (ownPoints > LeagueLadderPoints(which) ? 1 : 0);
}

}  // namespace wm::sandbox
