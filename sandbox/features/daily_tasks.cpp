// Each task counts what the role does up to its target and pays once claimed; activeness adds up over the day
// and the week, and opens their chests. A new day (and a new week on Mondays) starts everything again, at
// login, at the next request, or at midnight for a role that is online.
#include "sandbox/features/daily_tasks.h"

#include "protocol/activity/daily_task.pb.h"
#include "sandbox/features/seven_day.h"
#include "sandbox/features/task_rewards.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/calendar.h"
#include "sandbox/server/gm_commands.h"
#include "sandbox/server/tables.h"

namespace wm::sandbox {
namespace {

// Together these give the week number (day + 3) / 7: day 3, a Sunday, gives 6 / 7 = 0, and day 4,
// a Monday, gives 7 / 7 = 1.
constexpr std::int64_t kDaysPerWeek = 7;
// Day 0 was a Thursday; weeks start on Mondays.
constexpr std::int64_t kMondayShift = 3;

// The opening week's tasks that count the same deeds as a daily task.
constexpr std::pair<DailyTaskType, eOpenServAtyType> kOpeningWeekKinds[] = {
    {DailyTaskType::eDTT_CatchPet, eOpenServAtyType::eOSAT_PetCatch},
    {DailyTaskType::eDTT_FightNpc, eOpenServAtyType::eOSAT_FightNpc},
    {DailyTaskType::eDTT_BuyPower, eOpenServAtyType::eOSAT_BuyPower},
    {DailyTaskType::eDTT_BuyGold, eOpenServAtyType::eOSAT_BuyGold},
    {DailyTaskType::eDTT_LotteryEgg, eOpenServAtyType::eOSAT_DrawLottery},
    {DailyTaskType::eDTT_SendFriendPower, eOpenServAtyType::eOSAT_FriendGivePower},
    {DailyTaskType::eDTT_PvpLeague, eOpenServAtyType::eOSAT_PvpLeague},
    {DailyTaskType::eDTT_RuneTower, eOpenServAtyType::eOSAT_RuneTowerNumber},
};

// Empty for the daily kinds that have no counterpart in the opening week; CountDailyTask then
// leaves that event alone.
std::optional<eOpenServAtyType> OpeningWeekKindOf(DailyTaskType type) {
    for (const auto& [daily, week] : kOpeningWeekKinds) {
        if (daily == type) {
            return week;
        }
    }
    return std::nullopt;
}

// One saved record holds both the day's and the week's state. TurnDay clears the two parts
// separately, so a new field has to be cleared in the right one of its two blocks.
struct Daily {
    static constexpr char kSection[] = "daily";
    // Task id to count, capped at the task's target when CountDailyTask writes it. A task without
    // an entry is read as 0.
    OrderedMap<std::uint32_t, std::uint32_t> progress;
    List<std::uint32_t> claimed;
    std::uint32_t todayActiveness = 0;
    std::uint32_t weekActiveness = 0;
    List<std::uint32_t> dayChests;
    List<std::uint32_t> weekChests;
    // The day and week numbers the rest of the record belongs to. A new record has 0 in both, so
    // its first TurnDay sets them.
    std::int64_t day = 0;
    std::int64_t week = 0;
};
WM_SANDBOX_SAVED(Daily, progress, claimed, todayActiveness, weekActiveness, dayChests, weekChests, day, week);

const ConfigTable<std::uint32_t, DailyConfig>& Tasks(Session& session) {
    return Table<DailyConfig>(session.Server(), "Daily");
}

const ConfigTable<std::uint32_t, DailyQuestRwdConfig>& Chests(Session& session) {
    return Table<DailyQuestRwdConfig>(session.Server(), "DailyQuestRwd");
}

// Gives the record as it is, without turning the day. Requests and counting call TurnDayAndTell
// first; otherwise they would work on yesterday's numbers.
Daily& DailyOf(Session& session) {
    return RoleOf(session).Section<Daily>();
}

/// Whether a new day began since the role was last seen.
bool TurnDay(Session& session) {
    Daily& daily = DailyOf(session);
    const std::int64_t today = Today(session.Server());
    // Any other day starts afresh, an earlier one too, should the server's clock be set back.
    if (daily.day == today) {
        return false;
    }
    daily.day = today;
    daily.progress.clear();
    daily.claimed.clear();
    daily.todayActiveness = 0;
    daily.dayChests.clear();
    // The week is checked only after the day has changed, which is enough, since a week cannot
    // change within a day. From Tuesday to Wednesday the weekly activeness and chests stay; from
    // Sunday to Monday they go as well.
    const std::int64_t week = (today + kMondayShift) / kDaysPerWeek;
    if (daily.week != week) {
        daily.week = week;
        daily.weekActiveness = 0;
        daily.weekChests.clear();
    }
    return true;
}

// Builds the client's view of one task from the two lists: its count, and 1 or 0 for whether its
// reward was taken.
Ref<MSG::DailyMsgInfo> RecordOf(Session& session, std::uint32_t id) {
    const Daily& daily = DailyOf(session);
    const auto info = MakeRef<MSG::DailyMsgInfo>();
    info->usId = id;
    info->curParam1 = daily.progress.Get(id);
    info->isGetReward = daily.claimed.Contains(id) ? 1 : 0;
    return info;
}

// Sends only the tasks named, so a caller passes those that changed, or all the keys of the table
// for a full refresh.
void SendTasks(Session& session, const List<std::uint32_t>& ids) {
    MSG::DailyTaskSync sync;
    for (const std::uint32_t id : ids) {
        sync.dailyInfo.push_back(RecordOf(session, id));
    }
    session.Send(MSG_DAILY_INFO_SYNC, sync);
}

void SendActiveness(Session& session) {
    const Daily& daily = DailyOf(session);
    MSG::MsgDailyRwdInfoSync sync;
    sync.todayActiveness = daily.todayActiveness;
    sync.weekActiveness = daily.weekActiveness;
    sync.getTodayRwdBoxId = daily.dayChests;
    sync.getWeekRwdBoxId = daily.weekChests;
    session.Send(MSG_DAILY_RWDINFO_SYNC, sync);
}

void SendAll(Session& session) {
    SendTasks(session, Tasks(session).config.Keys());
    SendActiveness(session);
}

// Sends everything only if the day did turn, so it is cheap to call at the start of each request.
// It is also the callback for midnight.
void TurnDayAndTell(Session& session) {
    if (TurnDay(session)) {
        SendAll(session);
    }
}

void OnEnterWorld(Session& session) {
    // TurnDay alone, as SendAll follows in either case; TurnDayAndTell would send the lists twice
    // on the first login of a day.
    TurnDay(session);
    SendAll(session);
    AtEveryMidnight(session, TurnDayAndTell);
}

void OnGetReward(Session& session, const MSG::DailyRewardReq& request) {
    // This comes before the checks: a task finished yesterday but not claimed has lost its count
    // by now, and the claim below is turned down.
    TurnDayAndTell(session);
    Daily& daily = DailyOf(session);
    const Ref<DailyConfig> row = Tasks(session).GetConfig(request.cfgId, false);
    // An unknown task, one short of its target and one already claimed all end here without a
    // reply.
    if (!row || daily.progress.Get(row->Id) < row->Param1 || daily.claimed.Contains(row->Id)) {
        return;
    }
    daily.claimed.push_back(row->Id);
    // The same amount goes to both totals; they differ only in when TurnDay clears them.
    daily.todayActiveness += row->Activeness;
    daily.weekActiveness += row->Activeness;
    PayQuietly(session, {.exp = row->GetExp,
                         .power = row->GetPower,
                         .gold = row->GoldReward,
                         .diamond = row->DiamondReward,
                         .lotteryEggPoints = row->LotteryEggPoint,
                         .itemIds = {row->ItemID},
                         .itemNumbers = {row->ItemNumber}});
    MSG::DailyRewardRes reply;
    reply.cfgId = row->Id;
    session.Send(MSG_DAILY_GET_REWARD_RES, reply);
    // The claimed flag changed for this task alone, while the activeness is sent apart since the
    // claim raised it too.
    SendTasks(session, {row->Id});
    SendActiveness(session);
}

void OnGetChest(Session& session, const MSG::MsgDailyGetRwdBoxReq& request) {
    TurnDayAndTell(session);
    Daily& daily = DailyOf(session);
    const Ref<DailyQuestRwdConfig> row = Chests(session).GetConfig(request.cfgId, false);
    if (!row) {
        return;
    }
    // Daily chests are held against today's total and any other type against the week's. The list
    // and the total must come from the same side, or a chest would be marked in one period and
    // measured by the other.
    const bool isDay = row->BoxRwdType == eActiveRewardBoxType::Daily;
    List<std::uint32_t>& opened = isDay ? daily.dayChests : daily.weekChests;
    const std::uint32_t total = isDay ? daily.todayActiveness : daily.weekActiveness;
    // Activeness is a threshold and is not spent: with 100 points, chests that need 50 and 100 can
    // both be opened, each once.
    if (opened.Contains(row->ID) || total < row->NeedActiveness) {
        return;
    }
    opened.push_back(row->ID);
    PayQuietly(session, TaskRewardOf(row->rwdCfgMgr));
    MSG::MsgDailyGetRwdBoxRes reply;
    reply.cfgId = row->ID;
    session.Send(MSG_DAILY_GETRWDBOX_RES, reply);
    SendActiveness(session);
}

/// setdaily TASK COUNT
void SetDailyCommand(Session& session, const GmArguments& arguments) {
    // The turn of the day has to come first, or the count set below would be wiped by the next
    // request.
    TurnDayAndTell(session);
    const std::uint32_t id = arguments.Number(0);
    DailyOf(session).progress.Set(id, arguments.Number(1));
    SendTasks(session, {id});
}

/// setactive TODAY [WEEK]
void SetActiveCommand(Session& session, const GmArguments& arguments) {
    TurnDayAndTell(session);
    Daily& daily = DailyOf(session);
    daily.todayActiveness = arguments.Number(0);
    // Without a second argument the week's total stays as it was; it is not raised by today's
    // value.
    daily.weekActiveness = arguments.NumberOr(1, daily.weekActiveness);
    SendActiveness(session);
}

/// dailyreset: a new day and a new week at once.
void DailyResetCommand(Session& session, const GmArguments&) {
    Daily& daily = DailyOf(session);
    // Today differs from 0, so TurnDay takes both of its branches and the full state is sent. The
    // numbers are then those of the current day and week again.
    daily.day = 0;
    daily.week = 0;
    TurnDayAndTell(session);
}

WM_SANDBOX_HOOK(EnterWorld, OnEnterWorld);
WM_SANDBOX_HANDLER(MSG_DAILY_GET_REWARD_REQ, OnGetReward);
WM_SANDBOX_HANDLER(MSG_DAILY_GETRWDBOX_REQ, OnGetChest);
WM_SANDBOX_GM(setdaily, SetDailyCommand);
WM_SANDBOX_GM(setactive, SetActiveCommand);
WM_SANDBOX_GM(dailyreset, DailyResetCommand);

// Goes by the counts and not by the claims, so a task that is finished but unpaid is done here.
bool IsEveryTaskDone(Session& session) {
    const Daily& daily = DailyOf(session);
    for (const auto& [id, row] : Tasks(session).config) {
        if (daily.progress.Get(id) < row->Param1) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Several tasks may share a type with different targets, so one deed can move more than one row.
// With targets 3 and 10 and a count of 3 in both, the next deed moves only the second.
void CountDailyTask(Session& session, DailyTaskType type, std::uint32_t amount) {
    TurnDayAndTell(session);
    Daily& daily = DailyOf(session);
    List<std::uint32_t> moved;
    for (const auto& [id, row] : Tasks(session).config) {
        const std::uint32_t done = daily.progress.Get(id);
        if (row->TaskTypeNumber == type && done < row->Param1) {
            // The count stops at the target: 4 done of 5 and an amount of 3 gives 5, not 7.
            daily.progress.Set(id, std::min(done + amount, row->Param1));
            moved.push_back(id);
        }
    }
    if (!moved.empty()) {
        SendTasks(session, moved);
        // Asked only after something moved. Once all the tasks are at their targets none moves any
        // more, so further deeds that day do not report the finished set again.
        if (IsEveryTaskDone(session)) {
            CountOpeningWeek(session, eOpenServAtyType::eOSAT_FinishAllDailyQuest);
        }
    }
    // Outside the block above on purpose: the opening week gets the full amount even when the
    // daily tasks of this type are already at their targets, or when there are none.
    if (const auto week = OpeningWeekKindOf(type)) {
        CountOpeningWeek(session, *week, amount);
    }
}

// Raises both totals without touching a task, so chests may come within reach while tasks are
// still open.
void AddActiveness(Session& session, std::uint32_t amount) {
    TurnDayAndTell(session);
    Daily& daily = DailyOf(session);
    daily.todayActiveness += amount;
    daily.weekActiveness += amount;
    SendActiveness(session);
}

}  // namespace wm::sandbox
