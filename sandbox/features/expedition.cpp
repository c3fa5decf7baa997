/*
 * Drives a run from one saved record per role, which the handlers reach through RecordOf. OnBattle
 * opens the run by storing its difficulty, team and hit points; FightNextLayer then builds both
 * sides from that record and starts the battle. When the battle ends, OnFought writes the
 * fighters' hit points back and moves the run on after a win, and OnContinue asks for the next
 * fight. A stored difficulty of 0 means that no run is under way, and OnReset brings the record
 * back to that state. Reward boxes depend on the deepest layers reached, not on the current run.
 */
#include <algorithm>

#include "config/const_value_config.h"
#include "items/currency/currency_type.h"
#include "protocol/battle/fight_reward.pb.h"
#include "protocol/pets/item_number.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/world/expedition.pb.h"
#include "pvp/expedition/expedition_config.h"
#include "sandbox/battle/battle.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/level.h"
#include "sandbox/features/pet_rules.h"
#include "sandbox/features/pets.h"
#include "sandbox/features/wallet.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/calendar.h"
#include "sandbox/server/gm_commands.h"
#include "sandbox/server/tables.h"

// One period runs all the time. A run fights the layers one by one against each NPC's whole line-up, with
// copies of the chosen pets whose hit points the run keeps from fight to fight. When no pet of the team can
// fight, backups that can step in. A reset starts again; a sweep clears the first layers of a run under way
// once the difficulty has been climbed deep enough. The GM command `expeditiondepth DIFFICULTY LAYER` sets
// how deep.
namespace wm::sandbox {
namespace {

constexpr std::uint32_t kPeriod = 1;
constexpr std::uint32_t kLayers = 15;
constexpr std::uint32_t kDifficulties = 3;
constexpr int kTeamSize = 6;

// A reset wipes `difficulty`, `level`, `team` and `hp`, which belong to the run; the depths, the
// passed difficulty and the boxes outlast it.
struct ExpeditionRecord {
    static constexpr char kSection[] = "expedition";
    std::int64_t day = 0;
    std::uint32_t resets = 0;
    std::uint32_t passDifficulty = 0;
    // Entry 0 belongs to difficulty 1, so lookups subtract one. The list starts with a zero for
    // each difficulty because OnFought and OnBoxGet read it without checking its size.
    List<std::uint32_t> deepest = List<std::uint32_t>(kDifficulties, 0);
    std::uint32_t difficulty = 0;
    // Layers already beaten in this run, so the next one to fight is `level + 1`.
    std::uint32_t level = 0;
    List<std::uint64_t> team;
    // Hit points left to every chosen pet, backups included, while `team` names only those that
    // fight now.
    OrderedMap<std::uint64_t, std::uint32_t> hp;
    OrderedMap<std::uint32_t, bool> freeBoxes;
    OrderedMap<std::uint32_t, std::uint32_t> boughtBoxes;
};
WM_SANDBOX_SAVED(ExpeditionRecord, day, resets, passDifficulty, deepest, difficulty, level, team, hp,
                 freeBoxes, boughtBoxes);

// The callback given to ForToday clears nothing but the count of resets, so a run under way
// carries over to the next day with its team and hit points.
ExpeditionRecord& RecordOf(Session& session) {
    return ForToday(RoleOf(session).Section<ExpeditionRecord>(), session.Server(),
                    [](ExpeditionRecord& record) { record.resets = 0; });
}

std::uint32_t Constant(Session& session, const std::string& name) {
    const Ref<ConstValueConfig> row =
        Table<ConstValueConfig, std::string>(session.Server(), "ConstValue").GetConfig(name, false);
    // A missing row counts as 0, which for the callers means, for example, no resets and no
    // backups.
    return row ? row->GetUIntValue() : 0;
}

// Searches by period, difficulty and layer, since the row's own ID says nothing of its place in
// the climb. The result is null when no row matches, and callers must check for that.
Ref<ExpeditionNpcConfig> NpcOf(Session& session, std::uint32_t difficulty, std::uint32_t layer) {
    return Table<ExpeditionNpcConfig>(session.Server(), "expedition/expeditionnpc")
        .config.Values()
        .Find([&](const Ref<ExpeditionNpcConfig>& npc) {
            return npc->PeriodNumber == kPeriod && static_cast<std::uint32_t>(npc->Diffculty) == difficulty &&
                   npc->NpcIndex == layer;
        });
}

void SendInfo(Session& session) {
    const ExpeditionRecord& record = RecordOf(session);
    MSG::MsgExpeditionInfoSync info;
    info.timePeriod = kPeriod;
    info.diffculty = record.difficulty;
    info.curLevel = record.level;
    info.passDiffculty = record.passDifficulty;
    info.todayResetNumber = record.resets;
    info.passMaxLayer = record.deepest;
    session.Send(MSG_EXPEDITION_INFO_SYNC, info);
}

void SendPetData(Session& session) {
    const ExpeditionRecord& record = RecordOf(session);
    MSG::MsgExpeditionPetDataSync data;
    data.petTeamId = record.team;
    // Backups are listed here too, so the client can show their health before they join the team.
    for (const auto& [petId, hp] : record.hp) {
        const auto pet = MakeRef<MSG::MsgExpeditionPetData>();
        pet->petId = petId;
        pet->curHp = hp;
        data.petData.push_back(pet);
    }
    session.Send(MSG_EXPEDITION_PETDATA_SYNC, data);
}

void SendBoxes(Session& session) {
    const ExpeditionRecord& record = RecordOf(session);
    MSG::MsgExpeditionBoxRwdInfoSync sync;
    // Walks the whole box table and not the record, so boxes that were never opened are reported
    // as well.
    for (const auto& [boxId, row] :
         Table<ExpeditionRwdBoxConfig>(session.Server(), "expedition/ExpeditionRwdBox").config) {
        const auto box = MakeRef<MSG::MsgExpetionBoxRwdInfo>();
        box->cfgId = boxId;
        box->isGetFreeBoxRwd = record.freeBoxes.Get(boxId);
        box->buyBoxRwdCnt = record.boughtBoxes.Get(boxId);
        sync.getBoxRwdInfo.push_back(box);
    }
    session.Send(MSG_EXPEDITION_BOXRWD_SYNC, sync);
}

void OnEnterWorld(Session& session) {
    SendInfo(session);
    SendPetData(session);
    SendBoxes(session);
}

/// The pet at full health.
std::uint32_t FullHp(Session& session, std::uint64_t petId) {
    // Heals a copy, so that joining an expedition does not heal the role's own pet.
    MSG::MsgPetInfo healed = *PetOf(session, petId);
    HealPet(session.Server(), healed);
    return healed.hp;
}

bool IsTeamValid(Session& session, const MSG::MsgExpeditionBattleReq& request) {
    List<std::uint64_t> chosen = request.petTeamId;
    chosen.Append(request.backupPetId);
    // The constant covers team and backups together: a total of 10 would leave 10 - 6 = 4 backups.
    // The subtraction is done in signed numbers, so a total below 6 turns negative and is raised
    // to 0 in the check below.
    const auto backups = static_cast<int>(Constant(session, "ExpeditionPetTeam_TotalPetNumber")) - kTeamSize;
    if (request.petTeamId.empty() || request.petTeamId.Count() > kTeamSize ||
        request.backupPetId.Count() > std::max(backups, 0)) {
        return false;
    }
    List<std::uint32_t> species;
    for (const std::uint64_t petId : chosen) {
        // HasPet has to come first, as the other tests look the pet up. Comparing species also
        // refuses a pet that is chosen twice, in the team, among the backups or across both.
        if (!HasPet(session, petId) || PetOf(session, petId)->isEgg ||
            species.Contains(PetOf(session, petId)->petCfgId)) {
            return false;
        }
        species.push_back(PetOf(session, petId)->petCfgId);
    }
    return true;
}

/// Backups that can fight fill the team when none of it can.
void StepInBackups(ExpeditionRecord& record) {
    // One pet still standing keeps the team as it is; backups do not fill single gaps.
    if (record.team.Any([&](std::uint64_t petId) { return record.hp.Get(petId) > 0; })) {
        return;
    }
    record.team.clear();
    // Fallen pets stay in `hp` with 0 and are passed over here. When nobody is left the team ends
    // up empty, and FightNextLayer then refuses to fight.
    for (const auto& [petId, hp] : record.hp) {
        if (hp > 0 && record.team.Count() < kTeamSize) {
            record.team.push_back(petId);
        }
    }
}

void OnFought(Session& session, std::uint32_t npcId, const List<Ref<MSG::MsgPetInfo>>& fighters,
              ePlayerFightResult outcome) {
    ExpeditionRecord& record = RecordOf(session);
    for (const Ref<MSG::MsgPetInfo>& fighter : fighters) {
        // These are the same copies that FightNextLayer handed to the battle. Their hit points are
        // stored after a defeat as well, so the next try at the layer starts with what is left.
        record.hp.Set(fighter->petObjId, fighter->hp);
    }
    const bool isWin = outcome == ePlayerFightResult::ePFR_Win;
    if (isWin) {
        ++record.level;
        // Difficulty 2 is found at index 1. A difficulty of 0 would give index -1, which is one
        // reason why OnReset refuses while a battle runs.
        std::uint32_t& deepest = record.deepest[static_cast<int>(record.difficulty) - 1];
        deepest = std::max(deepest, record.level);
        // Beating layer 15 passes the difficulty, which lets OnBattle accept a higher one. The
        // maximum keeps a later climb on an easier difficulty from lowering the mark.
        if (record.level >= kLayers) {
            record.passDifficulty = std::max(record.passDifficulty, record.difficulty);
        }
    }
    MSG::MsgExpeditionFightResultSync result;
    result.isWin = isWin;
    result.npcCfgId = npcId;
    session.Send(MSG_EXPEDITION_FIGHTRESULT_SYNC, result);
    SendInfo(session);
    SendPetData(session);
}

/// A layer's victory pays what its award page shows.
Ref<MSG::MsgFightFinishReward> PayLayer(Session& session, const ExpeditionNpcConfig& npc) {
    // Each amount is both given to the role and written into the message, so the two must be
    // changed together.
    const auto reward = MakeRef<MSG::MsgFightFinishReward>();
    reward->getExp = npc.GetExp;
    GiveExp(session, npc.GetExp);
    reward->gold = npc.GetGold;
    GiveCurrency(session, eCurrencyType::eCT_Gold, npc.GetGold);
    reward->getDiamond = npc.GetDiamond;
    GiveCurrency(session, eCurrencyType::eCT_Diamond, npc.GetDiamond);
    GiveRewardItems(session, *reward, npc.ItemId, npc.ItemNumber);
    return reward;
}

/// Fights the next layer; false when there is none or no pet can fight.
bool FightNextLayer(Session& session) {
    ExpeditionRecord& record = RecordOf(session);
    // Must come before the fighters are gathered, since it may replace the team they are taken
    // from.
    StepInBackups(record);
    // With 4 layers beaten this looks for layer 5. Past the last layer no row is found and the
    // climb simply stops.
    const Ref<ExpeditionNpcConfig> npc = NpcOf(session, record.difficulty, record.level + 1);
    if (!npc || IsInBattle(session)) {
        return false;
    }
    // The rivals are made afresh for each attempt, so damage done to them in a lost fight is not
    // kept.
    LineUp rivals;
    for (const Ref<ExpeditionNpcPetConfig>& pet :
         Table<ExpeditionNpcPetConfig>(session.Server(), "expedition/expeditionnpcpet").config.Values()) {
        if (pet->NpcId == npc->ID) {
            rivals.push_back(
                MakePet(session.Server(), pet->NpcPetFightInfoCfg.petId, pet->NpcPetFightInfoCfg.Level));
        }
    }
    List<Ref<MSG::MsgPetInfo>> fighters;
    for (const std::uint64_t petId : record.team) {
        // A pet may have left the role since the run began; its id is then skipped.
        if (HasPet(session, petId)) {
            const Ref<MSG::MsgPetInfo> copy = BattleCopy(*PetOf(session, petId));
            // The copy takes the run's hit points in place of the pet's own, which the expedition
            // neither reads nor changes.
            copy->hp = record.hp.Get(petId);
            fighters.push_back(copy);
        }
    }
    // The checks that can still refuse stand before the scene message, so the client is not sent
    // into a fight that has no fighters or no rivals.
    if (!fighters.Any([](const Ref<MSG::MsgPetInfo>& pet) { return pet->hp > 0; })) {
        return false;
    }
    if (rivals.empty()) {
        return false;
    }
    MSG::MsgExpeditionEnterFightSceneSync scene;
    scene.timePeriod = kPeriod;
    scene.diffculty = record.difficulty;
    session.Send(MSG_EXPEDITION_ENTERFIGHTSCENE_SYNC, scene);
    // The callbacks run later with the session they are given, so they capture the NPC and the
    // fighters and not `record` or `session`. PayLayer uses the captured row, so its reward does
    // not depend on whether OnFought has already raised the level.
    return StartTeamBattle(session, eFightRoomType::eFRT_Expedition, fighters, rivals,
                           {.onFinished =
                                [npcId = npc->ID, fighters](Session& later, ePlayerFightResult outcome) {
                                    OnFought(later, npcId, fighters, outcome);
                                },
                            .payWin = [npc](Session& later) { return PayLayer(later, *npc); }});
}

void OnBattle(Session& session, const MSG::MsgExpeditionBattleReq& request) {
    ExpeditionRecord& record = RecordOf(session);
    // With nothing passed yet `passDifficulty` is 0, so only difficulty 1 can be chosen.
    const bool isOpen = request.diffculty >= 1 && request.diffculty <= record.passDifficulty + 1 &&
                        request.diffculty < kDifficulties;
    // A run under way has to be reset before another can start, even on the same difficulty.
    if (record.difficulty != 0 || !isOpen || !IsTeamValid(session, request)) {
        return;
    }
    record.difficulty = request.diffculty;
    record.level = 0;
    record.team = request.petTeamId;
    record.hp.clear();
    // Backups get their full health recorded now, because StepInBackups finds them only through
    // this map.
    for (const List<std::uint64_t>* group : {&request.petTeamId, &request.backupPetId}) {
        for (const std::uint64_t petId : *group) {
            record.hp.Set(petId, FullHp(session, petId));
        }
    }
    MSG::MsgExpeditionBattleRes reply;
    reply.diffculty = record.difficulty;
    session.Send(MSG_EXPEDITION_BATTLE_RES, reply);
    SendInfo(session);
    SendPetData(session);
    // The run is already stored at this point. If the fight cannot start, the run stays open and
    // OnContinue can try again.
    FightNextLayer(session);
}

void OnContinue(Session& session, const MSG::MsgExpeditionContinueBattleReq&) {
    if (RecordOf(session).difficulty == 0) {
        return;
    }
    session.Send(MSG_EXPEDITION_CONTINUE_BATTLE_RES, MSG::MsgExpeditionContinueBattleRes());
    FightNextLayer(session);
    // Sent after the fight is prepared, because StepInBackups may just have changed the team.
    SendPetData(session);
}

void OnReset(Session& session, const MSG::MsgExpeditionResetReq&) {
    ExpeditionRecord& record = RecordOf(session);
    // A reset during a battle would leave OnFought writing its result into a run that no longer
    // exists.
    if (record.resets >= Constant(session, "ExpeditionDayResetTimes") || IsInBattle(session)) {
        return;
    }
    ++record.resets;
    record.difficulty = 0;
    record.level = 0;
    record.team.clear();
    record.hp.clear();
    session.Send(MSG_EXPEDITION_RESET_RES, MSG::MsgExpeditionResetRes());
    SendInfo(session);
    SendPetData(session);
}

// Pays the layers from `from` to `to`, both included. `reply` must come in with no money in it,
// since its totals are what is given at the end.
void GiveLayerRewards(Session& session, std::uint32_t difficulty, std::uint32_t from, std::uint32_t to,
                      MSG::MsgExpeditionSweepRes& reply) {
    for (std::uint32_t layer = from; layer <= to; ++layer) {
        const Ref<ExpeditionNpcConfig> npc = NpcOf(session, difficulty, layer);
        if (!npc) {
            // A layer without a row pays nothing and does not stop the sweep.
            continue;
        }
        reply.getGold += npc->GetGold;
        reply.getDiamond += npc->GetDiamond;
        // Stops at the shorter of the two lists, so an item without a number is left out.
        for (int place = 0; place < npc->ItemId.Count() && npc->ItemNumber.HasIndex(place); ++place) {
            const auto item = MakeRef<MSG::MsgItemNumberInfo>();
            item->itemId = npc->ItemId[place];
            item->itemNumber = npc->ItemNumber[place];
            reply.itemInfo.push_back(item);
            GiveItem(session, item->itemId, item->itemNumber);
        }
    }
    // Items are given layer by layer, but the money is summed first and given once.
    GiveCurrency(session, eCurrencyType::eCT_Gold, reply.getGold);
    GiveCurrency(session, eCurrencyType::eCT_Diamond, reply.getDiamond);
}

// Clears layers up to the deepest one reached less a margin, without a fight and without touching
// the pets' hit points. With a deepest layer of 12, a margin of 3 and a level of 4, it pays layers
// 5 to 9 and sets the level to 9, so layer 10 is fought next.
void OnSweep(Session& session, const MSG::MsgExpeditionSweepReq& request) {
    ExpeditionRecord& record = RecordOf(session);
    const std::uint32_t margin = Constant(session, "Expedition_Sweep_MinusMaxLayer");
    const std::uint32_t deepest = record.deepest.HasIndex(static_cast<int>(request.diffculty) - 1)
                                      ? record.deepest[static_cast<int>(request.diffculty) - 1]
                                      : 0;
    // `deepest <= margin` is tested before the subtraction, which is unsigned and would wrap round
    // to a huge number. TakeCurrency stands last because it has an effect: diamonds are taken only
    // once every other test has passed.
    if (record.difficulty != request.diffculty || deepest <= margin || record.level >= deepest - margin ||
        IsInBattle(session) ||
        !TakeCurrency(session, eCurrencyType::eCT_Diamond,
                      Constant(session, "Expedition_Sweep_CostDiamond"))) {
        return;
    }
    MSG::MsgExpeditionSweepRes reply;
    reply.diffculty = request.diffculty;
    GiveLayerRewards(session, request.diffculty, record.level + 1, deepest - margin, reply);
    record.level = deepest - margin;
    session.Send(MSG_EXPEDITION_SWEEP_RES, reply);
    SendInfo(session);
}

void OnBoxGet(Session& session, const MSG::MsgExpetionBoxGetReq& request) {
    // Any other value of `getType` is handled as a purchase.
    constexpr std::uint32_t kFree = 1;
    ExpeditionRecord& record = RecordOf(session);
    const Ref<ExpeditionRwdBoxConfig> box =
        Table<ExpeditionRwdBoxConfig>(session.Server(), "expedition/ExpeditionRwdBox")
            .GetConfig(request.cfgId, false);
    // The best depth on any one difficulty counts; depths are not added up.
    const std::uint32_t best = *std::max_element(record.deepest.begin(), record.deepest.end());
    if (!box || box->PassLevel > best) {
        return;
    }
    if (request.getType == kFree) {
        // The free opening is granted once per box, and neither a new day nor a reset of the run
        // gives it back.
        if (record.freeBoxes.Get(box->ID)) {
            return;
        }
        record.freeBoxes.Set(box->ID, true);
    } else {
        const std::uint32_t bought = record.boughtBoxes.Get(box->ID);
        // The number already bought is the index of the next price, so the first purchase costs
        // entry 0 and the second entry 1. When the prices run out, so do the purchases, and no
        // diamonds are taken.
        if (!box->VIPBuyCostDiamond.HasIndex(static_cast<int>(bought)) ||
            !TakeCurrency(session, eCurrencyType::eCT_Diamond,
                          box->VIPBuyCostDiamond[static_cast<int>(bought)])) {
            return;
        }
        record.boughtBoxes.Set(box->ID, bought + 1);
    }
    // The box pays all that it shows: its money and its items.
    const RewardConfigMgr& contents = box->rwdCfgMgr;
    GiveCurrency(session, eCurrencyType::eCT_Gold, contents.GetGold);
    GiveCurrency(session, eCurrencyType::eCT_Diamond, contents.GetDiamond);
    for (int place = 0; place < contents.ItemId.Count() && place < contents.ItemNumber.Count(); ++place) {
        if (contents.ItemId[place] != 0) {
            GiveItem(session, contents.ItemId[place], contents.ItemNumber[place]);
        }
    }
    MSG::MsgExpetionBoxGetRes reply;
    reply.cfgId = box->ID;
    session.Send(MSG_EXPEDITION_BOXRWD_GET_RES, reply);
    SendBoxes(session);
}

/// "expeditiondepth DIFFICULTY LAYER": the deepest layer ever passed on that difficulty.
void DepthCommand(Session& session, const GmArguments& arguments) {
    const std::uint32_t difficulty = arguments.Number(0);
    ExpeditionRecord& record = RecordOf(session);
    if (difficulty >= 1 && difficulty <= kDifficulties) {
        // A layer of 20 is stored as 15. The value replaces the old one, so it can also lower the
        // depth. `passDifficulty` is left alone, so this opens sweeps and boxes but no further
        // difficulty.
        record.deepest[static_cast<int>(difficulty) - 1] = std::min(arguments.Number(1), kLayers);
        SendInfo(session);
    }
}

WM_SANDBOX_HOOK(EnterWorld, OnEnterWorld);
WM_SANDBOX_HANDLER(MSG_EXPEDITION_BATTLE_REQ, OnBattle);
WM_SANDBOX_HANDLER(MSG_EXPEDITION_CONTINUE_BATTLE_REQ, OnContinue);
WM_SANDBOX_HANDLER(MSG_EXPEDITION_RESET_REQ, OnReset);
WM_SANDBOX_HANDLER(MSG_EXPEDITION_SWEEP_REQ, OnSweep);
WM_SANDBOX_HANDLER(MSG_EXPEDITION_BOXRWD_GET_REQ, OnBoxGet);
WM_SANDBOX_GM(expeditiondepth, DepthCommand);

}  // namespace
}  // namespace wm::sandbox
