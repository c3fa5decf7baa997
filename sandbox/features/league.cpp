/*
 * Runs the league from search to season's end. OnStartSearch hands Match to the search as its
 * callback; Match starts the battle with Finish as its ending, and Finish moves the points and
 * sends the new standing. Session code reaches the saved record through RecordOf, which first
 * brings the role into the running season and the current day. Seasons are driven by Rounds with
 * kSeasonRules, whose functions pay a closed season, reset a role and tell a session. The ladder
 * mixes roles with the scripted players and is built anew for each question about a place.
 */
#include "sandbox/features/league.h"

#include <array>

#include "battle/fight_enums.h"
#include "engine/base/format.h"
#include "protocol/battle/pvp_league.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "pvp/grades/pvp_grade_config.h"
#include "pvp/grades/pvp_grade_type.h"
#include "pvp/league/pvp_league_rank_reward_config.h"
#include "sandbox/battle/battle.h"
#include "sandbox/features/achievements.h"
#include "sandbox/features/activities.h"
#include "sandbox/features/cross_league.h"
#include "sandbox/features/daily_tasks.h"
#include "sandbox/features/grades.h"
#include "sandbox/features/ladder_players.h"
#include "sandbox/features/league_search.h"
#include "sandbox/features/league_teams.h"
#include "sandbox/features/mail.h"
#include "sandbox/features/mode_ladder.h"
#include "sandbox/features/pet_rules.h"
#include "sandbox/features/pets.h"
#include "sandbox/features/rounds.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/role_store.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/calendar.h"
#include "sandbox/server/gm_commands.h"
#include "sandbox/server/tables.h"

// Matchmaking is other people's work: a search finds a scripted rival a few seconds later, and the searching
// team fights the rival's line-up in the league's robot room, a bout that leaves no wound. The league is open
// all day, in seasons of four weeks; at a season's end each player has his rewards by letter and starts the
// next one at the newcomers' points.
namespace wm::sandbox {
namespace {

// The key under which this league's grade points are read, set and reset.
constexpr std::uint32_t kLeague = static_cast<std::uint32_t>(eGradeLeagueType::eGLT_PvpLeague);
constexpr std::uint32_t kFightsADay = 10;
// A win is worth three stars and a loss costs one, at kPointsAStar points each, so one win makes
// up for three losses.
constexpr std::uint32_t kWinPoints = 30;
constexpr std::uint32_t kLosePoints = 10;
constexpr std::uint32_t kDaySeconds = 86400;
constexpr std::uint32_t kPointsAStar = 10;

struct Rival {
    std::array<std::uint32_t, 3> species;
    std::uint32_t level;
};
// Match goes through these in turn by the number of bouts finished this season.
constexpr std::array<Rival, 3> kRivals = {{{{7, 1, 4}, 12}, {{10, 13, 7}, 14}, {{13, 4, 10}, 13}}};

// The counts have different lifetimes: `fights` lasts a day, `wins` and `losses` last a season,
// and `teams` carries over from one season to the next.
struct LeagueRecord {
    static constexpr char kSection[] = "league";
    std::int64_t day = 0;
    std::uint32_t fights = 0;
    std::uint32_t wins = 0;
    std::uint32_t losses = 0;
    LeagueTeams teams;

    /// The end of the season that these counts belong to; 0 before the role has played one.
    std::uint32_t seasonEnd = 0;
    // The role's own count of seasons, shown to the player as the season's number. StartSeason
    // raises it, so PaySeason, which names the closed season, has to read it before that.
    std::uint32_t season = 1;
};
WM_SANDBOX_SAVED(LeagueRecord, day, fights, wins, losses, teams, seasonEnd, season);

// A type of its own, so that State<Search>() names this league's search and not another one built
// on LeagueSearch.
struct Search : LeagueSearch {};

/// The scripted players of the ladder, 120 points apart below 1200.
constexpr std::array<std::uint32_t, kLadderPlayers.size()> kLadderPoints = [] {
    // The five players get 1080, 960, 840, 720 and 600. The formula reaches 0 at a tenth player,
    // and an eleventh would wrap the unsigned value.
    std::array<std::uint32_t, kLadderPlayers.size()> points{};
    for (std::size_t which = 0; which < points.size(); ++which) {
        points[which] = 1200 - 120 * static_cast<std::uint32_t>(which + 1);
    }
    return points;
}();

List<LadderStanding> LadderOf(GameServer& server, Role& role) {
    return ModeLadder(server, kLeague, kLadderPoints, role);
}

// Declared ahead because RecordOf needs it, while the rules it is built from include TellSeason,
// which itself leads back to RecordOf.
Rounds SeasonsOf(GameServer& server);

// The way in to the record for code that has a session. It joins the role to the season before the
// record is read, has ForToday clear the fights of an earlier day, and pads the teams, which
// SaveTeamCommand counts on when it takes teams[0]. Code that reads the section directly gets none
// of this.
LeagueRecord& RecordOf(Session& session) {
    SeasonsOf(session.Server()).Join(RoleOf(session));
    LeagueRecord& record = ForToday(RoleOf(session).Section<LeagueRecord>(), session.Server(),
                                    [](LeagueRecord& stale) { stale.fights = 0; });
    PadLeagueTeams(record.teams);
    return record;
}

void SendBaseInfo(Session& session) {
    const LeagueRecord& record = RecordOf(session);
    MSG::MsgPvpLeagueBaseInfoSync info;
    info.point = GradePoints(session, kLeague);
    info.seasonCfgId = 1;
    // Unsigned, so `fights` must not pass kFightsADay: 3 fights leave 7 tickets, but 11 would
    // wrap. OnStartSearch keeps to this by passing on whether any fights are left.
    info.enterTicket = kFightsADay - record.fights;
    info.winNumber = record.wins;
    info.loseNumber = record.losses;
    session.Send(MSG_PVPLEAGUE_BASEINFO_SYNC, info);
}

void SendSeason(Session& session) {
    const LeagueRecord& record = RecordOf(session);
    const Round running = SeasonsOf(session.Server()).Running();
    MSG::MsgPvpLeagueSeasonInfoSync season;
    season.seasonIndex = record.season;
    season.seasonBeginTime = running.start;
    season.seasonEndTime = running.end;
    season.pvpleagueDesc = Format("Season {0} of the realm's league.", record.season);
    season.maxPetNumber = kLeagueMostPets;
    season.petLvLimit = 100;
    const auto open = MakeRef<MSG::MsgPvpDayOpenTimeInterval>();
    // From second 0 to second 86399, the whole day, with the end counted as the day's last second.
    open->startTime = 0;
    open->endTime = kDaySeconds - 1;
    season.dayDayOpenTime.push_back(open);
    session.Send(MSG_PVPLEAGUE_SEASONINFO_SYNC, season);
}

void SendTeams(Session& session) {
    SendLeagueTeams<MSG::MsgPvpLeaguePetTeamSync, MSG::MsgPvpLeaguePetTeam>(session, RecordOf(session).teams,
                                                                            MSG_PVPLEAGUE_PET_TEAM_SYNC);
}

// A standing belongs either to a role or, when `role` is empty, to the scripted player whose index
// is in `scripted`; the fight power is worked out from the matching team.
Ref<MSG::MsgPvpLeagueRankItem> RowOf(GameServer& server, const LadderStanding& standing) {
    const auto row = MakeRef<MSG::MsgPvpLeagueRankItem>();
    row->point = standing.points;
    FillStandingRow(server, standing, *row);
    const List<Ref<MSG::MsgPetInfo>> team =
        standing.role ? TeamOf(*standing.role) : LadderPlayerTeam(server, standing.scripted);
    row->fightPower = TeamFightPower(server, team);
    return row;
}

// The role's own place comes apart from the rows.
void SendRankList(Session& session) {
    Role& self = RoleOf(session);
    const List<LadderStanding> ladder = LadderOf(session.Server(), self);
    MSG::MsgPvpLeagueRankListRes reply;
    // The index goes on counting over the skipped role, so the other rows keep their true places:
    // a role in third place gets rows 1, 2, 4 and so on, and 3 in reply.rankIndex.
    for (int index = 0; index < ladder.Count(); ++index) {
        if (ladder[index].role && ladder[index].role->id == self.id) {
            continue;
        }
        const Ref<MSG::MsgPvpLeagueRankItem> row = RowOf(session.Server(), ladder[index]);
        row->rankIndex = static_cast<std::uint32_t>(index) + 1;
        reply.msgRankItems.push_back(row);
    }
    reply.rankIndex = RolePlace(ladder, self.id);
    session.Send(MSG_PVPLEAGUE_RANKLIST_RES, reply);
}

// The trainer card reads the role's place from the last rank list, so each place that the points move to is
// sent unasked.
void SendStanding(Session& session) {
    // Sent after the points have changed; both messages read them again, so a call made before
    // SetGradePoints would show the old standing.
    SendBaseInfo(session);
    SendRankList(session);
}

void OnEnterWorld(Session& session) {
    SendStanding(session);
    SendSeason(session);
    SendTeams(session);
}

/// The row of the season rewards that the final place earns, or below the ranked bands the league grade
/// that the points' stars reach.
Ref<PvpLeagueRankRewardConfig> RankRewardOf(GameServer& server, std::uint32_t place, std::uint32_t points) {
    const auto& rewards = Table<PvpLeagueRankRewardConfig>(server, "PvpLeagueRankReward").config;
    // The last band in table order sets this value, so the bands have to run from the best places
    // to the lowest.
    std::uint32_t lastRanked = 0;
    for (const auto& [id, row] : rewards) {
        lastRanked = row->IsRankBand() ? row->RankRange[1] : lastRanked;
    }
    // The last row in table order whose TotalStar is within reach wins, so the rows have to rise
    // by TotalStar. Stars are whole: 965 points make 96 stars. The grade stays 0 when no row is
    // reached.
    std::uint32_t grade = 0;
    for (const auto& [id, row] : Table<PvpLeagueGradeConfig>(server, "pvpleaguegrade").config) {
        grade = row->TotalStar <= points / kPointsAStar ? row->Grade : grade;
    }
    for (const auto& [id, row] : rewards) {
        const bool ranked = place < lastRanked && row->IsRankBand() && row->RankRange[0] <= place &&
                            place <= row->RankRange[1];
        const bool graded = place >= lastRanked && !row->IsRankBand() && row->Grade == grade;
        if (ranked || graded) {
            return row;
        }
    }
    // Reached when no row fits; PaySeason then encloses the season's grade reward alone.
    return nullptr;
}

void AddRankReward(const PvpLeagueRankRewardConfig& row, List<Ref<MSG::MailThingInfo>>& things) {
    if (row.Diamond != 0) {
        things.push_back(MakeMailThing(MailThing::Diamond, row.Diamond));
    }
    // Stops at the shorter of the two lists, so an id without a number is not sent, and an id of 0
    // marks an empty place.
    for (int index = 0; index < std::min(row.ItemId.Count(), row.ItemNumber.Count()); ++index) {
        if (row.ItemId[index] != 0) {
            things.push_back(MakeMailThing(MailThing::Item, row.ItemId[index], row.ItemNumber[index]));
        }
    }
    if (row.StoreCredit != 0) {
        things.push_back(MakeMailThing(MailThing::LeagueStorePoint, row.StoreCredit));
    }
}

/// Each player of the season is sent by letter what his final place and his grade earned.
void PaySeason(GameServer& server, const Round& closed) {
    for (const Ref<Role>& role : RoleStore::Of(server).All()) {
        const LeagueRecord& record = role->Section<LeagueRecord>();
        // Skips roles whose record belongs to another season, such as those who did not join the
        // closed one, and roles that have not reached the league.
        if (record.seasonEnd != closed.end || !HasReachedMode(server, *role, kLeague)) {
            continue;
        }
        const std::uint32_t points = RoleGradePoints(*role, kLeague);
        // The place is taken from a ladder built for this role, scripted players included, so they
        // can push a role down the reward bands.
        const std::uint32_t place = LeaguePlace(server, *role);
        List<Ref<MSG::MailThingInfo>> things = SeasonGradeReward(server, *role, kLeague);
        if (const Ref<PvpLeagueRankRewardConfig> row = RankRewardOf(server, place, points)) {
            AddRankReward(*row, things);
        }
        SendLetter(server, *role, Format("Season {0} of the league is over", record.season),
                   Format("The league's season has ended with you in place {0}, on {1} points. Your season "
                          "rewards are enclosed; the new season starts every trainer afresh.",
                          place, points),
                   std::move(things));
    }
}

// Leaves `teams` and the day's `fights` alone, and does not touch seasonEnd, which Rounds reaches
// through the accessor in kSeasonRules.
void StartSeason(Role& role) {
    LeagueRecord& record = role.Section<LeagueRecord>();
    record.wins = 0;
    record.losses = 0;
    ++record.season;
    ResetGradePoints(role, kLeague);
}

// The teams are not sent again, since a new season does not change them.
void TellSeason(Session& session) {
    SendStanding(session);
    SendSeason(session);
}

// The accessor returns a reference, so the season's end is kept in each role's saved record, where
// PaySeason compares it with the closed round.
constexpr RoundRules kSeasonRules{
    kLeagueSeasonSeconds, [](Role& role) -> std::uint32_t& { return role.Section<LeagueRecord>().seasonEnd; },
    PaySeason, StartSeason, TellSeason};

// Gives this league's schedule its own type in the server's state, as Search does in the
// session's.
struct SeasonSchedule : RoundSchedule {};

Rounds SeasonsOf(GameServer& server) {
    return {server, server.State<SeasonSchedule>(), kSeasonRules};
}

void OnAddPet(Session& session, const MSG::MsgPvpLeagueAddpetToTeamReq& request) {
    AddToLeagueTeam<MSG::MsgPvpLeagueAddpetToTeamRes>(session, RecordOf(session).teams, request,
                                                      kLeagueMostPets, MSG_PVPLEAGUE_ADDPET_TO_TEAM_RES);
}

void OnRemovePet(Session& session, const MSG::MsgPvpLeagueRemovePetFromTeamReq& request) {
    RemoveFromLeagueTeam<MSG::MsgPvpLeagueRemovePetFromTeamRes>(session, RecordOf(session).teams, request,
                                                                MSG_PVPLEAGUE_REMOVEPET_FROM_TEAM_RES);
}

// Called when the bout ends. Any outcome but a win counts as a loss, and the points stop at 0: 35
// become 25, while 7 become 0. The day's fight is not counted here, because Match did so at the
// start.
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

// Runs when the search finds its rival. After 4 wins and 3 losses, 7 % 3 = 1 picks the second
// rival, at level 14; a new season clears both counts and begins again with the first.
void Match(Session& session) {
    LeagueRecord& record = RecordOf(session);
    const Rival& rival = kRivals[(record.wins + record.losses) % kRivals.size()];
    LineUp rivals;
    for (const std::uint32_t species : rival.species) {
        rivals.push_back(MakePet(session.Server(), species, rival.level));
    }
    // The team index was left in the search's state when the search began. The pointer is null
    // when there is no such team, and then no bout starts.
    const List<std::uint64_t>* team = LeagueTeamAt(record.teams, session.State<Search>().teamIndex);
    if (team && StartTeamBattle(session, eFightRoomType::eFRT_PvpLeagueRobot, BoutTeam(session, *team),
                                rivals, {Finish})) {
        // Counted only once the battle has started, so a cancelled search or a bout that fails to
        // start costs no fight.
        ++record.fights;
        SendBaseInfo(session);
    }
}

void OnStartSearch(Session& session, const MSG::MsgPvpLeagueStartSearchReq& request) {
    LeagueRecord& record = RecordOf(session);
    MSG::MsgPvpLeagueStartSearchRes reply;
    // The second argument tells the search whether the role still has fights today; its result
    // goes to the client as the error code, whether or not a search began.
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
    // Overwrites the first team in place; the client learns of it from SendTeams.
    SaveTravellingTeam(session, RecordOf(session).teams[0], kLeagueMostPets);
    SendTeams(session);
}

/// "seasonend [SECONDS]": both leagues' running seasons and the arena's month end that much later, at once
/// without them.
void EndSeasonCommand(Session& session, const GmArguments& arguments) {
    const std::uint32_t seconds = arguments.NumberOr(0, 0);
    // All three ends are moved before the loop, so what each online player is sent already has the
    // new times.
    EndLeagueSeasonIn(session, seconds);
    EndCrossLeagueSeasonIn(session, seconds);
    EndArenaMonthIn(session.Server(), seconds);
    for (const Ref<Session>& online : OnlineSessions(session.Server())) {
        SendSeason(*online);
        SendActivities(*online);
    }
}

WM_SANDBOX_HOOK(EnterWorld, OnEnterWorld);
WM_SANDBOX_HANDLER(MSG_PVPLEAGUE_ADDPET_TO_TEAM_REQ, OnAddPet);
WM_SANDBOX_HANDLER(MSG_PVPLEAGUE_REMOVEPET_FROM_TEAM_REQ, OnRemovePet);
WM_SANDBOX_HANDLER(MSG_PVPLEAGUE_START_SEARCH_REQ, OnStartSearch);
WM_SANDBOX_REFUSAL(MSG_PVPLEAGUE_START_SEARCH_REQ, RefuseSearch);
WM_SANDBOX_HANDLER(MSG_PVPLEAGUE_CANCEL_SEARCH_REQ, OnCancelSearch);
WM_SANDBOX_HANDLER(MSG_PVPLEAGUE_RANKLIST_REQ, OnRankList);
WM_SANDBOX_GM(leagueteam, SaveTeamCommand);
WM_SANDBOX_GM(seasonend, EndSeasonCommand);

}  // namespace

void EndLeagueSeasonIn(Session& session, std::uint32_t seconds) {
    // Called for its effect, not its result: the role joins the running season before the end of
    // that season is moved.
    RecordOf(session);
    SeasonsOf(session.Server()).EndIn(seconds);
}

std::uint32_t LeaguePlace(GameServer& server, Role& role) {
    return RolePlace(LadderOf(server, role), role.id);
}

std::uint32_t LeagueLadderPoints(std::size_t which) {
    return kLadderPoints[which];
}

// Places depend on points, so a scripted player drops when the session's role passes him, although
// his own points are fixed.
std::uint32_t LeagueLadderPlace(Session& session, std::size_t which) {
    return ScriptedPlace(LadderOf(session.Server(), RoleOf(session)), which);
}

}  // namespace wm::sandbox
