/*
 * Runs fights against NPC trainers and keeps one record per trainer and difficulty in the role's
 * saved section. Handlers look up the fight row first, then its record through RecordOf, which
 * goes through FightsOf so that the day's counts are fresh before they are read. A fight asked for
 * by the player is paid in TakeFight and started in StartFight, and its result comes back later to
 * RecordOutcome. Sweeps pay through the same TakeFight but give their rewards at once. The records
 * also decide whether a trainer wants to fight on sight and how many stars a map has.
 */
#include "sandbox/features/npc_fights.h"
#include "protocol/battle/fight_reward.pb.h"
#include "protocol/world/npc.pb.h"
#include "protocol/world/npc_fight.pb.h"
#include "sandbox/battle/battle.h"
#include "sandbox/features/achievements.h"
#include "sandbox/features/daily_tasks.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/level.h"
#include "sandbox/features/npcs.h"
#include "sandbox/features/pet_rules.h"
#include "sandbox/features/quests.h"
#include "sandbox/features/stamina.h"
#include "sandbox/features/vip.h"
#include "sandbox/features/wallet.h"
#include "sandbox/features/world.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/calendar.h"
#include "sandbox/server/gm_commands.h"
#include "sandbox/server/tables.h"
#include "world/npc/fight/npc_fight_config.h"
#include "world/npc/fight/npc_pet_config.h"

// Fights against trainers: a battle against the whole line-up, a record of wins and counts per
// difficulty, sweeps of an NPC already beaten with three stars, and extra fights bought with diamonds. A
// trainer with a fight radar wants to fight until it has been beaten once. Only elite trainers limit the
// fights of a day; the counts of fights and purchases start again at midnight.
namespace wm::sandbox {
namespace {

using FightRecords = List<Ref<MSG::MsgNpcFightInfo>>;

// A normal trainer never runs out of fights, yet sells more once this many were fought today.
constexpr std::uint32_t kNormalFightsToBuy = 10;
// Counted per record, so each difficulty of an elite trainer has three fights of its own.
constexpr std::uint32_t kEliteDailyFights = 3;
constexpr std::uint32_t kTenFights = 10;
constexpr std::uint32_t kWinStars = 3;
constexpr std::uint32_t kPercent = 100;

// The columns of the NPC table that matter for fights. A FightRadar above zero marks a trainer
// that fights on sight.
struct TrainerRow : ConfigBase {
    void LoadByLine() override { WM_READ_COLUMNS(ID, SceneId, FightRadar); }

    std::uint32_t ID = 0;
    int SceneId = 0;
    float FightRadar = 0;
};

// Whether a trainer is elite is a property of the scene it stands in, not of the trainer.
struct EliteRow : ConfigBase {
    void LoadByLine() override { WM_READ_COLUMNS(ID, IsElite); }

    int ID = 0;
    bool IsElite = false;
};

/// A forced talk that waits for a level: the trainer has its word first.
struct ForcedTalkRow : ConfigBase {
    void LoadByLine() override { WM_READ_COLUMNS(ID, NpcId, TriggerType, TriggerParam1, EventType); }

    std::uint32_t ID = 0;
    std::uint32_t NpcId = 0;
    std::uint32_t TriggerType = 0;
    // For a level condition this is the lowest level at which the talk falls due.
    std::uint32_t TriggerParam1 = 0;
    std::uint32_t EventType = 0;
};

// One world map covers several scenes, and trainers are matched to a map through this list.
struct MapRow : ConfigBase {
    void LoadByLine() override { WM_READ_COLUMNS(ID, SceneId); }

    std::uint32_t ID = 0;
    List<std::uint32_t> SceneId;
};

// Records are grouped by the NPC's table id; within a list each has its own difficulty. The day
// tells ForToday whether the counts are stale.
struct NpcFights {
    static constexpr char kSection[] = "npcfights";
    std::int64_t day = 0;
    OrderedMap<std::uint32_t, FightRecords> byNpc;
};
WM_SANDBOX_SAVED(NpcFights, day, byNpc);

/// The role's records, with the counts of an earlier day started again.
NpcFights& FightsOf(Session& session) {
    return ForToday(RoleOf(session).Section<NpcFights>(), session.Server(), [](NpcFights& stale) {
        // Only the two daily counts go back to zero. Wins and stars live in the same records, so
        // clearing byNpc here would make every beaten trainer unbeaten each morning.
        for (const auto& [npcId, records] : stale.byNpc) {
            for (const Ref<MSG::MsgNpcFightInfo>& record : records) {
                record->todayFightCnt = 0;
                record->buyFightCnt = 0;
            }
        }
    });
}

List<Ref<NpcFightConfig>> FightRows(Session& session, std::uint32_t npcCfgId) {
    return Table<NpcFightConfig>(session.Server(), "scene/npcfight")
        .config.Values()
        .FindAll([&](const Ref<NpcFightConfig>& row) { return row->NpcId == npcCfgId; });
}

// Null when the NPC has no fight at that difficulty, which callers must test. Difficulty 1 is what
// the rest of the code calls the normal fight.
Ref<NpcFightConfig> FightRow(Session& session, std::uint32_t npcCfgId, std::uint32_t difficulty) {
    return FightRows(session, npcCfgId).Find([&](const Ref<NpcFightConfig>& row) {
        return static_cast<std::uint32_t>(row->Difficulty) == difficulty;
    });
}

/// One record per fight row of the NPC, made on first use.
Ref<MSG::MsgNpcFightInfo> RecordOf(Session& session, const NpcFightConfig& row) {
    // The index operator makes an empty list for an NPC met for the first time, so even a mere
    // query leaves a record behind, with no win and no stars.
    FightRecords& records = FightsOf(session).byNpc[row.NpcId];
    const auto difficulty = static_cast<std::uint32_t>(row.Difficulty);
    Ref<MSG::MsgNpcFightInfo> record = records.Find(
        [&](const Ref<MSG::MsgNpcFightInfo>& info) { return info->diffcultyType == difficulty; });
    if (!record) {
        record = MakeRef<MSG::MsgNpcFightInfo>();
        record->diffcultyType = difficulty;
        records.push_back(record);
    }
    // The caller shares this record with the saved list, so changes made through it are changes to
    // the role's data.
    return record;
}

// Goes from the NPC to its scene and reads the flag there. A missing NPC or scene row counts as
// not elite, and so as without a daily limit.
bool IsElite(Session& session, std::uint32_t npcCfgId) {
    const auto npc = Table<TrainerRow>(session.Server(), "scene/npc").GetConfig(npcCfgId, false);
    const auto scene =
        npc ? Table<EliteRow, int>(session.Server(), "scene/scene").GetConfig(npc->SceneId, false) : nullptr;
    return scene && scene->IsElite;
}

/// How many of `wanted` fights today still allows.
std::uint32_t FightsAllowed(Session& session, const NpcFightConfig& row, std::uint32_t wanted) {
    if (!IsElite(session, row.NpcId)) {
        return wanted;
    }
    // The count is capped before the subtraction, because the GM command can set it above three
    // and the unsigned difference would wrap. With 5 fights recorded, done is 3 and nothing is
    // left; with 1, a wish for ten gives 2.
    const std::uint32_t done = std::min(RecordOf(session, row)->todayFightCnt, kEliteDailyFights);
    return std::min(wanted, kEliteDailyFights - done);
}

void SendFightInfo(Session& session, std::uint32_t npcCfgId) {
    MSG::MsgNpcFightInfoRes reply;
    reply.npcCfgId = npcCfgId;
    // Goes by the table's rows rather than the saved records, so difficulties never fought are
    // listed too.
    for (const Ref<NpcFightConfig>& row : FightRows(session, npcCfgId)) {
        reply.npcFightInfo.push_back(RecordOf(session, *row));
    }
    session.Send(MSG_NPC_FIGHTINFO_RES, reply);
}

/// Spends one fight of today and the row's power; false when neither is left.
bool TakeFight(Session& session, const NpcFightConfig& row, std::uint32_t fights) {
    const Ref<MSG::MsgNpcFightInfo> record = RecordOf(session, row);
    // All or nothing: fewer fights allowed than asked for is a failure, not a smaller purchase.
    // Power is taken by the second condition, so a full day costs none, and the count rises only
    // once the power is paid.
    if (FightsAllowed(session, row, fights) < fights ||
        !TakeStamina(session, Stamina::Power, fights * row.CostPower)) {
        return false;
    }
    record->todayFightCnt += fights;
    return true;
}

// A talk is due when the role has reached its level and has not yet had it. The mark is the one
// that the forced talk command sets through MarkNpcForceTalked, so having the talk makes the
// trainer ready to fight.
bool IsForcedTalkDue(Session& session, std::uint32_t npcCfgId) {
    constexpr std::uint32_t kLevelCondition = 100;
    constexpr std::uint32_t kForcedTalk = 22;
    return Table<ForcedTalkRow>(session.Server(), "scene/npceventtrigger")
        .config.Values()
        .Any([&](const auto& row) {
            return row->NpcId == npcCfgId && row->EventType == kForcedTalk &&
                   row->TriggerType == kLevelCondition && RoleOf(session).level >= row->TriggerParam1 &&
                   !IsNpcForceTalked(session, row->ID);
        });
}

// Only the normal fight counts here: a win at another difficulty does not calm the trainer. A
// trainer without a normal fight never wants one.
bool WantsToFight(Session& session, const TrainerRow& npc) {
    const Ref<NpcFightConfig> normal = FightRow(session, npc.ID, 1);
    return npc.FightRadar > 0 && normal && !RecordOf(session, *normal)->isWined &&
           !IsForcedTalkDue(session, npc.ID);
}

void SendFightState(Session& session, std::uint32_t npcCfgId) {
    const auto npc = Table<TrainerRow>(session.Server(), "scene/npc").GetConfig(npcCfgId, false);
    MSG::MsgNpcFightStateSync sync;
    sync.npcId = ObjectIdOfNpc(npcCfgId);
    // An unknown NPC is reported as not wanting to fight, and the null test keeps it from being
    // dereferenced.
    sync.isFightState = npc && WantsToFight(session, *npc);
    session.Send(MSG_NPC_FIGHT_STATE_SYNC, sync);
}

/// Every trainer of the scene that fights on sight, whether it still wants to.
void SendFightStates(Session& session) {
    for (const Ref<TrainerRow>& npc : Table<TrainerRow>(session.Server(), "scene/npc").config.Values()) {
        // Trainers already beaten are sent as well, with a false state, so the client does not
        // keep an older true one.
        if (npc->SceneId == PlaceOf(session).sceneId && npc->FightRadar > 0 &&
            FightRow(session, npc->ID, 1)) {
            SendFightState(session, npc->ID);
        }
    }
}

void OnFightStateReq(Session& session, const MSG::MsgNpcFightStateReq& request) {
    // This request names the NPC by its object id, while the other fight requests carry the table
    // id. Zero means that no such NPC stands in the role's scene, and no reply goes out.
    if (const std::uint32_t npcCfgId = NpcCfgIdOf(session, request.npcId)) {
        SendFightState(session, npcCfgId);
    }
}

void OnFightInfo(Session& session, const MSG::MsgNpcFightInfoReq& request) {
    SendFightInfo(session, request.npcCfgId);
}

// Called when the battle has ended, with only the ids at hand, so the row and the record are
// looked up again. A fight that ran past midnight thus lands in a record whose counts were already
// started again.
void RecordOutcome(Session& session, std::uint32_t npcCfgId, std::uint32_t difficulty,
                   ePlayerFightResult outcome) {
    const Ref<NpcFightConfig> row = FightRow(session, npcCfgId, difficulty);
    if (!row) {
        return;
    }
    const Ref<MSG::MsgNpcFightInfo> record = RecordOf(session, *row);
    // Set for a loss as well; only a win touches the fields below.
    record->isFighted = true;
    if (outcome == ePlayerFightResult::ePFR_Win) {
        record->isWined = true;
        record->isThreeWinStar = true;
        // Every win is worth the full three stars, which opens the sweep at once. A later loss
        // takes nothing away.
        record->starNumber = kWinStars;
        CountQuestTargets(session, eQuestTargetType::eQTT_FightWithNpc, npcCfgId);
        CountDailyTask(session, DailyTaskType::eDTT_FightNpc);
        CountAchievement(session, eAchievementType::eAT_DefeatedNpc);
    }
}

// Checks and spends nothing itself. OnFight calls TakeFight before it, while FightOnSight does
// not, so a fight on sight uses neither power nor one of the day's fights.
bool StartFight(Session& session, const NpcFightConfig& row) {
    const std::uint32_t npcCfgId = row.NpcId;
    const auto difficulty = static_cast<std::uint32_t>(row.Difficulty);
    return StartNpcBattle(session, npcCfgId, NpcLineUp(session, npcCfgId, difficulty),
                          [npcCfgId, difficulty](Session& later, ePlayerFightResult outcome) {
                              // The ids are captured by value because the callback runs after this
                              // function has returned, when the reference to the row may no longer
                              // be valid.
                              RecordOutcome(later, npcCfgId, difficulty, outcome);
                          });
}

/// The fight that a trainer starts on sight, or that a touch starts: its eye-meet show first.
void FightOnSight(Session& session, const MSG::MsgNpcSelectCommandReq& request,
                  MSG::MsgNpcSelectCommandRes& reply) {
    constexpr std::uint32_t kEyeMeetShow = 0;
    const std::uint32_t npcCfgId = NpcCfgIdOf(session, request.npcId);
    const Ref<NpcFightConfig> normal = FightRow(session, npcCfgId, 1);
    // The conditional covers the whole expression: 0 when a normal fight exists and its battle
    // started, 1 otherwise. Only the normal difficulty can be fought this way.
    reply.errorCode = normal && StartFight(session, *normal) ? 0 : 1;
    reply.param1 = kEyeMeetShow;
}

void OnFight(Session& session, const MSG::MsgNpcFightReq& request) {
    const Ref<NpcFightConfig> row = FightRow(session, request.npcCfgId, request.diffcultyType);
    if (!row) {
        return;
    }
    // TakeFight spends power and a fight, so it must stay behind the checks that a battle is
    // possible at all. An empty line-up or a battle already running then costs the player nothing.
    if (NpcLineUp(session, row->NpcId, static_cast<std::uint32_t>(row->Difficulty)).empty() ||
        IsInBattle(session) || !TakeFight(session, *row, 1)) {
        return;
    }
    StartFight(session, *row);
}

// The reply alone, with no battle after it.
void RefuseFight(Session& session, const MSG::MsgNpcFightReq&) {
    session.Send(MSG_NPC_FIGHT_RES, MSG::MsgNpcFightRes());
}

// Gives the rewards of one swept fight and returns the same rewards as a list for the client. Here
// fight is the index within the request, from 0, and it only serves to vary the lucky items.
Ref<MSG::MsgFightFinishReward> SweepOnce(Session& session, const NpcFightConfig& row, std::uint32_t fight) {
    const auto reward = MakeRef<MSG::MsgFightFinishReward>();
    reward->gold = row.GetGold;
    reward->getExp = row.GetExp;
    GiveCurrency(session, eCurrencyType::eCT_Gold, row.GetGold);
    GiveExp(session, row.GetExp);
    for (const NpcFightSweepRwdCfg& entry : row.SweepReward.sweepRwdInfoPtrList) {
        // A fixed spread stands in for the odds, so that a run always sweeps the same.
        const std::uint32_t lucky = (fight * 37 + entry.itemId) % kPercent < entry.odds ? 1 : 0;
        const std::uint32_t number = entry.mustNumber + lucky;
        // An item that FindItem does not find is left out of both the gift and the reply, so the
        // client is not told of goods it did not get.
        if (number == 0 || !FindItem(session, entry.itemId)) {
            continue;
        }
        GiveItem(session, entry.itemId, number);
        const auto item = MakeRef<MSG::MsgFightFinishRewardItem>();
        item->itemId = entry.itemId;
        item->itemNumber = number;
        reward->rwdItems.push_back(item);
    }
    return reward;
}

void OnSweep(Session& session, const MSG::MSgNpcAutoFightReq& request) {
    const Ref<NpcFightConfig> row = FightRow(session, request.npcCfgId, request.diffcultyType);
    // The stars are those of the requested difficulty, so a win on one does not open the sweep of
    // another.
    if (!row || RecordOf(session, *row)->starNumber < kWinStars) {
        return;
    }
    // A ten-fold sweep shrinks to what the day allows: an elite trainer fought once today gives
    // min(10, 3 - 1) = 2 fights and two rewards. The power is not part of this trimming; too
    // little for all of them and TakeFight refuses the whole sweep.
    const std::uint32_t fights = FightsAllowed(session, *row, request.isTen ? kTenFights : 1);
    if (fights == 0 || !TakeFight(session, *row, fights)) {
        return;
    }
    MSG::MSgNpcAutoFightRes reply;
    reply.starNumber = kWinStars;
    reply.isTen = request.isTen;
    for (std::uint32_t fight = 0; fight < fights; ++fight) {
        reply.fightFinishRwd.push_back(SweepOnce(session, *row, fight));
    }
    session.Send(MSG_NPC_AUTOFIGHT_RES, reply);
    SendFightInfo(session, request.npcCfgId);
}

/// Whether one more fight may be bought today: the day's fights used up, a price left, and for an elite
/// trainer the purchases that the role's VIP level allows.
bool CanBuyFight(Session& session, const NpcFightConfig& row, const MSG::MsgNpcFightInfo& record) {
    const bool isElite = IsElite(session, row.NpcId);
    const std::uint32_t daily = isElite ? kEliteDailyFights : kNormalFightsToBuy;
    // buyFightCnt is also the index of the next price, so once it reaches the length of the price
    // list there is nothing more to buy. OnBuyFights relies on this test before it reads the list.
    if (record.todayFightCnt != daily || record.buyFightCnt >= row.BuyFightCntCostDiamond.size()) {
        return false;
    }
    // The VIP allowance binds elite trainers only; for the others the price list is the sole
    // limit.
    return !isElite || record.buyFightCnt < VipOf(session)->ResetEliteNpcCnt;
}

void OnBuyFights(Session& session, const MSG::MsgNpcBuyFightCntReq& request) {
    // Extra fights are sold for the normal difficulty alone, since the request names no
    // difficulty.
    const Ref<NpcFightConfig> row = FightRow(session, request.npcCfgId, 1);
    if (!row) {
        return;
    }
    const Ref<MSG::MsgNpcFightInfo> record = RecordOf(session, *row);
    // The price is read only after CanBuyFight has passed, and the diamonds go last.
    if (!CanBuyFight(session, *row, *record) ||
        !TakeCurrency(session, eCurrencyType::eCT_Diamond,
                      row->BuyFightCntCostDiamond[static_cast<int>(record->buyFightCnt)])) {
        return;
    }
    ++record->buyFightCnt;
    // A bought fight is one taken back from today's count, not a higher limit. An elite trainer
    // goes from 3 to 2, is fought once more, and stands at 3 again, ready for the second price.
    // CanBuyFight has made sure that the count is not zero here.
    --record->todayFightCnt;
    MSG::MsgNpcBuyFightCntRes reply;
    reply.npcCfgId = request.npcCfgId;
    session.Send(MSG_NPC_BUYFIGHTCNT_RES, reply);
    SendFightInfo(session, request.npcCfgId);
}

/// The trainers of a world map's scenes that have a normal fight, in table order, with that fight's record.
List<std::pair<std::uint32_t, Ref<MSG::MsgNpcFightInfo>>> MapTrainers(Session& session, std::uint32_t mapId) {
    List<std::pair<std::uint32_t, Ref<MSG::MsgNpcFightInfo>>> trainers;
    const auto map = Table<MapRow>(session.Server(), "worldmap").GetConfig(mapId, false);
    // An unknown map gives an empty list, hence an empty reply from OnMapNpcs and zero from
    // MapNpcStars.
    if (!map) {
        return trainers;
    }
    for (const Ref<TrainerRow>& npc : Table<TrainerRow>(session.Server(), "scene/npc").config.Values()) {
        const Ref<NpcFightConfig> normal = FightRow(session, npc->ID, 1);
        if (normal && map->SceneId.Contains(static_cast<std::uint32_t>(npc->SceneId))) {
            // RecordOf also makes records for trainers never fought, so they appear with zero
            // stars instead of being left out.
            trainers.push_back({npc->ID, RecordOf(session, *normal)});
        }
    }
    return trainers;
}

void OnMapNpcs(Session& session, const MSG::MsgNpcMapNpcReq& request) {
    MSG::MsgNpcMapNpcRes reply;
    reply.mapId = request.mapId;
    for (const auto& [npcId, record] : MapTrainers(session, request.mapId)) {
        const auto info = MakeRef<MSG::MsgNpcMapNpcInfo>();
        info->npcId = npcId;
        info->todayFightCnt = record->todayFightCnt;
        info->starNumber = record->starNumber;
        reply.mapNpcInfo.push_back(info);
    }
    session.Send(MSG_NPC_MAP_NPC_RES, reply);
}

}  // namespace

// Adds up the normal difficulty only, so a trainer beaten in a fight brings three stars however
// many difficulties it has.
std::uint32_t MapNpcStars(Session& session, std::uint32_t mapId) {
    std::uint32_t stars = 0;
    for (const auto& [npcId, record] : MapTrainers(session, mapId)) {
        stars += record->starNumber;
    }
    return stars;
}

namespace {

/// `npcfight NPC DIFFICULTY STARS TODAY`: a trainer's record, for tests; three stars count as a win.
void NpcFightCommand(Session& session, const GmArguments& arguments) {
    const Ref<NpcFightConfig> row = FightRow(session, arguments.Number(0), arguments.Number(1));
    if (!row) {
        return;
    }
    const Ref<MSG::MsgNpcFightInfo> record = RecordOf(session, *row);
    record->starNumber = arguments.Number(2);
    // Both win flags follow the stars: 3 sets them, while 2 clears them even for a trainer beaten
    // before.
    record->isWined = record->isThreeWinStar = record->starNumber >= kWinStars;
    record->isFighted = true;
    // Leaving out the last argument sets today's count to zero.
    record->todayFightCnt = arguments.NumberOr(3, 0);
    SendFightState(session, row->NpcId);
}

WM_SANDBOX_GM(npcfight, NpcFightCommand);
WM_SANDBOX_HOOK(EnteredScene, SendFightStates);
// A new level can make a forced talk due, and that stops a trainer from wanting to fight, so the
// states are sent again.
WM_SANDBOX_HOOK(LevelChanged, SendFightStates);
WM_SANDBOX_NPC_COMMAND(eNpcCommandType::eNCT_Fight, FightOnSight);
WM_SANDBOX_HANDLER(MSG_NPC_FIGHT_STATE_REQ, OnFightStateReq);
WM_SANDBOX_HANDLER(MSG_NPC_FIGHTINFO_REQ, OnFightInfo);
WM_SANDBOX_HANDLER(MSG_NPC_FIGHT_REQ, OnFight);
WM_SANDBOX_REFUSAL(MSG_NPC_FIGHT_REQ, RefuseFight);
WM_SANDBOX_HANDLER(MSG_NPC_AUTOFIGHT_REQ, OnSweep);
WM_SANDBOX_HANDLER(MSG_NPC_BUYFIGHTCNT_REQ, OnBuyFights);
WM_SANDBOX_HANDLER(MSG_NPC_MAP_NPC_REQ, OnMapNpcs);

}  // namespace

// The rows' order in the table is the order of the line-up. Each call makes the pets anew, so
// OnFight can build a line-up just to see whether it is empty.
LineUp NpcLineUp(Session& session, std::uint32_t npcCfgId, std::uint32_t difficulty) {
    LineUp pets;
    for (const Ref<NpcPetConfig>& pet :
         Table<NpcPetConfig>(session.Server(), "scene/npcpet").config.Values()) {
        if (pet->NpcId == npcCfgId && static_cast<std::uint32_t>(pet->Difficulty) == difficulty) {
            pets.push_back(
                MakePet(session.Server(), pet->NpcPetFightInfoCfg.petId, pet->NpcPetFightInfoCfg.Level));
        }
    }
    return pets;
}

}  // namespace wm::sandbox
