/*
 * Turns each role's saved league points into grades and pays by them: day rewards and the arena's
 * month reward by letter, box rewards on request. The points are read through RecordOf, which
 * first fills in missing ones, and GradeOf works the grade out anew each time, so no grade is
 * stored. Entering the world joins a role to the day and month rounds; the pay functions then pick
 * the roles whose saved end equals that of the closed round.
 */
#include "sandbox/features/grades.h"

#include <algorithm>

#include "items/currency/currency_type.h"
#include "protocol/activity/common_reward.pb.h"
#include "protocol/activity/grade.pb.h"
#include "protocol/pets/item_number.pb.h"
#include "protocol/system/currency.pb.h"
#include "pvp/grades/pvp_grade_config.h"
#include "pvp/grades/pvp_grade_type.h"
#include "quests/functions/function_token_type.h"
#include "sandbox/features/arena.h"
#include "sandbox/features/cross_league.h"
#include "sandbox/features/functions.h"
#include "sandbox/features/league.h"
#include "sandbox/features/mail.h"
#include "sandbox/features/rewards.h"
#include "sandbox/features/rounds.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/role_store.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/gm_commands.h"
#include "sandbox/server/tables.h"

// Each league keeps the role's points; the grade is the highest row of "Grade" that they reach.
namespace wm::sandbox {
namespace {

constexpr std::uint32_t kInWindow = 1;
// Indexed by league number, with slot 0 for no league. A new league needs its entry here, since
// RecordOf fills in just the leagues that this array covers.
constexpr std::uint32_t kStartPoints[] = {0, 1000, 450, 120};

struct GradeRecord {
    static constexpr char kSection[] = "grades";
    OrderedMap<std::uint32_t, std::uint32_t> points;
    // The ids of the boxes already claimed. OnGetBox only adds to them, so a box pays once even if
    // the role's points fall and rise again.
    List<std::uint32_t> taken;

    /// The end of the day whose day rewards the role waits for; 0 before his first entry.
    std::uint32_t dayEnd = 0;

    /// The end of the last day on which the role was in the world.
    std::uint32_t playedDayEnd = 0;

    /// The end of the arena's month whose reward the role waits for; 0 before his first entry.
    std::uint32_t arenaMonthEnd = 0;
};
WM_SANDBOX_SAVED(GradeRecord, points, taken, dayEnd, playedDayEnd, arenaMonthEnd);

// Ties a league to the function that must be open to a role before his grade there earns day or
// arena month rewards.
struct GradedMode {
    eGradeLeagueType league;
    eFunctionTokenType function;
};

constexpr GradedMode kArena{eGradeLeagueType::eGLT_Arena, eFunctionTokenType::eFTT_ArenaLeague};
constexpr GradedMode kGradedModes[] = {
    kArena,
    {eGradeLeagueType::eGLT_PvpLeague, eFunctionTokenType::eFTT_PvpLeague},
    {eGradeLeagueType::eGLT_CrossPvp, eFunctionTokenType::eFTT_CrossServPvp},
};

// Sets starting points only where a league has no entry, so points that have dropped to 0 stay 0.
// A new role gets 1000, 450 and 120 in leagues 1, 2 and 3.
GradeRecord& RecordOf(Role& role) {
    GradeRecord& record = role.Section<GradeRecord>();
    for (std::uint32_t league = 1; league < std::size(kStartPoints); ++league) {
        if (!record.points.Contains(league)) {
            record.points.Set(league, kStartPoints[league]);
        }
    }
    return record;
}

GradeRecord& RecordOf(Session& session) {
    return RecordOf(RoleOf(session));
}

// Looks through the whole table and keeps the largest grade whose points are reached, so the order
// of the rows does not matter. If a league had grade 1 at 0, grade 2 at 500 and grade 3 at 1200,
// then 1000 points would give 2. A league without rows gives 0.
std::uint32_t GradeOf(GameServer& server, std::uint32_t league, std::uint32_t points) {
    std::uint32_t grade = 0;
    for (const auto& [id, row] : Table<PvpGradeConfig>(server, "Grade").config) {
        if (static_cast<std::uint32_t>(row->LeagueType) == league && row->GradePoint <= points) {
            grade = std::max(grade, row->Grade);
        }
    }
    return grade;
}

// The league number can come straight from the client's request, so one that matches no case gets
// place 0. Only the cross league is handed the points; the other two find the place from the role.
std::uint32_t PlaceIn(Session& session, std::uint32_t league, std::uint32_t points) {
    switch (static_cast<eGradeLeagueType>(league)) {
        case eGradeLeagueType::eGLT_Arena:
            return ArenaPlace(session.Server(), RoleOf(session));
        case eGradeLeagueType::eGLT_PvpLeague:
            return LeaguePlace(session.Server(), RoleOf(session));
        case eGradeLeagueType::eGLT_CrossPvp:
            return CrossLeaguePlace(session, points);
        default:
            return 0;
    }
}

void OnGradeInfo(Session& session, const MSG::MsgGradeInfoReq& request) {
    SendGradeInfo(session, request.leagueType);
}

void AddRewardThings(const RewardConfigMgr& reward, List<Ref<MSG::MailThingInfo>>& things) {
    if (reward.GetGold > 0) {
        things.push_back(MakeMailThing(MailThing::Gold, reward.GetGold));
    }
    if (reward.GetDiamond > 0) {
        things.push_back(MakeMailThing(MailThing::Diamond, reward.GetDiamond));
    }
    // Ids and numbers are parallel lists. The shorter one sets the length, so three ids with two
    // numbers give two items and nothing is read past the end.
    const std::size_t pairs = std::min(reward.ItemId.size(), reward.ItemNumber.size());
    for (std::size_t place = 0; place < pairs; ++place) {
        things.push_back(MakeMailThing(MailThing::Item, reward.ItemId[place], reward.ItemNumber[place]));
    }
}

/// The reward of that kind that the role's grade in the league earns.
List<Ref<MSG::MailThingInfo>> GradeReward(GameServer& server, Role& role, std::uint32_t league,
                                          eGradeRwdType kind) {
    const std::uint32_t grade = GradeOf(server, league, RecordOf(role).points.Get(league));
    List<Ref<MSG::MailThingInfo>> things;
    for (const auto& [id, row] : Table<PvpGradeRwdConfig>(server, "GradeRwd").config) {
        // The grade must match exactly: a role gets the rows of his own grade, not those of the
        // grades below it. If several rows match, their rewards add up in one list.
        const bool ours = static_cast<std::uint32_t>(row->LeagueType) == league && row->RwdType == kind &&
                          row->Grade == grade;
        if (ours) {
            AddRewardThings(row->rewardConfigMgr, things);
        }
    }
    return things;
}

bool HasReached(GameServer& server, Role& role, const GradedMode& mode) {
    return IsFunctionOpen(server, role, static_cast<std::uint32_t>(mode.function));
}

/// A grade of a mode that the role has not reached is no grade of his.
List<Ref<MSG::MailThingInfo>> EarnedReward(GameServer& server, Role& role, const GradedMode& mode,
                                           eGradeRwdType kind) {
    if (!HasReached(server, role, mode)) {
        return {};
    }
    return GradeReward(server, role, static_cast<std::uint32_t>(mode.league), kind);
}

/// Each role who was in the world that day has the day rewards of his grades by letter; an absent one earned
/// none.
void PayDay(GameServer& server, const Round& closed) {
    for (const Ref<Role>& role : RoleStore::Of(server).All()) {
        const GradeRecord& record = RecordOf(*role);
        // The first end shows that the role was waiting for this very day, the second that he was
        // in the world during it. For a day that ends at 172800, a role whose playedDayEnd is
        // still 86400 gets nothing.
        if (record.dayEnd != closed.end || record.playedDayEnd != closed.end) {
            continue;
        }
        List<Ref<MSG::MailThingInfo>> things;
        // The rewards of all modes go into one list, so a role gets a single letter for the day
        // however many grades he holds.
        for (const GradedMode& mode : kGradedModes) {
            things.Append(EarnedReward(server, *role, mode, eGradeRwdType::eGRT_Day));
        }
        if (!things.empty()) {
            SendLetter(server, *role, "The day rewards of your grades",
                       "Another day in the arena and the leagues is over. The day rewards of your grades are "
                       "enclosed.",
                       std::move(things));
        }
    }
}

/// A role in the world at midnight plays the new day too.
void PlayTheNewDay(Session& session) {
    GradeRecord& record = RecordOf(session);
    // Equal ends mark the role as present. When dayEnd moves on without this copy, playedDayEnd
    // stays behind and PayDay passes the role over.
    record.playedDayEnd = record.dayEnd;
}

// The lambda returns the field by reference, so the rounds work on the saved dayEnd itself.
constexpr RoundRules kDayRules{86400, [](Role& role) -> std::uint32_t& { return RecordOf(role).dayEnd; },
                               PayDay, nullptr, PlayTheNewDay};

/// The arena keeps its points from month to month; its month reward comes to every role who holds a grade
/// there, present or not, since his defence team stands in the arena all the same.
void PayArenaMonth(GameServer& server, const Round& closed) {
    for (const Ref<Role>& role : RoleStore::Of(server).All()) {
        // This leaves out roles who have never joined, whose end is 0, and those who wait for the
        // end of another month.
        if (RecordOf(*role).arenaMonthEnd != closed.end) {
            continue;
        }
        // EarnedReward checks that the arena is open to the role. Without that, the 1000 starting
        // points could earn a reward for someone who has never reached it.
        List<Ref<MSG::MailThingInfo>> things = EarnedReward(server, *role, kArena, eGradeRwdType::eGRT_Month);
        if (!things.empty()) {
            SendLetter(server, *role, "The arena's month is over",
                       "Another month in the arena is over. The month reward of your grade is enclosed.",
                       std::move(things));
        }
    }
}

constexpr RoundRules kArenaMonthRules{
    kLeagueSeasonSeconds, [](Role& role) -> std::uint32_t& { return RecordOf(role).arenaMonthEnd; },
    PayArenaMonth};

// The server's state is looked up by type, so the month and the day each need a schedule type of
// their own, even with nothing added to the base.
struct ArenaMonthSchedule : RoundSchedule {};

Rounds ArenaMonthsOf(GameServer& server) {
    return {server, server.State<ArenaMonthSchedule>(), kArenaMonthRules};
}

struct DaySchedule : RoundSchedule {};

// The day round is joined before PlayTheNewDay copies its end. The other way round, a first entry
// would copy the 0 that dayEnd starts with, and the role would miss that day's reward.
void OnEnterWorld(Session& session) {
    Rounds(session.Server(), session.Server().State<DaySchedule>(), kDayRules).Join(RoleOf(session));
    PlayTheNewDay(session);
    ArenaMonthsOf(session.Server()).Join(RoleOf(session));
    MSG::MsgGradeRwdBoxIdSync sync;
    sync.cfgId = RecordOf(session).taken;
    session.Send(MSG_GRADE_RWDBOX_ID_SYNC, sync);
}

// The notice is also what OnGetBox hands to GrantRewards, so a thing left out here is not only
// unseen but not granted.
MSG::MsgCommonRewardInfoSync NoticeOf(const RewardConfigMgr& reward) {
    MSG::MsgCommonRewardInfoSync notice;
    notice.showType = kInWindow;
    for (const auto& [currency, number] : {std::pair{eCurrencyType::eCT_Gold, reward.GetGold},
                                           std::pair{eCurrencyType::eCT_Diamond, reward.GetDiamond}}) {
        if (number > 0) {
            const auto info = MakeRef<MSG::MsgCurrencyNumberInfo>();
            info->currency = static_cast<std::uint32_t>(currency);
            info->cyNumber = number;
            notice.currencyInfo.push_back(info);
        }
    }
    const std::size_t pairs = std::min(reward.ItemId.size(), reward.ItemNumber.size());
    for (std::size_t place = 0; place < pairs; ++place) {
        const auto item = MakeRef<MSG::MsgItemNumberInfo>();
        item->itemId = reward.ItemId[place];
        item->itemNumber = reward.ItemNumber[place];
        notice.numberInfo.push_back(item);
    }
    return notice;
}

void OnGetBox(Session& session, const MSG::MsgGradeGetRwdReq& request) {
    GradeRecord& record = RecordOf(session);
    const Ref<PvpGradeRwdConfig> box =
        Table<PvpGradeRwdConfig>(session.Server(), "GradeRwd").GetConfig(request.cfgId, false);
    // The id comes from the client and may name no row. Day and month rewards share this table, so
    // the type is tested too, or they could be claimed here as boxes.
    if (!box || box->RwdType != eGradeRwdType::eGRT_Box || record.taken.Contains(request.cfgId)) {
        return;
    }
    const auto league = static_cast<std::uint32_t>(box->LeagueType);
    // The grade at the time of the claim decides: a box of grade 3 opens at grade 3 or above, but
    // not for a role who has fallen back to 2.
    if (GradeOf(session.Server(), league, record.points.Get(league)) < box->Grade) {
        return;
    }
    // Recorded before the grant, so that a repeated request stops at the test above and the list
    // sent at the end already holds this id.
    record.taken.push_back(request.cfgId);
    GrantRewards(session, NoticeOf(box->rewardConfigMgr));
    MSG::MsgGradeGetRwdRes reply;
    reply.cfgId = request.cfgId;
    session.Send(MSG_GRADE_GETRWD_RES, reply);
    MSG::MsgGradeRwdBoxIdSync sync;
    sync.cfgId = record.taken;
    session.Send(MSG_GRADE_RWDBOX_ID_SYNC, sync);
}

/// "gradepoints LEAGUE POINTS"
void SetPointsCommand(Session& session, const GmArguments& arguments) {
    // Sends nothing itself; the grade follows from the new points the next time it is worked out.
    RecordOf(session).points.Set(arguments.Number(0), arguments.Number(1));
}

}  // namespace

// The points are read once, so that the points, grade and place in one reply rest on the same
// number.
void SendGradeInfo(Session& session, std::uint32_t league) {
    const std::uint32_t points = RecordOf(session).points.Get(league);
    MSG::MsgGradeInfoRes reply;
    reply.leagueType = league;
    reply.leaguePoint = points;
    reply.grade = GradeOf(session.Server(), league, points);
    reply.rankIndex = PlaceIn(session, league, points);
    session.Send(MSG_GRADE_INFO_RES, reply);
}

std::uint32_t GradePoints(Session& session, std::uint32_t league) {
    return RecordOf(session).points.Get(league);
}

// Replaces the points rather than adding to them, and leaves the client untold; SendGradeInfo does
// that.
void SetGradePoints(Session& session, std::uint32_t league, std::uint32_t points) {
    RecordOf(session).points.Set(league, points);
}

namespace {

WM_SANDBOX_HOOK(EnterWorld, OnEnterWorld);
WM_SANDBOX_HANDLER(MSG_GRADE_INFO_REQ, OnGradeInfo);
WM_SANDBOX_HANDLER(MSG_GRADE_GETRWD_REQ, OnGetBox);
WM_SANDBOX_GM(gradepoints, SetPointsCommand);

}  // namespace
std::uint32_t GradeOfPoints(Session& session, std::uint32_t league, std::uint32_t points) {
    return GradeOf(session.Server(), league, points);
}

std::uint32_t GradeOfPoints(GameServer& server, std::uint32_t league, std::uint32_t points) {
    return GradeOf(server, league, points);
}

// The league indexes the array directly, so it must be one that kStartPoints covers.
void ResetGradePoints(Role& role, std::uint32_t league) {
    RecordOf(role).points.Set(league, kStartPoints[league]);
}

// A season pays by the month rows of the reward table. Whether the mode is open to the role is not
// tested here; HasReachedMode answers that.
List<Ref<MSG::MailThingInfo>> SeasonGradeReward(GameServer& server, Role& role, std::uint32_t league) {
    return GradeReward(server, role, league, eGradeRwdType::eGRT_Month);
}

std::uint32_t RoleGradePoints(Role& role, std::uint32_t league) {
    return RecordOf(role).points.Get(league);
}

// A league that is not among the graded modes matches none of them and gives false.
bool HasReachedMode(GameServer& server, Role& role, std::uint32_t league) {
    return std::ranges::any_of(kGradedModes, [&](const GradedMode& mode) {
        return static_cast<std::uint32_t>(mode.league) == league && HasReached(server, role, mode);
    });
}

void EndArenaMonthIn(GameServer& server, std::uint32_t seconds) {
    ArenaMonthsOf(server).EndIn(seconds);
}

}  // namespace wm::sandbox
