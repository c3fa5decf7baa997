/*
 * Runs two separate ways of hunting over one table of the day's pets. A walked stay lives in the
 * session: entering starts it, each step may begin or count a battle, and Leave ends it, called by
 * the player's exit or by a timer. Quick hunting lives in the saved role instead: a meet stores a
 * list, and the fight and catch requests then mark entries in that list. Requests that fail their
 * checks are dropped without a reply, and payment is taken only once the other conditions hold.
 */
#include "activities/hunting/hunting_config.h"
#include "app/values/value_type.h"
#include "pets/tables/pet_config.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/system/value.pb.h"
#include "protocol/world/hunting_field.pb.h"
#include "protocol/world/walk.pb.h"
#include "sandbox/battle/battle.h"
#include "sandbox/features/achievements.h"
#include "sandbox/features/daily_tasks.h"
#include "sandbox/features/dex.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/pet_rules.h"
#include "sandbox/features/pets.h"
#include "sandbox/features/rank_events.h"
#include "sandbox/features/seven_day.h"
#include "sandbox/features/values.h"
#include "sandbox/features/vip.h"
#include "sandbox/features/world.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/tables.h"
#include "world/areas/area_config.h"

// The hunting ground is open all day. A stay costs a pass and lasts ten minutes; each wild pet met there
// counts. Aurelume waits in Foxglove Hollow until caught, and leaves at each full hour to come back at once.
// Quick hunting meets five of today's pets for a pass, and catches them all for seeds by their rank.
namespace wm::sandbox {
namespace {

constexpr int kHuntingScene = 210;
constexpr Vec3 kArrival{0, 0, -12};
constexpr std::uint32_t kPass = 300000;
constexpr std::uint32_t kStaySeconds = 600;
constexpr std::uint32_t kLegend = 17;
constexpr std::uint32_t kLegendLevel = 20;
constexpr std::uint32_t kLegendArea = 1;
constexpr std::uint32_t kLegendPetArea = 21;
constexpr std::uint32_t kSecondsPerHour = 3600;
constexpr std::uint32_t kSecondsPerDay = 86400;
constexpr std::uint32_t kThursday = 4;
constexpr int kQuickMeets = 5;
// The weight that the wild pet table gives a pet by default; the ones below it are the rare finds.
constexpr int kUsualWeight = 50;
constexpr std::uint32_t kQuickLevel = 6;
constexpr std::uint32_t kLastHour = 23;
constexpr std::uint32_t kLastMinute = 59;

// Saved with the role, so a list of quick meets outlasts the session and can still be fought or
// caught later. Luck grows with each counted meet and is shown in the day window.
struct Hunting {
    static constexpr char kSection[] = "hunting";
    std::uint32_t luck = 0;
    std::uint32_t quickCatches = 0;
    List<Ref<MSG::MsgHuntingOneKeyMeetPetInfo>> met;
};
WM_SANDBOX_SAVED(Hunting, luck, quickCatches, met);

// Kept in the session and not saved. The number changes both on entering and on leaving, which
// lets a timer tell its own stay from a later one.
struct Stay {
    bool isInside = false;
    std::uint32_t meets = 0;
    int number = 0;
    bool wasInBattle = false;
};

Hunting& HuntingOf(Session& session) {
    return RoleOf(session).Section<Hunting>();
}

std::uint32_t WeekDay(Session& session) {
    // Day 0 of Unix time was a Thursday, hence the offset, and Sunday comes out as 0. At 259200
    // seconds the day is 3, and (3 + 4) % 7 = 0.
    return (session.Server().Now() / kSecondsPerDay + kThursday) % 7;
}

// Today's rows of the day table, by their areas.
List<Ref<PetAreaPetConfig>> TodaysPets(Session& session) {
    const auto& pets = Table<PetAreaPetConfig>(session.Server(), "scene/petareapet");
    List<Ref<PetAreaPetConfig>> today;
    // Rows of other weekdays go through an empty list, and ids that the pet table lacks are
    // skipped. The result can therefore be empty, which OnQuickMeet has to check.
    for (const auto& [id, day] :
         Table<HuntingDayAreaPetConfig>(session.Server(), "hunting/huntingdayareapet").config) {
        for (const std::uint32_t petId :
             day->Day == WeekDay(session) ? day->PetAreaPetId : List<std::uint32_t>()) {
            if (const Ref<PetAreaPetConfig> pet = pets.GetConfig(petId, false)) {
                today.push_back(pet);
            }
        }
    }
    return today;
}

// The first hunting area that lists the pet area wins; 0 means that none does.
std::uint32_t HuntingAreaOf(Session& session, std::uint32_t petArea) {
    for (const auto& [id, area] : Table<HuntingAreaConfig>(session.Server(), "hunting/huntingarea").config) {
        if (area->PetAreaCfgId.Contains(petArea)) {
            return id;
        }
    }
    return 0;
}

/// The day's legend, caught or not: the entry window marks it once it is caught.
Ref<MSG::MsgHuntingFiledLendaryPetInfo> Legend(Session& session) {
    const auto legend = MakeRef<MSG::MsgHuntingFiledLendaryPetInfo>();
    legend->petCfgId = kLegend;
    // Counts down to the next full hour: 3570 seconds into the hour leave 30, and exactly on the
    // hour the full 3600 are left, so it is never 0.
    legend->leftTime = kSecondsPerHour - session.Server().Now() % kSecondsPerHour;
    legend->huntingArea = kLegendArea;
    return legend;
}

/// The legend while it still roams the ground: once caught it is met no more.
Ref<MSG::MsgHuntingFiledLendaryPetInfo> RoamingLegend(Session& session) {
    return HasCaught(session, kLegend) ? nullptr : Legend(session);
}

Ref<MSG::MsgHuntingFiledTimeInfo> TimeOf(std::uint32_t hour, std::uint32_t minutes) {
    const auto time = MakeRef<MSG::MsgHuntingFiledTimeInfo>();
    time->hour = hour;
    time->minutes = minutes;
    return time;
}

void OnDayInfo(Session& session, const MSG::MsgHuntingFieldDayInfoReq&) {
    MSG::MsgHuntingFieldDayInfoRes reply;
    reply.huntingSeconds = kStaySeconds;
    reply.beginTime = TimeOf(0, 0);
    reply.endTime = TimeOf(kLastHour, kLastMinute);
    for (const Ref<PetAreaPetConfig>& pet : TodaysPets(session)) {
        const auto shown = MakeRef<MSG::MsgHuntingFiledPetInfo>();
        shown->petCfgId = pet->PetId;
        shown->huntingAreaId = HuntingAreaOf(session, pet->Area);
        (pet->Weight >= kUsualWeight ? reply.showGoodPet : reply.showNormalPet).push_back(shown);
    }
    reply.huntingNumber = HuntingOf(session).luck;
    reply.lendaryPetInfo = Legend(session);
    reply.isCatched = HasCaught(session, kLegend);
    reply.weekDay = WeekDay(session);
    session.Send(MSG_HUNTINGFIELD_DAYINFO_RES, reply);
}

void SendInfo(Session& session) {
    const Stay& stay = session.State<Stay>();
    MSG::MsgHuntingFieldInfoSync sync;
    // Weekday 0 is a real day, so being outside needs a value of its own, -1.
    sync.day = stay.isInside ? static_cast<std::int32_t>(WeekDay(session)) : -1;
    sync.meetPetCnt = stay.meets;
    sync.lendaryPetInfo = stay.isInside ? RoamingLegend(session) : nullptr;
    session.Send(MSG_HUNTINGFIELD_INFO_SYNC, sync);
}

// Does nothing outside a stay, so the exit request and the timer can both call it. The state is
// reset before SendInfo, which then reports -1 and no legend.
void Leave(Session& session, bool isForced) {
    Stay& stay = session.State<Stay>();
    if (!stay.isInside) {
        return;
    }
    // The battle flag is left out of the braces and so falls back to false, along with the meet
    // count. The number goes up, which turns the pending timer of this stay into a no-op.
    stay = {false, 0, stay.number + 1};
    MSG::MsgHuntingFieldExitRes reply;
    reply.isForceExit = isForced;
    session.Send(MSG_HUNTINGFIELD_EXIT_RES, reply);
    SendInfo(session);
    MoveRole(session, LandingPlace(session.Server(), kVillageSceneId));
}

void OnEnter(Session& session, const MSG::MsgHuntingFieldEnterReq&) {
    Stay& stay = session.State<Stay>();
    // The pass is taken last, so a player who is already inside, or already stands in the hunting
    // scene, does not pay for a refused request.
    if (stay.isInside || PlaceOf(session).sceneId == kHuntingScene || !TakeItem(session, kPass, 1)) {
        return;
    }
    stay = {true, 0, stay.number + 1};
    session.Send(MSG_HUNTINGFIELD_ENTER_RES, MSG::MsgHuntingFieldEnterRes());
    CountOpeningWeek(session, eOpenServAtyType::eOSAT_GoHunting);
    MoveRole(session, {kHuntingScene, kArrival});
    SendInfo(session);
    // The timer is not cancelled on an early exit; it compares numbers instead. Entering gives 1,
    // leaving 2 and entering again 3: the first timer finds 3 where it kept 1 and leaves the new
    // stay alone. Without this the second stay would be cut short.
    session.After(kStaySeconds, [number = stay.number](Session& later) {
        if (later.State<Stay>().number == number) {
            Leave(later, true);
        }
    });
}

void OnExit(Session& session, const MSG::MsgHuntingFieldExitReq&) {
    Leave(session, false);
}

// Before the plain encounters: the legend meets whoever walks into its hollow.
void MeetTheLegend(Session& session) {
    const MSG::WalkReq& walk = LastWalk(session);
    const bool isHollow = walk.sceneid == kHuntingScene && walk.areaId == kLegendPetArea;
    // Standing in the hollow is not enough: the stay must be running too, and a battle under way
    // must not be replaced by a second one.
    if (isHollow && session.State<Stay>().isInside && !HasCaught(session, kLegend) && !IsInBattle(session)) {
        StartWildBattle(session, kLegend, kLegendLevel);
    }
}

// After them: a battle that has begun is a meet. The first step after a battle tells whether the legend is
// still there.
void CountMeets(Session& session) {
    // Works on changes, not on states. Over four steps with the battle flag false, true, true,
    // false, one meet is counted and the info is sent twice, at the start and at the end. The
    // second sending carries no legend if it was caught in that battle.
    Stay& stay = session.State<Stay>();
    const bool isInBattle = IsInBattle(session);
    if (stay.isInside && isInBattle && !stay.wasInBattle) {
        ++stay.meets;
        ++HuntingOf(session).luck;
    }
    if (stay.isInside && isInBattle != stay.wasInBattle) {
        SendInfo(session);
    }
    // Must come after both tests above, as they compare the new state with the one of the previous
    // step.
    stay.wasInBattle = isInBattle;
}

void SendQuickCatches(Session& session) {
    SendValue(session, static_cast<std::uint32_t>(eValueType::eVT_HuntingQuick),
              HuntingOf(session).quickCatches);
}

void SendMet(Session& session) {
    MSG::MsgHuntingOneKeySync sync;
    sync.petInfo = HuntingOf(session).met;
    session.Send(MSG_HUNTINGFIELD_ONEKEY_SYNC, sync);
}

void OnQuickMeet(Session& session, const MSG::MsgHuntingFieldOneKeyMeetReq&) {
    const List<Ref<PetAreaPetConfig>> today = TodaysPets(session);
    // An empty day is refused before the pass is taken; it would also make the remainder below a
    // division by zero.
    if (today.empty() || !TakeItem(session, kPass, 1)) {
        return;
    }
    MSG::MsgHuntingFieldOneKeyMeetRes reply;
    for (int index = 0; index < kQuickMeets; ++index) {
        // Starts over when the day has fewer than five pets: three pets are met in the order 0, 1,
        // 2, 0, 1. The levels still rise from 6 to 10.
        const Ref<PetAreaPetConfig>& pet = today[index % today.Count()];
        const auto met = MakeRef<MSG::MsgHuntingOneKeyMeetPetInfo>();
        // Counted from 1; OnQuickFight finds the pet again by this index.
        met->index = static_cast<std::uint32_t>(index + 1);
        met->petCfgId = pet->PetId;
        met->lv = kQuickLevel + static_cast<std::uint32_t>(index);
        met->huntingPetAreaId = pet->Area;
        reply.petInfo.push_back(met);
    }
    // Replaces the former list, so pets left over from an earlier quick meet are gone.
    HuntingOf(session).met = reply.petInfo;
    session.Send(MSG_HUNTINGFIELD_ONEKEYMEET_RES, reply);
}

void OnQuickFight(Session& session, const MSG::MsgHuntingFieldFightPetReq& request) {
    const Ref<MSG::MsgHuntingOneKeyMeetPetInfo> met =
        HuntingOf(session).met.Find([&](const auto& pet) { return pet->index == request.index; });
    // The battle is started last, and the pet is marked only if it did start. The mark stays
    // whatever the outcome, so each pet can be fought once and a fought one is no longer open to
    // the quick catch.
    if (!met || met->isBattled || met->isCatched || !StartWildBattle(session, met->petCfgId, met->lv)) {
        return;
    }
    met->isBattled = true;
    MSG::MsgHuntingFieldFightPetRes reply;
    reply.index = request.index;
    session.Send(MSG_HUNTINGFIELD_FIGHTPET_RES, reply);
    SendMet(session);
}

// Seeds by rank for every pet met, caught or not.
OrderedMap<std::uint32_t, std::uint64_t> CostOf(Session& session) {
    const auto& costs = Table<HuntingQuickCatchConfig, ePetRank>(session.Server(), "HuntingQuickCatch");
    const auto& species = Table<PetConfig, int>(session.Server(), "pet");
    // Adds up by item id, so pets whose ranks ask for the same item share one total: three at 2
    // apiece make 6. A pet without a species row or a cost row adds nothing.
    OrderedMap<std::uint32_t, std::uint64_t> total;
    for (const auto& met : HuntingOf(session).met) {
        const Ref<PetConfig> pet = species.GetConfig(static_cast<int>(met->petCfgId), false);
        const Ref<HuntingQuickCatchConfig> cost = pet ? costs.GetConfig(pet->Rank, false) : nullptr;
        if (cost) {
            total[cost->CostItemId] += cost->CostItemNumber;
        }
    }
    return total;
}

void OnQuickCatch(Session& session, const MSG::MsgHuntingFieldOneKeyCatchReq&) {
    Hunting& hunting = HuntingOf(session);
    const auto cost = CostOf(session);
    // Every item is checked before any is taken, so a player short of one kind does not lose the
    // others. An empty cost passes this test; the search for an open pet below is what refuses an
    // empty list.
    const bool canPay =
        !cost.Keys().Any([&](std::uint32_t ball) { return ItemCount(session, ball) < cost.Get(ball); });
    const bool hasLeft = hunting.quickCatches < VipOf(session)->HuntingQuickCnt;
    if (!canPay || !hasLeft ||
        !hunting.met.Any([](const auto& pet) { return !pet->isCatched && !pet->isBattled; })) {
        return;
    }
    for (const auto& [ball, number] : cost) {
        TakeItem(session, ball, number);
    }
    for (const auto& met : hunting.met) {
        if (!met->isCatched && !met->isBattled) {
            // A pet that could not be added stays uncaught and counts for no task. It remains open
            // to a later quick catch, which again costs the price of the whole list.
            met->isCatched = AddPet(session, MakePet(session.Server(), met->petCfgId, met->lv));
            if (met->isCatched) {
                CountDailyTask(session, DailyTaskType::eDTT_Hunting);
                CountAchievement(session, eAchievementType::eAT_Hunting);
                CountRaceCatch(session);
            }
        }
    }
    // Counts one for the run, not one per pet; this is the number held against the VIP limit.
    ++hunting.quickCatches;
    SendQuickCatches(session);
    session.Send(MSG_HUNTINGFIELD_ONEKEYCATCH_RES, MSG::MsgHuntingFieldOneKeyCatchRes());
    SendMet(session);
}

void Greet(Session& session) {
    SendInfo(session);
    SendQuickCatches(session);
    SendMet(session);
}

// A dropped connection ends the stay; the role comes back where it was before.
void EndStay(Session& session) {
    // Only the session's state is cleared: nothing is sent and the role is not moved. The saved
    // luck and quick meets stay.
    session.State<Stay>() = {};
}

WM_SANDBOX_HOOK(EnterWorld, Greet);
WM_SANDBOX_HOOK(LeaveWorld, EndStay);
// The order numbers put this before the hooks of default order and CountMeets after them, so a
// battle begun by a step is already visible when the same step is counted.
WM_SANDBOX_HOOK_AT(Walked, -1, MeetTheLegend);
WM_SANDBOX_HOOK_AT(Walked, 1, CountMeets);
WM_SANDBOX_HANDLER(MSG_HUNTINGFIELD_DAYINFO_REQ, OnDayInfo);
WM_SANDBOX_HANDLER(MSG_HUNTINGFIELD_ENTER_REQ, OnEnter);
WM_SANDBOX_HANDLER(MSG_HUNTINGFIELD_EXIT_REQ, OnExit);
WM_SANDBOX_HANDLER(MSG_HUNTINGFIELD_ONEKEYMEET_REQ, OnQuickMeet);
WM_SANDBOX_HANDLER(MSG_HUNTINGFIELD_FIGHTPET_REQ, OnQuickFight);
WM_SANDBOX_HANDLER(MSG_HUNTINGFIELD_ONEKEYCATCH_REQ, OnQuickCatch);

}  // namespace
}  // namespace wm::sandbox
