/*
 * Keeps each role's race counts in a saved section and turns them into ranking lists, goal payouts
 * and prize letters. Counts come in through the functions at the end, the pet exchange and a GM
 * command, and the client handlers report them back. Session code reaches the section through
 * EventsOf, which joins the running round first. Standings ranks the players both for the lists
 * and for the payout, guided by one RaceRules entry per race. The round's schedule is server state
 * shared by all sessions, and kRoundRules supplies the callbacks that settle, clear and announce
 * it.
 */
#include "sandbox/features/rank_events.h"

#include <cmath>

#include "activities/charge/pay_pet_exchange_currency_config.h"
#include "activities/info/activity_tool.h"
#include "items/currency/currency_type.h"
#include "protocol/activity/activity.pb.h"
#include "protocol/activity/rank_activity.pb.h"
#include "protocol/battle/arena_rank_reward.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/pets/pet_pos.pb.h"
#include "sandbox/features/activities.h"
#include "sandbox/features/mail.h"
#include "sandbox/features/pets.h"
#include "sandbox/features/social_players.h"
#include "sandbox/features/wallet.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/role.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/gm_commands.h"
#include "sandbox/server/tables.h"

// The catch, arena and spender races run in weekly rounds. A role's standing is his own count of the round, a
// wanderer's grows by a rule of level and id; at a round's end each place that pays has its prize sent by
// letter, and every count starts again. Goals are claimed once a round; pets are handed in for the ancient
// currencies by the exchange table.
namespace wm::sandbox {
namespace {

// Values of atyRwdType in an activity's reward entries. Under kGoals, condition1 is a count to
// reach; under kPlaces, condition1 and condition2 are a band's first and last place. The spender
// race is the exception.
constexpr std::uint32_t kGoals = 0;
constexpr std::uint32_t kPlaces = 1;

// A count equal to `reach` is enough. Ids are unique within one table only: the catch and arena
// goals both use 1 to 3, which is why their claims are kept in separate lists.
struct Goal {
    std::uint32_t id;
    std::uint32_t reach;
    std::uint32_t gold;
    std::uint32_t diamonds;
};

constexpr Goal kCatchGoals[] = {{1, 10, 2000, 0}, {2, 50, 5000, 20}, {3, 100, 10000, 50}};
constexpr Goal kArenaGoals[] = {{1, 1000, 3000, 0}, {2, 1500, 6000, 30}, {3, 2000, 12000, 60}};

// Both ends are inclusive. Bands of one table should not overlap, since BandOf takes the first
// that fits; a place outside them all pays nothing.
struct Band {
    std::uint32_t id;
    std::uint32_t first;
    std::uint32_t last;
    std::uint32_t diamonds;
};

constexpr Band kBands[] = {{11, 1, 3, 300}, {12, 4, 10, 100}};
// The spender list shows wanderers ten silver to one gold with a literal of its own, so a change
// to these rates has to be made in OnSpenderRanking too.
constexpr std::uint32_t kGoldPerPriceUnit = 1;
constexpr std::uint32_t kSilverPerPriceUnit = 10;
constexpr Band kSpenderBands[] = {{21, 1, 1, 1000}, {22, 2, 3, 500}, {23, 4, 10, 200}};

Ref<MSG::MsgActivityThingRewardItem> Thing(eActivityRewardType kind, std::uint32_t amount) {
    const auto thing = MakeRef<MSG::MsgActivityThingRewardItem>();
    thing->atyThingRwdType = kind;
    thing->thingParam1 = amount;
    return thing;
}

Ref<MSG::MsgActivityRewardItem> Entry(std::uint32_t rewardType, std::uint32_t id, float first, float last) {
    const auto entry = MakeRef<MSG::MsgActivityRewardItem>();
    entry->atyRwdType = rewardType;
    entry->atyRwdId = id;
    entry->condition1 = first;
    entry->condition2 = last;
    return entry;
}

// The band's places travel as floats in the two condition fields, and the entry holds a single
// thing, the diamonds.
void AddBands(MSG::MsgActivityInfo& activity, std::span<const Band> bands, std::uint32_t rewardType) {
    for (const Band& band : bands) {
        const auto entry =
            Entry(rewardType, band.id, static_cast<float>(band.first), static_cast<float>(band.last));
        entry->atyThingRwdItem.push_back(Thing(eART_Diamond, band.diamonds));
        activity.msgAtyRwdItem.push_back(entry);
    }
}

void AddGoals(MSG::MsgActivityInfo& activity, std::span<const Goal> goals) {
    for (const Goal& goal : goals) {
        const auto entry = Entry(kGoals, goal.id, static_cast<float>(goal.reach), 0);
        entry->atyThingRwdItem.push_back(Thing(eART_Gold, goal.gold));
        // A goal without diamonds gets no diamond thing, so the first catch goal is listed with
        // its 2000 gold alone.
        if (goal.diamonds != 0) {
            entry->atyThingRwdItem.push_back(Thing(eART_Diamond, goal.diamonds));
        }
        activity.msgAtyRwdItem.push_back(entry);
    }
}

// A new round replaces the whole section with a fresh one, so the claims and both currencies go
// with the counts. A field added here is cleared each round as well; what must outlast a round
// belongs in another section.
struct RankEvents {
    static constexpr char kSection[] = "rankEvents";
    std::uint32_t catches = 0;
    std::uint32_t arenaBest = 0;
    List<std::uint32_t> catchClaims;
    List<std::uint32_t> arenaClaims;
    std::uint32_t silver = 0;
    std::uint32_t gold = 0;

    /// The end of the round that these counts belong to; 0 before the role has raced.
    std::uint32_t roundEnd = 0;
};
WM_SANDBOX_SAVED(RankEvents, catches, arenaBest, catchClaims, arenaClaims, silver, gold, roundEnd);

/// Everyone with a value in a race; `record` is empty for a wanderer.
struct Standing {
    SocialPlayer player;
    std::uint32_t value = 0;
    // Borrowed from the role's section, not a copy, so it shows the section's present content and
    // must not be used after the role is gone.
    const RankEvents* record = nullptr;
};

/// What a race ranks by, and what it pays at its end. A wanderer's value grows over the round to what his
/// level and id give him.
struct RaceRules {
    // Goes into the letter's subject and text, as in "The catch race is over".
    const char* name;
    std::span<const Band> bands;
    // Plain function pointers, so the lambdas given here can't capture; all they need has to come
    // from the argument.
    std::uint32_t (*valueOf)(const RankEvents& events);
    std::uint32_t (*wandererValueOf)(const SocialPlayer& player);
};

// A wanderer of level 20 with id 100 ends the round with 60 + 100 % 17 = 75 catches. The remainder
// spreads out wanderers of the same level.
constexpr RaceRules kCatchRace{
    "catch race", kBands, [](const RankEvents& events) { return events.catches; },
    [](const SocialPlayer& player) { return player.lv * 3 + static_cast<std::uint32_t>(player.id % 17); }};
constexpr RaceRules kArenaRace{"arena race", kBands,
                               [](const RankEvents& events) { return events.arenaBest; },
                               [](const SocialPlayer& player) {
                                   // Level 20 and id 100 give 800 + 800 + 47 = 1647 points at the
                                   // round's end; earlier in the round ShareOf scales the whole
                                   // sum, the 800 included.
                                   return 800 + player.lv * 40 + static_cast<std::uint32_t>(player.id % 53);
                               }};
constexpr RaceRules kSpenderRace{
    "spender race", kSpenderBands, [](const RankEvents& events) { return events.gold; },
    [](const SocialPlayer& player) { return player.lv * 2 + static_cast<std::uint32_t>(player.id % 11); }};
// SettleRaces pays the races listed here. A race left out would still show its standings but send
// no prizes.
constexpr const RaceRules* kRaces[] = {&kCatchRace, &kArenaRace, &kSpenderRace};

// The part of `full` that has built up by `now`, rounded down: half-way through a round 75 gives
// 37. A time before the start gives 0 and one past the end gives `full`.
std::uint32_t ShareOf(std::uint32_t full, const Round& round, std::uint32_t now) {
    // At least 1, so a round of no length doesn't divide by zero. The 64-bit type also widens the
    // product below, which over a week of 604800 seconds would pass 32 bits once `full` exceeds
    // 7101.
    const std::uint64_t length = std::max(round.end - round.start, 1U);
    const std::uint64_t elapsed = std::min<std::uint64_t>(now - std::min(now, round.start), length);
    return static_cast<std::uint32_t>(full * elapsed / length);
}

/// Best first; nobody without a value stands in a race.
List<Standing> Standings(GameServer& server, const RaceRules& race, const Round& round, std::uint32_t now) {
    List<Standing> standings;
    for (const SocialPlayer& player : AllSocialPlayers(server)) {
        Standing standing{player};
        if (player.role) {
            const RankEvents& events = player.role->Section<RankEvents>();
            standing.record = &events;
            // Counts stamped with another round's end are stale or belong to a role who has not
            // joined this round. They rank as 0, and the check below then drops them.
            standing.value = events.roundEnd == round.end ? race.valueOf(events) : 0;
        } else {
            standing.value = ShareOf(race.wandererValueOf(player), round, now);
        }
        if (standing.value != 0) {
            standings.push_back(standing);
        }
    }
    // Place is simply the index in this order plus one, so equal values still get different
    // places, and no rule here says which of them comes first.
    standings.Sort([](const Standing& lhs, const Standing& rhs) { return lhs.value > rhs.value; });
    return standings;
}

// Place 4 fails the band 1 to 3 and fits 4 to 10, which pays 100 diamonds; place 11 gives null.
// The pointer leads into a constant table, so it stays valid.
const Band* BandOf(const RaceRules& race, std::uint32_t place) {
    for (const Band& band : race.bands) {
        if (band.first <= place && place <= band.last) {
            return &band;
        }
    }
    return nullptr;
}

// Declared early because TellNewRound needs it, while its own body depends on EventsOf, and so on
// kRoundRules, which names TellNewRound.
void SendState(Session& session);

/// Each role placed in a band is sent its prize by letter.
void PayPlaces(GameServer& server, const RaceRules& race, const Round& round) {
    // Passing the round's end as the time gives wanderers their full value, however late the
    // settling runs. Roles count only while their section still carries this round's end, so this
    // has to come before the sections are cleared.
    const List<Standing> standings = Standings(server, race, round, round.end);
    for (int index = 0; index < standings.Count(); ++index) {
        const auto place = static_cast<std::uint32_t>(index) + 1;
        const Band* band = BandOf(race, place);
        // Wanderers hold their places but get no letter, and nobody moves up for them: a role
        // behind three wanderers is fourth and gets 100 diamonds, not 300.
        if (band && standings[index].player.role) {
            SendLetter(server, *standings[index].player.role, Format("The {0} is over", race.name),
                       Format("The {0} has ended, and you took place {1} of its standings. Your prize of {2} "
                              "diamonds is enclosed.",
                              race.name, place, band->diamonds),
                       {MakeMailThing(MailThing::Diamond, band->diamonds)});
        }
    }
}

void SettleRaces(GameServer& server, const Round& closed) {
    for (const RaceRules* race : kRaces) {
        PayPlaces(server, *race, closed);
    }
}

// SendState goes through EventsOf, so the role has joined the new round before his counts are
// sent.
void TellNewRound(Session& session) {
    SendState(session);
    SendActivities(session);
}

// A round lasts a week and so ends at a Monday's midnight.
constexpr RoundRules kRoundRules{
    7 * 86400, [](Role& role) -> std::uint32_t& { return role.Section<RankEvents>().roundEnd; }, SettleRaces,
    [](Role& role) { role.Section<RankEvents>() = {}; }, TellNewRound};

// A type of its own, by which the server state finds the races' schedule.
struct RaceSchedule : RoundSchedule {};

// Built anew at each call; what lasts is the schedule in the server's state, so all callers see
// the same round.
Rounds RoundsOf(GameServer& server) {
    return {server, server.State<RaceSchedule>(), kRoundRules};
}

/// The role's counts of the running round, which he joins with his first look.
RankEvents& EventsOf(Session& session) {
    RoundsOf(session.Server()).Join(RoleOf(session));
    return RoleOf(session).Section<RankEvents>();
}

void SendBase(Session& session) {
    const RankEvents& events = EventsOf(session);
    MSG::MsgRankBaseInfoSync sync;
    sync.catchNumber = events.catches;
    sync.maxArenaPoint = events.arenaBest;
    sync.catchPetRwdIdList = events.catchClaims;
    sync.arenaRwdIdList = events.arenaClaims;
    session.Send(MSG_RANK_BASEINFO_SYNC, sync);
}

void SendPayBase(Session& session) {
    const RankEvents& events = EventsOf(session);
    MSG::MsgRankPayBaseInfoSync sync;
    sync.ancientSivler = events.silver;
    sync.ancientGold = events.gold;
    session.Send(MSG_RANK_PAY_BASEINFO_SYNC, sync);
}

void SendState(Session& session) {
    SendBase(session);
    SendPayBase(session);
}

/// The running round's standings, with the role's own place, 0 when he has none yet.
List<Standing> RunningStandings(Session& session, const RaceRules& race, std::uint32_t& ownPlace) {
    // Called for its join alone: Standings leaves out a role whose section isn't stamped with the
    // running round.
    EventsOf(session);
    GameServer& server = session.Server();
    const List<Standing> standings = Standings(server, race, RoundsOf(server).Running(), server.Now());
    ownPlace = 0;
    for (int index = 0; index < standings.Count(); ++index) {
        // A role whose value is 0 is not in the list, so no index matches and the place stays 0.
        if (standings[index].player.id == RoleOf(session).id) {
            ownPlace = static_cast<std::uint32_t>(index) + 1;
        }
    }
    return standings;
}

void OnCatchRanking(Session& session, const MSG::MsgRankCatchPetInfoReq&) {
    MSG::MsgRankCatchPetInfoRes reply;
    // The call also fills the reply's curRankIndex through its reference parameter. The list is
    // sent whole, including the places beyond the last paying band.
    const List<Standing> standings = RunningStandings(session, kCatchRace, reply.curRankIndex);
    for (int index = 0; index < standings.Count(); ++index) {
        const Standing& standing = standings[index];
        const auto row = MakeRef<MSG::MsgRankItem>();
        row->rankIndex = static_cast<std::uint32_t>(index) + 1;
        row->playerId = standing.player.id;
        row->playerName = standing.player.name;
        row->playerHead = standing.player.headImage;
        row->playerLv = standing.player.lv;
        row->valueNumber = standing.value;
        reply.rankItemList.push_back(row);
    }
    session.Send(MSG_RANK_CATCHPET_INFO_RES, reply);
}

void OnArenaRanking(Session& session, const MSG::MsgRankArenaInfoReq&) {
    MSG::MsgRankArenaInfoRes reply;
    // Same walk as the catch list, but the row type has other field names, so a change to the rows
    // has to be made in each ranking handler.
    const List<Standing> standings = RunningStandings(session, kArenaRace, reply.curRankIndex);
    for (int index = 0; index < standings.Count(); ++index) {
        const Standing& standing = standings[index];
        const auto row = MakeRef<MSG::MsgArenaRankItem>();
        row->rankIndex = static_cast<std::uint32_t>(index) + 1;
        row->userId = standing.player.id;
        row->name = standing.player.name;
        row->headImage = standing.player.headImage;
        row->lv = standing.player.lv;
        row->arenaPoint = standing.value;
        reply.msgRanItems.push_back(row);
    }
    session.Send(MSG_RANK_ARENA_INFO_RES, reply);
}

/// A goal reached and not yet claimed pays out; any other claim changes nothing and gets no answer.
bool Claim(Session& session, std::span<const Goal> goals, std::uint32_t count, List<std::uint32_t>& claims,
           std::uint32_t rewardId) {
    for (const Goal& goal : goals) {
        // `count` is the current value of the race, so a goal must still be reached at the moment
        // of the claim. An unknown id matches no goal and falls through to false.
        if (goal.id == rewardId && goal.reach <= count && !claims.Contains(rewardId)) {
            // `claims` is the role's own saved list, and this entry is what makes the next claim
            // of the same goal fail.
            claims.push_back(rewardId);
            GiveCurrency(session, eCurrencyType::eCT_Gold, goal.gold);
            GiveCurrency(session, eCurrencyType::eCT_Diamond, goal.diamonds);
            return true;
        }
    }
    return false;
}

void OnCatchClaim(Session& session, const MSG::MsgRankCatchPetGetRewardReq& request) {
    RankEvents& events = EventsOf(session);
    if (Claim(session, kCatchGoals, events.catches, events.catchClaims, request.rwdId)) {
        MSG::MsgRankCatchPetGetRewardRes reply;
        reply.rwdId = request.rwdId;
        session.Send(MSG_RANK_CATCHPET_GETREWARD_RES, reply);
        // The answer carries only the goal's id; the updated claim list reaches the client with
        // this sync.
        SendBase(session);
    }
}

void OnArenaClaim(Session& session, const MSG::MsgRankArenaGetRewardReq& request) {
    RankEvents& events = EventsOf(session);
    if (Claim(session, kArenaGoals, events.arenaBest, events.arenaClaims, request.rwdId)) {
        MSG::MsgRankArenaGetRewardRes reply;
        reply.rwdId = request.rwdId;
        session.Send(MSG_RANK_ARENA_GETREWARD_RES, reply);
        SendBase(session);
    }
}

void OnSpenderRanking(Session& session, const MSG::MsgRankPayInfoReq&) {
    MSG::MsgRankPayInfoRes reply;
    const List<Standing> standings = RunningStandings(session, kSpenderRace, reply.curRankIndex);
    for (int index = 0; index < standings.Count(); ++index) {
        const Standing& standing = standings[index];
        const auto row = MakeRef<MSG::MsgRankPayItem>();
        row->rankIndex = static_cast<std::uint32_t>(index) + 1;
        row->playerId = standing.player.id;
        row->playerName = standing.player.name;
        row->playerHead = standing.player.headImage;
        row->playerLv = standing.player.lv;
        row->ancientGold = standing.value;
        // A role's silver is his real count, which exchanges can move away from ten to one. A
        // wanderer has no record, so his is derived from his gold: 41 gold shows 410 silver.
        row->ancientSivler = standing.record ? standing.record->silver : standing.value * 10;
        reply.rankItemList.push_back(row);
    }
    session.Send(MSG_RANK_PAY_INFO_RES, reply);
}

// Each pet that is where the request says, and that the table prices, is taken and paid for.
void OnExchange(Session& session, const MSG::MsgRankPayExchangeReq& request) {
    const auto& prices =
        Table<PayPetExchangeCurrencyConfig>(session.Server(), "reward/payreward/paypetexchangecurrency");
    RankEvents& events = EventsOf(session);
    MSG::MsgRankPayExchangeRes reply;
    for (const Ref<MSG::MsgPetPosInfo>& place : request.petPosInfo) {
        const Ref<MSG::MsgPetInfo> pet = PetInPlace(session, place->container, place->posIndex);
        Ref<PayPetExchangeCurrencyConfig> price;
        for (const auto& [id, row] : prices.config) {
            // `!price` keeps the first row that matches the pet, and an empty place matches none,
            // so it is skipped below.
            if (pet && !price && row->PetId == pet->petCfgId) {
                price = row;
            }
        }
        // GiveUpPet stands last so that an egg or a pet without a price is never given up, and
        // only a pet it reports as given up is paid for.
        if (price && !pet->isEgg && GiveUpPet(session, pet->petObjId)) {
            reply.ancientSivler += price->AncientSilver;
            reply.ancientGold += price->AncientGold;
        }
    }
    // The reply's totals double as the sum to book. Exchanged gold raises the role's standing in
    // the spender race, which ranks by this field.
    events.silver += reply.ancientSivler;
    events.gold += reply.ancientGold;
    // Sent even when no pet was taken, with both totals still 0.
    session.Send(MSG_RANK_PAY_EXCHANGE_RES, reply);
    SendPayBase(session);
}

/// "rankcatch CATCHES [ARENA POINTS]".
void SetRaceCommand(Session& session, const GmArguments& arguments) {
    RankEvents& events = EventsOf(session);
    // Sets the counts instead of adding to them, and may lower them. Goals already claimed stay
    // claimed, and the arena points are kept when the second number is missing.
    events.catches = arguments.Number(0);
    events.arenaBest = arguments.NumberOr(1, events.arenaBest);
    SendBase(session);
}

/// "raceend [SECONDS]": the running round ends that much later, at once without them.
void EndRoundCommand(Session& session, const GmArguments& arguments) {
    GameServer& server = session.Server();
    EventsOf(session);
    RoundsOf(server).EndIn(arguments.NumberOr(0, 0));
    // The round is common to the whole server, so everyone online is sent the activities, not just
    // the caller.
    for (const Ref<Session>& online : OnlineSessions(server)) {
        SendActivities(*online);
    }
}

// Entering the world sends both syncs, and through EventsOf it also joins the role to the round.
WM_SANDBOX_HOOK(EnterWorld, SendState);
WM_SANDBOX_HANDLER(MSG_RANK_CATCHPET_INFO_REQ, OnCatchRanking);
WM_SANDBOX_HANDLER(MSG_RANK_ARENA_INFO_REQ, OnArenaRanking);
WM_SANDBOX_HANDLER(MSG_RANK_CATCHPET_GETREWARD_REQ, OnCatchClaim);
WM_SANDBOX_HANDLER(MSG_RANK_ARENA_GETREWARD_REQ, OnArenaClaim);
WM_SANDBOX_HANDLER(MSG_RANK_PAY_INFO_REQ, OnSpenderRanking);
WM_SANDBOX_HANDLER(MSG_RANK_PAY_EXCHANGE_REQ, OnExchange);
WM_SANDBOX_GM(rankcatch, SetRaceCommand);
WM_SANDBOX_GM(raceend, EndRoundCommand);

}  // namespace

void AddCatchRaceEntries(MSG::MsgActivityInfo& activity) {
    AddBands(activity, kBands, kPlaces);
    AddGoals(activity, kCatchGoals);
}

void AddArenaRaceEntries(MSG::MsgActivityInfo& activity) {
    AddBands(activity, kBands, kPlaces);
    AddGoals(activity, kArenaGoals);
}

// The spender race's places are its reward type 0.
void AddSpenderRaceEntries(MSG::MsgActivityInfo& activity) {
    AddBands(activity, kSpenderBands, kGoals);
}

void CountRaceCatch(Session& session) {
    // The join inside EventsOf comes before the increment, so the catch is added to the running
    // round.
    ++EventsOf(session).catches;
    SendBase(session);
}

void CountRaceArenaPoints(Session& session, std::uint32_t points) {
    RankEvents& events = EventsOf(session);
    // A lower result leaves the best unchanged, but the sync is sent all the same.
    events.arenaBest = std::max(events.arenaBest, points);
    SendBase(session);
}

void AddRaceTopUp(Session& session, float price) {
    // Rounded to the nearest whole unit: a price of 4.99 counts as 5 and earns 5 gold and 50
    // silver, while one below 0.5 earns nothing.
    const auto units = static_cast<std::uint32_t>(std::lround(price));
    RankEvents& events = EventsOf(session);
    events.gold += units * kGoldPerPriceUnit;
    events.silver += units * kSilverPerPriceUnit;
    SendPayBase(session);
}

Round RunningRaceRound(Session& session) {
    EventsOf(session);
    return RoundsOf(session.Server()).Running();
}

}  // namespace wm::sandbox
