/*
 * Runs the cross-server league for a role: his teams, the search, the fight against a scripted
 * rival, the points and the seasons. A search leads to Match, which starts the battle and hands it
 * two callbacks: one books the result and fills in the result message, the other sends the new
 * rank and counts. The handlers and senders reach the role's counts through RecordOf, which first
 * brings him into the running season and the current day. His points are kept with the grades, not
 * in CrossLeagueRecord.
 */
#include <array>

#include "battle/fight_enums.h"
#include "engine/base/format.h"
#include "items/currency/currency_type.h"
#include "protocol/battle/cross_pvp_league.pb.h"
#include "protocol/battle/fight_finished.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "pvp/grades/pvp_grade_type.h"
#include "sandbox/battle/battle.h"
#include "sandbox/features/activities.h"
#include "sandbox/features/cross_league.h"
#include "sandbox/features/grades.h"
#include "sandbox/features/league.h"
#include "sandbox/features/league_search.h"
#include "sandbox/features/league_teams.h"
#include "sandbox/features/mail.h"
#include "sandbox/features/pet_rules.h"
#include "sandbox/features/pets.h"
#include "sandbox/features/rounds.h"
#include "sandbox/features/wallet.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/role_store.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/calendar.h"
#include "sandbox/server/gm_commands.h"
#include "sandbox/server/handlers.h"

// Matchmaking across realms is other people's work: a search meets a scripted rival of a far realm four
// seconds later, whose line-up the searching team fights in the league's robot room, leaving no wound. The
// league is open all day, in seasons of four weeks; a win brings 90 points and a loss costs 30. At a season's
// end each player has his rewards by letter and starts the next one at the newcomers' points.
namespace wm::sandbox {
namespace {

constexpr std::uint32_t kLeague = static_cast<std::uint32_t>(eGradeLeagueType::eGLT_CrossPvp);
constexpr std::uint32_t kNormalPvp = 1;
constexpr std::uint32_t kMatchesADay = 10;
constexpr std::uint32_t kWinPoints = 90;
constexpr std::uint32_t kLosePoints = 30;
constexpr std::uint32_t kWinMarks = 20;
constexpr std::uint32_t kLoseMarks = 5;
constexpr std::uint32_t kDaySeconds = 86400;

// A rival's points are fixed. The result message shows them rising or falling, but nothing stores
// that, so he stands at the same points at the next meeting.
struct Rival {
    const char* name;
    std::uint32_t realm;
    std::array<std::uint32_t, 3> species;
    std::uint32_t level;
    std::uint32_t points;
};
constexpr std::array<Rival, 3> kRivals = {{{"Isolde of Marrowmere", 3, {10, 4, 13}, 14, 260},
                                           {"Tobiah Quill", 7, {13, 7, 1}, 13, 180},
                                           {"Wenna Fairweather", 2, {7, 16, 10}, 12, 330}}};

// The fields live for different spans: fights and todayPoints are cleared by StartDay, wins,
// losses and bestRank by StartSeason, and the teams outlast both.
struct CrossLeagueRecord {
    static constexpr char kSection[] = "crossLeague";
    std::int64_t day = 0;
    std::uint32_t fights = 0;
    std::uint32_t wins = 0;
    std::uint32_t losses = 0;
    std::uint32_t todayPoints = 0;
    std::uint32_t bestRank = 0;
    LeagueTeams teams;

    /// The end of the season that these counts belong to; 0 before the role has played one.
    std::uint32_t seasonEnd = 0;
};
WM_SANDBOX_SAVED(CrossLeagueRecord, day, fights, wins, losses, todayPoints, bestRank, teams, seasonEnd);

// A type of its own gives this league its own search state in the session, apart from other
// searches built on LeagueSearch.
struct CrossSearch : LeagueSearch {};

// Declared ahead because the calls form a circle: RecordOf needs the seasons, whose rules name
// TellSeason, which comes back to RecordOf through SendRank.
Rounds SeasonsOf(GameServer& server);

void StartDay(CrossLeagueRecord& record) {
    record.fights = 0;
    record.todayPoints = 0;
}

CrossLeagueRecord& RecordOf(Session& session) {
    // Joining comes before anything is read, since a role who enters a new season has his wins,
    // losses, best rank and points reset by StartSeason.
    SeasonsOf(session.Server()).Join(RoleOf(session));
    CrossLeagueRecord& record =
        ForToday(RoleOf(session).Section<CrossLeagueRecord>(), session.Server(), StartDay);
    PadLeagueTeams(record.teams);
    return record;
}

Ref<MSG::MsgCrossServerLeagueTimeInterval> Interval(std::uint32_t start, std::uint32_t end) {
    const auto interval = MakeRef<MSG::MsgCrossServerLeagueTimeInterval>();
    interval->startTimeStamp = start;
    interval->endTimeStamp = end;
    return interval;
}

void SendInfo(Session& session) {
    const CrossLeagueRecord& record = RecordOf(session);
    const Round season = SeasonsOf(session.Server()).Running();
    MSG::MsgCrossPvpLeagueInfoSync info;
    info.winNumber = record.wins;
    info.loseNumber = record.losses;
    info.maxRank = record.bestRank;
    info.todayWinCrossPoint = record.todayPoints;
    info.todayFightCnt = record.fights;
    // The one interval runs from second 0 to second 86399, which is the whole day.
    info.leagueTimeInterval.push_back(Interval(0, kDaySeconds - 1));
    info.leagueSeasonTime = Interval(season.start, season.end);
    session.Send(MSG_CROSSPVPLEAGUE_INFO_SYNC, info);
}

void SendRank(Session& session) {
    // The record is fetched before the points: joining a season can reset them, and points read
    // earlier would still be those of the old season.
    CrossLeagueRecord& record = RecordOf(session);
    const std::uint32_t points = GradePoints(session, kLeague);
    const std::uint32_t place = CrossLeaguePlace(session, points);
    // 0 means that no rank has been noted this season, so it must not enter the minimum, where it
    // would win for good. With a best of 3, place 5 leaves 3 and place 2 makes it 2.
    record.bestRank = record.bestRank == 0 ? place : std::min(record.bestRank, place);
    MSG::MsgCrossPvpLeaguePlayerRankInfoSync rank;
    rank.leaguePoint = points;
    rank.crossRankIndex = place;
    rank.serverRankIndex = place;
    rank.crossFightType = kNormalPvp;
    session.Send(MSG_CROSSPVPLEAGUE_PLAYERRANKINFO_SYNC, rank);
}

void SendTeams(Session& session) {
    SendLeagueTeams<MSG::MsgCrossPvpLeaguePetTeamSync, MSG::MsgCrossPvpLeaguePetTeam>(
        session, RecordOf(session).teams, MSG_CROSSPVPLEAGUE_PET_TEAM_SYNC);
}

void OnEnterWorld(Session& session) {
    // The rank goes first because SendRank updates bestRank, which SendInfo then reports as
    // maxRank.
    SendRank(session);
    SendInfo(session);
    SendTeams(session);
}

/// Each player of the season is sent by letter the reward of his grade and that of his points.
void PaySeason(GameServer& server, const Round& closed) {
    for (const Ref<Role>& role : RoleStore::Of(server).All()) {
        // A role whose seasonEnd differs did not join the season being closed, so his points do
        // not belong to it. The stored seasonEnd and points must therefore still be the old ones
        // when this runs.
        if (role->Section<CrossLeagueRecord>().seasonEnd != closed.end ||
            !HasReachedMode(server, *role, kLeague)) {
            continue;
        }
        const std::uint32_t points = RoleGradePoints(*role, kLeague);
        List<Ref<MSG::MailThingInfo>> things = SeasonGradeReward(server, *role, kLeague);
        AddCrossLeaguePointReward(points, things);
        SendLetter(server, *role, "The Far League's season is over",
                   Format("The realms' league has closed its season with you on {0} points. The rewards of "
                          "your grade and your points are enclosed; the new season starts every trainer "
                          "afresh.",
                          points),
                   std::move(things));
    }
}

// The day's fights and points stay, so a new season that begins in the middle of a day grants no
// further matches for that day.
void StartSeason(Role& role) {
    CrossLeagueRecord& record = role.Section<CrossLeagueRecord>();
    record.wins = 0;
    record.losses = 0;
    record.bestRank = 0;
    ResetGradePoints(role, kLeague);
}

void TellSeason(Session& session) {
    SendRank(session);
    SendInfo(session);
    SendActivities(session);
}

// The lambda returns a reference to seasonEnd, so the shared round code can both read and set
// which season a role belongs to. PaySeason compares that same field.
constexpr RoundRules kSeasonRules{
    kLeagueSeasonSeconds,
    [](Role& role) -> std::uint32_t& { return role.Section<CrossLeagueRecord>().seasonEnd; }, PaySeason,
    StartSeason, TellSeason};

struct SeasonSchedule : RoundSchedule {};

Rounds SeasonsOf(GameServer& server) {
    return {server, server.State<SeasonSchedule>(), kSeasonRules};
}

void OnAddPet(Session& session, const MSG::MsgCrossPvpLeagueAddpetToTeamReq& request) {
    AddToLeagueTeam<MSG::MsgCrossPvpLeagueAddpetToTeamRes>(
        session, RecordOf(session).teams, request, kLeagueMostPets, MSG_CROSSPVPLEAGUE_ADDPET_TO_TEAM_RES);
}

void OnRemovePet(Session& session, const MSG::MsgCrossPvpLeagueRemovePetFromTeamReq& request) {
    RemoveFromLeagueTeam<MSG::MsgCrossPvpLeagueRemovePetFromTeamRes>(
        session, RecordOf(session).teams, request, MSG_CROSSPVPLEAGUE_REMOVEPET_FROM_TEAM_RES);
}

// One player's row of the result message. Both grades are worked out from the points before and
// after, so a change of grade shows without being stored anywhere.
Ref<MSG::MsgCrossServerEndFightPlayerInfo> EndOf(Session& session, Ref<MSG::MsgCrossServerPlayerInfo> player,
                                                 std::uint32_t result, std::uint32_t fromPoint,
                                                 std::uint32_t toPoint, std::uint32_t marks) {
    const auto end = MakeRef<MSG::MsgCrossServerEndFightPlayerInfo>();
    // The id has to be read before player is moved into the row below, which leaves the reference
    // empty.
    end->playerDBID = player->playerId;
    end->fightResult = result;
    end->serverPlayerInfo = std::move(player);
    end->getStorePoint = marks;
    end->fromPoint = fromPoint;
    end->toPoint = toPoint;
    end->fromGrade = GradeOfPoints(session, kLeague, fromPoint);
    end->toGrade = GradeOfPoints(session, kLeague, toPoint);
    return end;
}

/// The role as the result shows him: with the league team that fought, not the one he travels with.
Ref<MSG::MsgCrossServerPlayerInfo> SelfWithFightingTeam(Session& session) {
    const Ref<MSG::MsgCrossServerPlayerInfo> self = CrossLeagueSelf(session);
    const List<std::uint64_t>* team =
        LeagueTeamAt(RecordOf(session).teams, session.State<CrossSearch>().teamIndex);
    // Without a team at the searched index, the row keeps the travelling team that CrossLeagueSelf
    // put in.
    if (team) {
        self->petInfo = BoutTeam(session, *team);
    }
    return self;
}

/// The rival's row comes first, as a far server may send it.
void DescribeFinish(Session& session, const Rival& rival, ePlayerFightResult outcome,
                    MSG::FightFinished& finished) {
    CrossLeagueRecord& record = RecordOf(session);
    // Whatever is not a win is booked as a loss, in the points, the counts and the marks alike.
    const bool won = outcome == ePlayerFightResult::ePFR_Win;
    const std::uint32_t from = GradePoints(session, kLeague);
    // The points are unsigned, so a loss stops at 0 instead of wrapping round: 100 falls to 70,
    // while 20 and 30 both fall to 0. A win from 100 gives 190.
    const std::uint32_t to = won ? from + kWinPoints : (from > kLosePoints ? from - kLosePoints : 0);
    SetGradePoints(session, kLeague, to);
    won ? ++record.wins : ++record.losses;
    record.todayPoints += won ? kWinPoints : 0;
    GiveCurrency(session, eCurrencyType::eCT_CrossPvpPoint, won ? kWinMarks : kLoseMarks);
    const auto lost = static_cast<std::uint32_t>(ePlayerFightResult::ePFR_Lose);
    const auto win = static_cast<std::uint32_t>(ePlayerFightResult::ePFR_Win);
    // The rival moves the opposite way by the same rule: from 260 he goes to 230 when the role
    // wins and to 350 when the role loses.
    const std::uint32_t rivalTo =
        won ? (rival.points > kLosePoints ? rival.points - kLosePoints : 0) : rival.points + kWinPoints;
    finished.crossPvpLeagueInfo = MakeRef<MSG::MsgFightCrossServPvpLeagueInfo>();
    List<Ref<MSG::MsgCrossServerEndFightPlayerInfo>>& rows =
        finished.crossPvpLeagueInfo->crossEndFightPlayerInfo;
    // Result and marks are mirrored for the rival. His pets are made anew for this row, so they
    // are not the ones that stood in the battle.
    rows.push_back(EndOf(
        session, CrossLeagueRival(session.Server(), rival.name, rival.realm, rival.species, rival.level),
        won ? lost : win, rival.points, rivalTo, won ? kLoseMarks : kWinMarks));
    rows.push_back(EndOf(session, SelfWithFightingTeam(session), won ? win : lost, from, to,
                         won ? kWinMarks : kLoseMarks));
    finished.crossPvpLeagueInfo->getCrossServPoint = won ? kWinMarks : kLoseMarks;
}

void Match(Session& session) {
    CrossLeagueRecord& record = RecordOf(session);
    // The rivals take turns by the number of finished fights: none gives index 0, four give index
    // 1. The counts restart with the season, so each season begins with the first rival again.
    const Rival& rival = kRivals[(record.wins + record.losses) % kRivals.size()];
    const auto finish = [](Session& later, ePlayerFightResult) {
        SendRank(later);
        SendInfo(later);
    };
    // The battle ends long after this function has returned. Capturing rival by reference still
    // holds then, because it refers into kRivals, which lives as long as the program.
    const auto describe = [&rival](Session& later, ePlayerFightResult outcome, MSG::FightFinished& finished) {
        DescribeFinish(later, rival, outcome, finished);
    };
    const List<std::uint64_t>* team = LeagueTeamAt(record.teams, session.State<CrossSearch>().teamIndex);
    const LineUp rivals =
        CrossLeagueRival(session.Server(), rival.name, rival.realm, rival.species, rival.level)->petInfo;
    // A match counts against the day once its battle has started, while wins and losses are
    // counted at its end. A search that finds no team or starts no battle costs nothing.
    if (team && StartTeamBattle(session, eFightRoomType::eFRT_CrossPvpNormalRobot, BoutTeam(session, *team),
                                rivals, {finish, describe})) {
        ++record.fights;
        SendInfo(session);
    }
}

void OnStartSearch(Session& session, const MSG::MsgCrossPvpLeagueStartSearchReq& request) {
    CrossLeagueRecord& record = RecordOf(session);
    MSG::MsgCrossPvpLeagueStartSearchRes reply;
    // The day's limit is checked here but the match is counted in Match, so a cancelled search
    // uses none up. With nine fights behind him a role may still search, with ten he may not.
    reply.errorCode = StartLeagueSearch<CrossSearch>(session, record.fights < kMatchesADay, record.teams,
                                                     request.teamIndex, Match);
    reply.crossFightType = request.crossFightType;
    session.Send(MSG_CROSSPVPLEAGUE_START_SEARCH_RES, reply);
}

void OnCancelSearch(Session& session, const MSG::MsgCrossPvpLeagueCancelSearchReq& request) {
    MSG::MsgCrossPvpLeagueCancelSearchRes reply;
    reply.errorCode = CancelLeagueSearch<CrossSearch>(session);
    reply.crossFightType = request.crossFightType;
    session.Send(MSG_CROSSPVPLEAGUE_CANCEL_SEARCH_RES, reply);
}

void OnRuleDesc(Session& session, const MSG::MsgCrossPvpLeagueRuleDescReq&) {
    MSG::MsgCrossPvpLeagueRuleDescRes reply;
    // The numbers are written out in the text, so it has to be changed together with kWinPoints,
    // kLosePoints and kMatchesADay.
    reply.ruleDesc =
        "Trainers of every realm meet in one ladder, all day long.;A win brings 90 points and a loss costs "
        "30."
        ";Ten matches a day count.;Every match earns Voyager Marks for the league's store.";
    reply.ruleDescNumber = 1;
    session.Send(MSG_CROSSPVPLEAGUE_RULEDESC_RES, reply);
}

/// "crossleagueteam": the travelling team becomes the first team of the realms' league.
void SaveTeamCommand(Session& session, const GmArguments&) {
    // RecordOf pads the list of teams before the first one is taken from it.
    SaveTravellingTeam(session, RecordOf(session).teams[0], kLeagueMostPets);
    SendTeams(session);
}

WM_SANDBOX_HOOK(EnterWorld, OnEnterWorld);
WM_SANDBOX_HANDLER(MSG_CROSSPVPLEAGUE_ADDPET_TO_TEAM_REQ, OnAddPet);
WM_SANDBOX_HANDLER(MSG_CROSSPVPLEAGUE_REMOVEPET_FROM_TEAM_REQ, OnRemovePet);
WM_SANDBOX_HANDLER(MSG_CROSSPVPLEAGUE_START_SEARCH_REQ, OnStartSearch);
WM_SANDBOX_HANDLER(MSG_CROSSPVPLEAGUE_CANCEL_SEARCH_REQ, OnCancelSearch);
WM_SANDBOX_HANDLER(MSG_CROSSPVPLEAGUE_RULEDESC_REQ, OnRuleDesc);
WM_SANDBOX_GM(crossleagueteam, SaveTeamCommand);

}  // namespace

Round RunningCrossLeagueSeason(Session& session) {
    // Called only for its effect: the role joins the running season, and the record itself is not
    // needed.
    RecordOf(session);
    return SeasonsOf(session.Server()).Running();
}

void EndCrossLeagueSeasonIn(Session& session, std::uint32_t seconds) {
    // The role joins before the end is moved, so that he belongs to the season that is about to
    // close and PaySeason does not pass him over.
    RecordOf(session);
    SeasonsOf(session.Server()).EndIn(seconds);
}

}  // namespace wm::sandbox
