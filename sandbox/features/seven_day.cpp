/*
 * Keeps a role's progress through the opening week: task counts, claimed tasks, points and opened
 * chests, all in one saved section. Other code reports progress through CountOpeningWeek, which
 * adds, or ReachOpeningWeek, which keeps the highest standing. Claiming a task adds its points,
 * and the points open chests. Goods paid for by a charge are handed out by BuyOpeningWeekGoods and
 * cannot be claimed. After a change the lists are sent whole again by SendDays and SendPoints.
 */
#include "sandbox/features/seven_day.h"

#include <algorithm>

#include "activities/events/open_serv/open_serv_config.h"
#include "protocol/activity/open_server.pb.h"
#include "sandbox/features/reward_columns.h"
#include "sandbox/features/wallet.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/gm_commands.h"
#include "sandbox/server/tables.h"

// The opening week runs for seven days from a role's first entry. Level tasks follow the role's level, the
// others count what the role does; the GM command "openserv ID COUNT" sets a count. Claims and purchases are
// checked, then synced.
namespace wm::sandbox {
namespace {

using enum eOpenServAtyType;

constexpr std::uint32_t kWeekSeconds = 7 * 86400;

// A startTime of 0 means that the week has not begun. Taken and chests hold the ids of claimed
// tasks and opened chests, each from its own table, and counts is keyed by task id.
struct OpeningWeek {
    static constexpr char kSection[] = "opening_week";
    std::uint32_t startTime = 0;
    std::uint32_t points = 0;
    List<std::uint32_t> taken;
    List<std::uint32_t> chests;
    OrderedMap<std::uint32_t, std::uint32_t> counts;
};
WM_SANDBOX_SAVED(OpeningWeek, startTime, points, taken, chests, counts);

OpeningWeek& WeekOf(Session& session) {
    return RoleOf(session).Section<OpeningWeek>();
}

const ConfigTable<std::uint32_t, OpenServAtyRewardConfig>& Tasks(Session& session) {
    return Table<OpenServAtyRewardConfig>(session.Server(), "reward/openservatyreward");
}

// Level tasks read the role's level directly, so a count stored for one of them has no effect.
std::uint32_t CountOf(Session& session, const OpenServAtyRewardConfig& row) {
    if (row.AtyType == eOSAT_PlayerLv) {
        return RoleOf(session).level;
    }
    return WeekOf(session).counts.Get(row.ID);
}

// Quest and gym star tasks are done by a single count, whatever their parameters say. Other rows
// ask for Param2 if it is set, else Param1: 3 and 5 ask for 5, 3 and 0 ask for 3. Rows of the pet
// number type ask for Param1 even when Param2 is set.
std::uint32_t TargetOf(const OpenServAtyRewardConfig& row) {
    if (row.AtyType == eOSAT_FinishQuest || row.AtyType == eOSAT_GymStar) {
        return 1;
    }
    return row.Param2 != 0 && !row.IsPetNumberType() ? row.Param2 : row.Param1;
}

void SendDays(Session& session) {
    MSG::MsgOpenServAtyDayInfoSync sync;
    OrderedMap<std::uint32_t, Ref<MSG::MsgOpenServAtyDayInfo>> days;
    for (const auto& [id, row] : Tasks(session).config) {
        // The lookup makes an empty entry for a day seen for the first time, filled in just below.
        // Rows of one day need not stand together in the table.
        Ref<MSG::MsgOpenServAtyDayInfo>& day = days[row->Day];
        if (!day) {
            day = MakeRef<MSG::MsgOpenServAtyDayInfo>();
            day->day = row->Day;
        }
        const auto state = MakeRef<MSG::MsgOpenServRwdAtyState>();
        state->id = id;
        // The level counts on past its target; the task shows no more than it asks for.
        state->finishCnt = std::min(CountOf(session, *row), TargetOf(*row));
        state->isGetRwd = WeekOf(session).taken.Contains(id);
        day->atyRwdState.push_back(state);
    }
    for (const auto& [number, day] : days) {
        sync.dayInfo.push_back(day);
    }
    session.Send(MSG_OPENSERV_ATYDAYINFO_SYNC, sync);
}

void SendPoints(Session& session) {
    MSG::MsgOpenServPointRwdInfoSync sync;
    sync.totalPoint = WeekOf(session).points;
    sync.pointRwdGetId = WeekOf(session).chests;
    session.Send(MSG_OPENSERV_POINTRWD_INFO_SYNC, sync);
}

void SendWeek(Session& session) {
    OpeningWeek& week = WeekOf(session);
    const auto now = static_cast<std::uint32_t>(session.Server().Now());
    if (week.startTime == 0) {
        week.startTime = now;
    }
    MSG::MsgOpenServBaseInfoSync base;
    // The elapsed time is compared before it is subtracted, because the unsigned difference would
    // wrap to a huge number once the week is over. After 100000 seconds, 504800 of the 604800 are
    // left.
    base.leftTime = now - week.startTime >= kWeekSeconds ? 0 : kWeekSeconds - (now - week.startTime);
    session.Send(MSG_OPENSERV_BASE_INFO_SYNC, base);
    SendPoints(session);
    SendDays(session);
}

// Not a mere test: for a diamond purchase it takes the price, and the answer tells whether that
// worked. Call it last, and only once for a claim.
bool CanTake(Session& session, const OpenServAtyRewardConfig& row) {
    if (row.AtyType == eOSAT_BuyItemByRMB) {
        return false;
    }
    if (row.AtyType == eOSAT_BuyItemByDiamond) {
        return TakeCurrency(session, eCurrencyType::eCT_Diamond, row.Param1);
    }
    // The client counts these from the pets it holds.
    return row.IsPetNumberType() || CountOf(session, row) >= TargetOf(row);
}

void OnTakeTask(Session& session, const MSG::MsgOpenServGetAtyRewardReq& request) {
    OpeningWeek& week = WeekOf(session);
    const Ref<OpenServAtyRewardConfig> row = Tasks(session).GetConfig(request.id, false);
    // CanTake stands at the end because it may charge the role; placed before the taken test, a
    // repeated request would cost diamonds again.
    if (!row || week.taken.Contains(row->ID) || !CanTake(session, *row)) {
        return;
    }
    // Noted before the reward is given. Should a reward raise the level, SendDays runs through its
    // hook and must already find the task taken.
    week.taken.push_back(row->ID);
    week.points += row->GetPoint;
    GiveRewardColumns(session, row->rwdCfgMgr);
    MSG::MsgOpenServGetAtyRewardRes reply;
    reply.id = row->ID;
    session.Send(MSG_OPENSERV_GET_ATY_REWARD_RES, reply);
    SendPoints(session);
    SendDays(session);
}

void OnOpenChest(Session& session, const MSG::MsgOpenServGetPointRewardReq& request) {
    OpeningWeek& week = WeekOf(session);
    const auto& chests = Table<OpenServPointRewardConfig>(session.Server(), "reward/openservpointreward");
    const Ref<OpenServPointRewardConfig> chest = chests.GetConfig(request.id, false);
    // Points are a threshold and are not spent: 60 points open both a chest that needs 20 and one
    // that needs 50.
    if (!chest || week.chests.Contains(chest->ID) || week.points < chest->NeedPoint) {
        return;
    }
    week.chests.push_back(chest->ID);
    GiveRewardColumns(session, chest->rwdCfgMgr);
    MSG::MsgOpenServGetPointRewardRes reply;
    reply.id = chest->ID;
    session.Send(MSG_OPENSERV_GET_POINT_REWARD_RES, reply);
    SendPoints(session);
}

// Takes the task id and then the count, which replaces the old one and may also lower it.
void SetCountCommand(Session& session, const GmArguments& arguments) {
    WeekOf(session).counts.Set(arguments.Number(0), arguments.Number(1));
    SendDays(session);
}

WM_SANDBOX_HOOK(EnterWorld, SendWeek);
// Level tasks have no stored count that could report a change, so a new level has to send the days
// again.
WM_SANDBOX_HOOK(LevelChanged, SendDays);
WM_SANDBOX_HANDLER(MSG_OPENSERV_GET_ATY_REWARD_REQ, OnTakeTask);
WM_SANDBOX_HANDLER(MSG_OPENSERV_GET_POINT_REWARD_REQ, OnOpenChest);
WM_SANDBOX_GM(openserv, SetCountCommand);

}  // namespace

// One event moves every task of its type: a count of 2 with an amount of 1 becomes 3 in each. The
// stored count may pass the target, as only the display is cut.
void CountOpeningWeek(Session& session, eOpenServAtyType type, std::uint32_t amount) {
    OpeningWeek& week = WeekOf(session);
    for (const auto& [id, row] : Tasks(session).config) {
        if (row->AtyType == type) {
            week.counts.Set(id, week.counts.Get(id) + amount);
        }
    }
    SendDays(session);
}

// For standings that are reported whole rather than as steps. A lower report does not undo
// progress: 12 after 15 leaves 15.
void ReachOpeningWeek(Session& session, eOpenServAtyType type, std::uint32_t standing) {
    OpeningWeek& week = WeekOf(session);
    for (const auto& [id, row] : Tasks(session).config) {
        if (row->AtyType == type) {
            week.counts.Set(id, std::max(week.counts.Get(id), standing));
        }
    }
    SendDays(session);
}

void BuyOpeningWeekGoods(Session& session, std::uint32_t chargeId) {
    OpeningWeek& week = WeekOf(session);
    for (const auto& [id, row] : Tasks(session).config) {
        // A row already taken is passed over, so when two rows share a charge id, a second
        // purchase gets the second row.
        if (row->AtyType != eOSAT_BuyItemByRMB || row->Param1 != chargeId || week.taken.Contains(id)) {
            continue;
        }
        week.taken.push_back(id);
        GiveRewardColumns(session, row->rwdCfgMgr);
        MSG::MsgOpenServGetAtyRewardRes reply;
        reply.id = id;
        session.Send(MSG_OPENSERV_GET_ATY_REWARD_RES, reply);
        SendDays(session);
        // One purchase hands out one row's goods, so the search stops here.
        return;
    }
}

}  // namespace wm::sandbox
