/*
 * Answers the arena window's requests from one saved ArenaRecord per role, while the points are
 * kept by the grades under kArenaLeague. Handlers reach the record through RecordOf, which first
 * brings the invites up to date. A fight goes from OnFight to Challenge, which picks an error or
 * builds both line-ups, and then to Fight, which starts the battle and spends an invite; the
 * callback given to the battle later moves the points, sends the report and marks a beaten rival.
 * Places are not stored but worked out from LadderOf at each use.
 */
#include "sandbox/features/arena.h"

#include <array>
#include <utility>

#include "pets/tables/pet_config.h"
#include "protocol/battle/arena.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/world/avatar.pb.h"
#include "pvp/arena/arena_mgr.h"
#include "pvp/grades/pvp_grade_type.h"
#include "sandbox/battle/battle.h"
#include "sandbox/features/achievements.h"
#include "sandbox/features/daily_tasks.h"
#include "sandbox/features/grades.h"
#include "sandbox/features/ladder_players.h"
#include "sandbox/features/mode_ladder.h"
#include "sandbox/features/pet_rules.h"
#include "sandbox/features/pets.h"
#include "sandbox/features/rank_events.h"
#include "sandbox/features/wallet.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/calendar.h"
#include "sandbox/server/gm_commands.h"
#include "sandbox/server/tables.h"

// Rivals are scripted from sample pets, on one ladder by points with the role, and a challenge is fought by
// the attack team against the rival's whole line-up, in the arena's room; the bout leaves no wound. Invites
// come back one at a time, and the rival list may be refreshed free after a wait or for diamonds. A rival
// beaten stays beaten, and cannot be challenged, until the list is refreshed.
namespace wm::sandbox {
namespace {

constexpr std::uint32_t kMostInvites = 5;
constexpr std::uint32_t kInviteSeconds = 1800;
constexpr std::uint32_t kFreeRefreshSeconds = 600;
constexpr std::uint32_t kRefreshDiamonds = 20;
constexpr std::uint32_t kInviteDiamonds = 50;
constexpr int kTeamLimit = 6;
// These go to the client as the errorCode of the fight reply, where 0 means that the challenge is
// taken.
constexpr std::uint32_t kErrorNoInvite = 1;
constexpr std::uint32_t kErrorNoRival = 2;
constexpr std::uint32_t kErrorNoTeam = 3;
constexpr std::uint32_t kErrorNoRivalPets = 4;
constexpr std::uint32_t kAttributeKinds = 18;
constexpr std::uint32_t kWeekDays = 7;

struct Rival : LadderPlayer {
    std::uint32_t points;
};

// The position in this table is the `which` used throughout: it also picks the player's id, head
// and team, so the order must stay that of kLadderPlayers.
constexpr Rival kRivals[] = {
    {kLadderPlayers[0], 1180}, {kLadderPlayers[1], 1060}, {kLadderPlayers[2], 1320},
    {kLadderPlayers[3], 940},  {kLadderPlayers[4], 1450},
};
// A rival added to one table but not to the other would leave the shared index pointing past the
// shorter one.
static_assert(std::size(kRivals) == kLadderPlayers.size());
// The points alone, copied out at compile time in the same order, because ModeLadder is handed
// points and not Rival entries.
constexpr std::array<std::uint32_t, std::size(kRivals)> kRivalPoints = [] {
    std::array<std::uint32_t, std::size(kRivals)> points{};
    for (std::size_t which = 0; which < points.size(); ++which) {
        points[which] = kRivals[which].points;
    }
    return points;
}();
constexpr int kOffered = 3;
constexpr std::uint32_t kArenaLeague = static_cast<std::uint32_t>(eGradeLeagueType::eGLT_Arena);
constexpr std::uint32_t kWinPoints = 20;
constexpr std::uint32_t kLosePoints = 10;

struct ArenaRecord {
    static constexpr char kSection[] = "arena";
    std::uint32_t invites = kMostInvites;
    // Server time from which the wait for the next invite counts; 0 until RecordOf first sets it.
    std::uint32_t inviteSince = 0;
    std::int64_t day = 0;
    std::uint32_t bought = 0;
    // Server time from which a refresh is free again. The initial 0 makes the first one free.
    std::uint32_t freeRefreshAt = 0;
    // Index in kRivals of the first rival offered; the offer is this one and the two after it,
    // wrapping at the end of the table.
    std::uint32_t offset = 0;
    std::uint32_t wins = 0;
    List<std::uint64_t> attack;
    List<std::uint64_t> defend;
    /// The user ids of the rivals beaten in the current offer.
    List<std::uint64_t> beaten;
};
WM_SANDBOX_SAVED(ArenaRecord, invites, inviteSince, day, bought, freeRefreshAt, offset, wins, attack, defend,
                 beaten);

// Only the bought count starts afresh with a new day; invites, teams, wins and beaten rivals carry
// over. Fetch the record through here and not from the section directly, or the invites that time
// has brought are missed.
ArenaRecord& RecordOf(Session& session) {
    ArenaRecord& record = ForToday(RoleOf(session).Section<ArenaRecord>(), session.Server(),
                                   [](ArenaRecord& stale) { stale.bought = 0; });
    const std::uint32_t now = session.Server().Now();
    // While the invites are full the clock is moved along to now, so time spent at the limit earns
    // nothing towards a later invite.
    if (record.inviteSince == 0 || record.invites >= kMostInvites) {
        record.inviteSince = now;
    }
    while (record.invites < kMostInvites && now - record.inviteSince >= kInviteSeconds) {
        ++record.invites;
        // Adding the wait, instead of setting the time to now, keeps the remainder. With 2
        // invites, a start at 1000 and now 4700, two waits fit: the count becomes 4, the start
        // 4600, and 100 seconds already count towards the fifth.
        record.inviteSince += kInviteSeconds;
    }
    return record;
}

// The list inside the record itself, so that a caller's change is kept, or null when the client
// sends a type that is neither team.
List<std::uint64_t>* TeamOf(ArenaRecord& record, std::uint32_t type) {
    switch (static_cast<ePlayerArenaPetTeamType>(type)) {
        case ePlayerArenaPetTeamType::ePAPTT_Attack:
            return &record.attack;
        case ePlayerArenaPetTeamType::ePAPTT_Defend:
            return &record.defend;
    }
    return nullptr;
}

List<LadderStanding> LadderOf(GameServer& server, Role& role) {
    return ModeLadder(server, kArenaLeague, kRivalPoints, role);
}

List<LadderStanding> LadderOf(Session& session) {
    return LadderOf(session.Server(), RoleOf(session));
}

std::uint32_t PointsOf(Session& session) {
    return GradePoints(session, kArenaLeague);
}

void SendInfo(Session& session) {
    ArenaRecord& record = RecordOf(session);
    const std::uint32_t now = session.Server().Now();
    MSG::MsgArenaInfoSync info;
    info.arenaInvite = record.invites;
    // With 4 invites, a start at 1000 and now 1600, 1200 seconds are left. RecordOf has already
    // turned full waits into invites, so the subtraction does not run below zero. At or above the
    // limit no wait is running, and 0 is sent.
    info.leftAddInviteTime = record.invites < kMostInvites ? kInviteSeconds - (now - record.inviteSince) : 0;
    info.todayBuyInviteCnt = record.bought;
    info.seasonIndex = 1;
    info.leftAddRefreshTime = record.freeRefreshAt > now ? record.freeRefreshAt - now : 0;
    info.arenaPoint = PointsOf(session);
    info.rankIndex = RolePlace(LadderOf(session), RoleOf(session).id);
    info.winCnt = record.wins;
    session.Send(MSG_ARENA_INFO_SYNC, info);
}

void SendTeams(Session& session) {
    ArenaRecord& record = RecordOf(session);
    const auto kept = [&](std::uint64_t petId) { return HasPet(session, petId); };
    // Pets that the role no longer has are dropped from the saved teams as well as from the
    // message, so a later challenge does not start from their ids.
    record.attack = record.attack.FindAll(kept);
    record.defend = record.defend.FindAll(kept);
    MSG::MsgArenaPetTeamSync sync;
    sync.attackPetIds = record.attack;
    sync.defendPetIds = record.defend;
    session.Send(MSG_ARENA_PETTEAM_SYNC, sync);
}

Ref<MSG::MsgArenaFightPlayerItem> DescribeRival(Session& session, std::uint32_t index) {
    const ArenaRecord& record = RecordOf(session);
    // An offset of 3 offers rivals 3, 4 and 0. The wrap accepts an index of any size, so a caller
    // with an index from the client must check it against kOffered first.
    const std::uint32_t which = (record.offset + index) % std::size(kRivals);
    const Rival& rival = kRivals[which];
    const auto item = MakeRef<MSG::MsgArenaFightPlayerItem>();
    item->userId = LadderPlayerId(which);
    item->name = rival.name;
    item->lv = rival.level;
    item->rankIndex = ScriptedPlace(LadderOf(session), which);
    item->arenaPoint = rival.points;
    item->headImage = LadderPlayerHead(which);
    item->index = index;
    item->grade = 3;
    // The mark goes by user id and not by index, since the index names another rival once the
    // offset moves.
    item->isDeafeated = record.beaten.Contains(item->userId);
    // His own pets, as his card shows them, so that his team and power stay between two offers.
    item->arenaPetInfos = LadderPlayerTeam(session.Server(), which);
    return item;
}

void SendReport(Session& session, const MSG::MsgArenaFightPlayerItem& rival, bool won, std::uint32_t when) {
    const std::uint64_t own = RoleOf(session).id;
    const auto report = MakeRef<MSG::MsgArenaReportInfo>();
    // The report has no flag for the outcome: it is told by which of the two ids stands as the
    // winner. The other player's fields describe the rival either way.
    report->winUserId = won ? own : rival.userId;
    report->loseUserId = won ? rival.userId : own;
    report->timeStamp = when;
    report->otherPlayerName = rival.name;
    report->otherPlayerLv = rival.lv;
    report->otherPlayerHeadImage = rival.headImage;
    MSG::MsgArenaReportSync sync;
    sync.arenaReportInfo.push_back(report);
    session.Send(MSG_ARENA_REPORT_SYNC, sync);
}

void SendRivals(Session& session) {
    MSG::MsgArenaRefreshPlayerListRes offer;
    for (std::uint32_t index = 0; index < kOffered; ++index) {
        offer.fightItems.push_back(DescribeRival(session, index));
    }
    session.Send(MSG_ARENA_REFRESH_PLAYER_LIST_RES, offer);
}

// Two old battles of the defence team, so that the reports are never bare.
void SendPastReports(Session& session) {
    constexpr std::uint32_t kHoursAgo = 3600;
    const std::uint32_t now = session.Server().Now();
    // Taken from places 1 and 2 of the present offer, one won and one lost, and stamped five and
    // two hours back. They are built anew at each entry and leave points and wins alone.
    SendReport(session, *DescribeRival(session, 1), true, now - 5 * kHoursAgo);
    SendReport(session, *DescribeRival(session, 2), false, now - 2 * kHoursAgo);
}

void OnEnterWorld(Session& session) {
    SendInfo(session);
    SendTeams(session);
    SendRivals(session);
    SendPastReports(session);
}

void OnRefresh(Session& session, const MSG::MsgArenaRefreshPlayerListReq& request) {
    ArenaRecord& record = RecordOf(session);
    const std::uint32_t now = session.Server().Now();
    const bool free = record.freeRefreshAt <= now;
    // Diamonds are touched only when the wait is not over and the client agreed to pay; a free
    // refresh costs nothing even if it offered to. Without either, the list stays and no reply
    // goes out.
    if (!free &&
        !(request.costDiamond && TakeCurrency(session, eCurrencyType::eCT_Diamond, kRefreshDiamonds))) {
        return;
    }
    // Steps of 3 through 5 rivals give the offsets 0, 3, 1, 4, 2 and then 0 again. Neighbouring
    // offers share one rival, who can be challenged anew because the beaten list is cleared.
    record.offset = (record.offset + kOffered) % std::size(kRivals);
    record.beaten.clear();
    // A paid refresh leaves the running wait as it was, so paying does not put off the next free
    // one.
    if (free) {
        record.freeRefreshAt = now + kFreeRefreshSeconds;
    }
    SendRivals(session);
    SendInfo(session);
}

void OnBuyInvite(Session& session, const MSG::MsgArenaBuyArenaInviteReq&) {
    ArenaRecord& record = RecordOf(session);
    // The count may rise above kMostInvites this way. RecordOf then adds no more until enough are
    // spent to bring it below the limit.
    if (TakeCurrency(session, eCurrencyType::eCT_Diamond, kInviteDiamonds)) {
        ++record.invites;
        ++record.bought;
        // The reply carries no counts: the client redraws from the info it holds when the reply comes.
        SendInfo(session);
        session.Send(MSG_ARENA_BUY_ARENAINVITE_RES, MSG::MsgArenaBuyArenaInviteRes());
    }
}

void OnAddPet(Session& session, const MSG::MsgArenaAddpetToTeamReq& request) {
    List<std::uint64_t>* team = TeamOf(RecordOf(session), request.petTeamType);
    MSG::MsgArenaAddpetToTeamRes reply;
    reply.petTeamType = request.petTeamType;
    // The reply goes out either way; petId is filled in only when the pet joined the team.
    if (AddToBattleTeam(session, team, request.petId, kTeamLimit)) {
        reply.petId = request.petId;
    }
    session.Send(MSG_ARENA_ADDPET_TO_TEAM_RES, reply);
}

void OnRemovePet(Session& session, const MSG::MsgArenaRemovePetFromTeamReq& request) {
    List<std::uint64_t>* team = TeamOf(RecordOf(session), request.petTeamType);
    MSG::MsgArenaRemovePetFromTeamRes reply;
    reply.petTeamType = request.petTeamType;
    // 0 tells the client that nothing was removed, either for an unknown team type or for a pet
    // that was not in the team.
    reply.petId = team && team->Remove(request.petId) ? request.petId : 0;
    session.Send(MSG_ARENA_REMOVEPET_FROM_TEAM_RES, reply);
}

/// A challenge that the server takes: the rival's line-up and what the bout's end tells.
struct Bout {
    std::uint32_t errorCode = 0;
    List<Ref<MSG::MsgPetInfo>> team;
    LineUp rivals;
    Ref<MSG::MsgArenaFightPlayerItem> rival;
};

// Checks a challenge and gathers what the battle needs, without spending the invite. An early
// return fills only the error code, so the line-ups may be used only when that is 0.
Bout Challenge(Session& session, std::uint32_t index) {
    const ArenaRecord& record = RecordOf(session);
    if (record.invites == 0) {
        return {kErrorNoInvite};
    }
    // This must come before DescribeRival, whose wrap would turn index 3 into a rival who is not
    // on offer.
    if (index >= kOffered) {
        return {kErrorNoRival};
    }
    Bout bout{0, BoutTeam(session, record.attack), {}, DescribeRival(session, index)};
    if (bout.rival->isDeafeated) {
        return {kErrorNoRival};
    }
    if (bout.rival->arenaPetInfos.empty()) {
        return {kErrorNoRivalPets};
    }
    for (const Ref<MSG::MsgPetInfo>& pet : bout.rival->arenaPetInfos) {
        bout.rivals.push_back(BattleCopy(*pet));
    }
    // Checked last, since it needs the line-ups of both sides.
    if (!CanStartTeamBattle(session, bout.team, bout.rivals)) {
        return {kErrorNoTeam};
    }
    return bout;
}

/// Sets the role's arena points, and tells each other role in the world whose place that moves his new place,
/// in both records that the arena window reads, so that it agrees with the cards and the rank list.
void SetPoints(Session& session, std::uint32_t points) {
    GameServer& server = session.Server();
    // The places are noted before the points change, because the ladder is worked out from current
    // points and the old places could not be found afterwards. The role's own session is left out;
    // the callback in Fight sends its info.
    List<std::pair<Ref<Session>, std::uint32_t>> others;
    for (const Ref<Session>& online : OnlineSessions(server)) {
        if (online.Get() != &session) {
            others.push_back({online, ArenaPlace(server, RoleOf(*online))});
        }
    }
    SetGradePoints(session, kArenaLeague, points);
    for (const auto& [online, place] : others) {
        if (ArenaPlace(server, RoleOf(*online)) != place) {
            SendInfo(*online);
            SendGradeInfo(*online, kArenaLeague);
        }
    }
}

// The arena window never asks for its rivals again after a bout, so the offer with the new mark is sent.
void MarkBeaten(Session& session, std::uint64_t rivalId) {
    RecordOf(session).beaten.push_back(rivalId);
    SendRivals(session);
}

void Fight(Session& session, Bout bout) {
    // The lambda holds its own reference to the rival's card, so the report and the mark name the
    // rival who was fought even if the offer has changed since. It works on the session passed in
    // as `later`, and reads the points when the bout ends, not when it starts.
    const auto reportOutcome = [rival = bout.rival](Session& later, ePlayerFightResult outcome) {
        const bool won = outcome == ePlayerFightResult::ePFR_Win;
        const std::uint32_t points = PointsOf(later);
        // The points are unsigned, so a loss takes at most what is there: 4 points fall to 0 and
        // do not wrap round, while 30 fall to 20.
        SetPoints(later, won ? points + kWinPoints : points - std::min(points, kLosePoints));
        // The points are read again, so that the race counts the new total.
        CountRaceArenaPoints(later, PointsOf(later));
        RecordOf(later).wins += won ? 1 : 0;
        SendReport(later, *rival, won, later.Server().Now());
        SendInfo(later);
        CountDailyTask(later, DailyTaskType::eDTT_Arena);
        if (won) {
            CountAchievement(later, eAchievementType::eAT_Arena);
            MarkBeaten(later, rival->userId);
        }
    };
    StartTeamBattle(session, eFightRoomType::eFRT_Arena, std::move(bout.team), std::move(bout.rivals),
                    {reportOutcome});
    ArenaRecord& record = RecordOf(session);
    // Spending from a full count starts the wait at this moment. From 6 the count falls to 5,
    // which is still full, so no wait has to start.
    if (record.invites == kMostInvites) {
        record.inviteSince = session.Server().Now();
    }
    // Relies on Challenge having refused a count of 0; the unsigned count would wrap otherwise.
    --record.invites;
}

// The answer goes before the battle's begin: the arena window leaves on the answer, and comes back after the
// battle only if it heard it.
void OnFight(Session& session, const MSG::MsgArenaFightReq& request) {
    Bout bout = Challenge(session, request.index);
    MSG::MsgArenaFightRes reply;
    reply.errorCode = bout.errorCode;
    session.Send(MSG_ARENA_FIGHT_RES, reply);
    if (bout.errorCode == 0) {
        Fight(session, std::move(bout));
    }
    // Sent after a refusal too, so the window shows the current invites in both cases.
    SendInfo(session);
}

// Answers a fight request without looking at the record: the reply carries an error code, no
// battle starts and no invite is spent.
void RefuseFight(Session& session, const MSG::MsgArenaFightReq&) {
    MSG::MsgArenaFightRes reply;
    reply.errorCode = kErrorNoRival;
    session.Send(MSG_ARENA_FIGHT_RES, reply);
}

// Each weekday admits two kinds in three.
bool IsAdmitted(std::uint32_t kind, std::uint32_t day) {
    // On day 0 the kinds 3, 6, 9 and so on are barred, on day 1 the kinds 2, 5, 8 and so on.
    // Twelve of the 18 kinds remain each day.
    return (kind + day) % 3 != 0;
}

void OnPetAttr(Session& session, const MSG::MsgArenaPetAttrReq&) {
    MSG::MsgArenaPetAttrRes rule;
    for (std::uint32_t day = 0; day < kWeekDays; ++day) {
        const auto entry = MakeRef<MSG::MsgArenaWeekDayPetAttr>();
        entry->weekDay = day;
        for (std::uint32_t kind = 1; kind <= kAttributeKinds; ++kind) {
            if (IsAdmitted(kind, day)) {
                entry->petAttr.push_back(kind);
            }
        }
        rule.dayPetAttr.push_back(entry);
    }
    session.Send(MSG_ARENA_PETATTR_RES, rule);
}

Ref<MSG::MsgArenaRankItem> RowOf(GameServer& server, const LadderStanding& standing) {
    const auto row = MakeRef<MSG::MsgArenaRankItem>();
    row->arenaPoint = standing.points;
    FillStandingRow(server, standing, *row);
    return row;
}

void OnRankList(Session& session, const MSG::MsgArenaRankListReq&) {
    MSG::MsgArenaRankListRes reply;
    const List<LadderStanding> ladder = LadderOf(session);
    for (int index = 0; index < ladder.Count(); ++index) {
        const Ref<MSG::MsgArenaRankItem> row = RowOf(session.Server(), ladder[index]);
        // The place is the position in the ladder counted from 1, so the rows must go out in the
        // ladder's order.
        row->rankIndex = static_cast<std::uint32_t>(index) + 1;
        reply.msgRanItems.push_back(row);
    }
    session.Send(MSG_ARENA_RANK_LIST_RES, reply);
}

/// "arenainvites NUMBER", for runs of many challenges.
void SetInvitesCommand(Session& session, const GmArguments& arguments) {
    // The number is not held to kMostInvites; above it, time adds no invites until enough are
    // spent.
    RecordOf(session).invites = arguments.Number(0);
    SendInfo(session);
}

/// "arenateams": the travelling team becomes the attack and the defence team.
void SaveTeamsCommand(Session& session, const GmArguments&) {
    ArenaRecord& record = RecordOf(session);
    SaveTravellingTeam(session, record.attack, kTeamLimit);
    SaveTravellingTeam(session, record.defend, kTeamLimit);
    // Besides telling the client, this drops saved pets that the role does not have.
    SendTeams(session);
}

WM_SANDBOX_HOOK(EnterWorld, OnEnterWorld);
WM_SANDBOX_HANDLER(MSG_ARENA_REFRESH_PLAYER_LIST_REQ, OnRefresh);
WM_SANDBOX_HANDLER(MSG_ARENA_BUY_ARENAINVITE_REQ, OnBuyInvite);
WM_SANDBOX_HANDLER(MSG_ARENA_ADDPET_TO_TEAM_REQ, OnAddPet);
WM_SANDBOX_HANDLER(MSG_ARENA_REMOVEPET_FROM_TEAM_REQ, OnRemovePet);
WM_SANDBOX_HANDLER(MSG_ARENA_FIGHT_REQ, OnFight);
WM_SANDBOX_REFUSAL(MSG_ARENA_FIGHT_REQ, RefuseFight);
WM_SANDBOX_HANDLER(MSG_ARENA_PETATTR_REQ, OnPetAttr);
WM_SANDBOX_HANDLER(MSG_ARENA_RANK_LIST_REQ, OnRankList);
WM_SANDBOX_GM(arenainvites, SetInvitesCommand);
WM_SANDBOX_GM(arenateams, SaveTeamsCommand);

}  // namespace

// The ladder is built for the role given, so this also serves a role other than the one whose
// request is being handled, as SetPoints needs.
std::uint32_t ArenaPlace(GameServer& server, Role& role) {
    return RolePlace(LadderOf(server, role), role.id);
}

std::uint32_t ArenaRivalPoints(std::size_t which) {
    // No bounds check here: `which` must be below the number of rivals.
    return kRivals[which].points;
}

std::uint32_t ArenaRivalPlace(Session& session, std::size_t which) {
    return ScriptedPlace(LadderOf(session), which);
}

bool FightsOnEveryWeekday(GameServer& server, std::uint32_t species) {
    const auto row = Table<PetConfig, int>(server, "pet").GetConfig(static_cast<int>(species), false);
    if (!row) {
        return false;
    }
    for (std::uint32_t day = 0; day < kWeekDays; ++day) {
        // One admitted type is enough for a day. A single type is barred whenever type plus day
        // divides by 3, so it cannot pass all seven days; types 3 and 4 together do, since 3 is
        // barred on days 0, 3 and 6 and 4 on days 2 and 5.
        if (!row->Type.Any([day](ePetAttributeType kind) {
                return IsAdmitted(static_cast<std::uint32_t>(kind), day);
            })) {
            return false;
        }
    }
    return true;
}

}  // namespace wm::sandbox
