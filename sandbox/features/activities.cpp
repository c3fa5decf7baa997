/*
 * Builds the list of running events, sent when a role enters the world or asks for it, and answers
 * requests for a single event's text. The table's rows come first, then whatever the registered
 * fillers add, then the egg machines and the luck wheel. The list is made anew for every send, so
 * an event without a span of its own starts at the moment of sending and ends a year later.
 */
#include "sandbox/features/activities.h"

#include "sandbox/features/cross_league.h"
#include "sandbox/features/growth_fund.h"
#include "sandbox/features/lottery.h"
#include "sandbox/features/luck_wheel.h"
#include "sandbox/features/rank_events.h"
#include "sandbox/roles/online.h"
#include "sandbox/server/game_server.h"

// The sandbox runs a few events all year: the hunting ground, the store's sale and the welfare events; the
// races run by their rounds.
namespace wm::sandbox {
namespace {

constexpr std::uint32_t kYearSeconds = 365 * 86400;

// One row of the event table. The two function pointers are optional: MakeActivity tests each
// before calling it, so a plain event needs only its type and text.
struct Running {
    eActivityType type;
    const char* detail;

    /// The event's reward entries, if it has any.
    void (*addEntries)(MSG::MsgActivityInfo& activity) = nullptr;

    /// When the event runs, if not for a year from now.
    Round (*spanOf)(Session& session) = nullptr;
};

// A row's place sets its event's id, counted from 1, so the hunting ground is 1 and the last of
// the ten rows is 10. Putting a row in the middle shifts the ids of those below it and of the egg
// machines and luck wheel; a row added at the end shifts only the latter two.
constexpr Running kRunning[] = {
    {eActivityType::eATT_Hunting,
     "Hunt in the walled meadow for ten minutes a pass.\nRare pets stay longer after each full hour."},
    {eActivityType::eATT_StoreDiscount, "Each morning the store lays out fresh goods."},
    {eActivityType::eATT_Level, "Every few levels brings a gift. Claim each one once you reach its level."},
    {eActivityType::eATT_AccumulateLogin,
     "Each day you visit counts. Claim a gift for every day you have come."},
    {eActivityType::eATT_InviteFriend,
     "Share your code with friends. Gifts arrive as they join, grow and top up."},
    {eActivityType::eATT_GrowthFund,
     "Buy the fund once with the Evergreen Pass, then collect diamonds as you grow.", AddGrowthFundSteps},
    {eActivityType::eATT_Rank1,
     "Catch as many pets as you can. The best catchers win diamonds; goals pay gold.", AddCatchRaceEntries,
     RunningRaceRound},
    {eActivityType::eATT_Rank2,
     "Reach your best arena points. The top trainers win diamonds; goals pay gold.", AddArenaRaceEntries,
     RunningRaceRound},
    {eActivityType::eATT_PayRank, "Earn ancient gold and silver, by topping up or by handing in pets.",
     AddSpenderRaceEntries, RunningRaceRound},
    {eActivityType::eATYT_CrossPvp, "The Far League's season rewards, by the points you hold at its end.",
     AddCrossLeagueRewards, RunningCrossLeagueSeason},
};

Ref<MSG::MsgActivityInfo> MakeActivity(Session& session, std::uint32_t id, const Running& running) {
    const auto now = static_cast<std::uint32_t>(session.Server().Now());
    const Round span = running.spanOf ? running.spanOf(session) : Round{now, now + kYearSeconds};
    const auto activity = MakeRef<MSG::MsgActivityInfo>();
    activity->atyCfgId = id;
    activity->atyType = static_cast<std::uint32_t>(running.type);
    activity->isOpen = true;
    activity->startTimestamp = span.start;
    activity->endTimestamp = span.end;
    // Called last, so the function receives an activity whose id, type and span are already filled
    // in.
    if (running.addEntries) {
        running.addEntries(*activity);
    }
    return activity;
}

// The list is a static inside the function, built on first use. Fillers can therefore register
// while other files' static objects are being set up, whatever the order of those files.
List<ActivityFiller>& Fillers() {
    static List<ActivityFiller> fillers;
    return fillers;
}

void OnActivityInfo(Session& session, const MSG::MsgActivityInfoReq&) {
    SendActivities(session);
}

void OnActivityDetail(Session& session, const MSG::MsgActivityDetailInfoReq& request) {
    MSG::MsgActivityDetailInfoRes reply;
    reply.atyType = request.atyType;
    // The luck wheel has no row in the table, so its text is fetched separately.
    if (request.atyType == static_cast<std::uint32_t>(eActivityType::eATT_LuckWheel)) {
        reply.atyDetailInfo = LuckWheelDetail();
    }
    for (const Running& running : kRunning) {
        if (static_cast<std::uint32_t>(running.type) == request.atyType) {
            reply.atyDetailInfo = running.detail;
        }
    }
    // A type that matches nothing is still answered, with the text left unset.
    session.Send(MSG_ACTIVITY_DETAIL_INFO_RES, reply);
}

WM_SANDBOX_HOOK(EnterWorld, SendActivities);
WM_SANDBOX_HANDLER(MSG_ACTIVITY_INFO_REQ, OnActivityInfo);
WM_SANDBOX_HANDLER(MSG_ACTIVITY_DETAIL_INFO_REQ, OnActivityDetail);

}  // namespace

// Returns a value so that the call can initialise a static variable and so run at start-up.
// Fillers run in the order they were registered.
bool RegisterActivityFiller(ActivityFiller filler) {
    Fillers().push_back(filler);
    return true;
}

// For events outside the table: the type's number serves as the id too, so it does not depend on
// any row's place.
Ref<MSG::MsgActivityInfo> MakeYearActivity(Session& session, eActivityType type) {
    const auto now = static_cast<std::uint32_t>(session.Server().Now());
    const auto activity = MakeRef<MSG::MsgActivityInfo>();
    activity->atyCfgId = static_cast<std::uint32_t>(type);
    activity->atyType = static_cast<std::uint32_t>(type);
    activity->isOpen = true;
    activity->startTimestamp = now;
    activity->endTimestamp = now + kYearSeconds;
    return activity;
}

Ref<MSG::MsgActivityThingRewardItem> MakeActivityThing(eActivityRewardType type, std::uint32_t first,
                                                       std::uint32_t second) {
    const auto thing = MakeRef<MSG::MsgActivityThingRewardItem>();
    thing->atyThingRwdType = type;
    thing->thingParam1 = first;
    thing->thingParam2 = second;
    return thing;
}

void SendActivities(Session& session) {
    MSG::MsgActivityInfoRes list;
    const auto now = static_cast<std::uint32_t>(session.Server().Now());
    std::uint32_t id = 0;
    for (const Running& running : kRunning) {
        list.msgAtyInfos.push_back(MakeActivity(session, ++id, running));
    }
    for (const ActivityFiller filler : Fillers()) {
        filler(session, list);
    }
    // After the ten rows `id` is 10, so the egg machines are handed 11. The luck wheel's id is set
    // a further 100 on.
    AddEggMachines(list, ++id, now);
    AddLuckWheel(list, id + 100, now);
    session.Send(MSG_ACTIVITY_INFO_RES, list);
}

}  // namespace wm::sandbox
