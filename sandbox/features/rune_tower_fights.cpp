/*
 * Runs a tower layer as a chain of requests and battles. OnFight checks the request, stores a
 * Series in the session and moves the role to the tower; each OnContinue then starts one battle
 * against the keeper at npcIndex, and OnKeeperFought moves the index on or ends the series. A set
 * Series layer is the mark of a running series, tested throughout, and EndSeries clears it before
 * the role is moved out. OnAutoFight stands apart: it fights no battle and pays the layer's reward
 * at once.
 */
#include "protocol/battle/fight_reward.pb.h"
#include "protocol/world/rune_tower.pb.h"
#include "runes/tower/rune_tower_config.h"
#include "sandbox/battle/battle.h"
#include "sandbox/features/achievements.h"
#include "sandbox/features/daily_tasks.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/pet_rules.h"
#include "sandbox/features/pets.h"
#include "sandbox/features/rune_tower.h"
#include "sandbox/features/runes.h"
#include "sandbox/features/world.h"
#include "sandbox/roles/online.h"
#include "sandbox/server/handlers.h"
#include "sandbox/server/tables.h"

// A series of keeper fights in the tower's own scene: one battle against each keeper's line-up, in table
// order, fought by copies of the team that the series began with: their wounds carry from keeper to keeper
// and leave the role's own pets as they were. A loss or giving up ends it; beating the last keeper clears the
// layer. A cleared layer can be settled at once, a few times a day.
namespace wm::sandbox {
namespace {

constexpr int kTowerSceneId = 3000;
constexpr double kLeaveDelaySeconds = 1;
constexpr std::uint32_t kDailyAutoFights = 5;

// Kept in the session's state. An empty layer means that no series runs; npcIndex is the keeper to
// be fought next, and equals the number of keepers beaten so far.
struct Series {
    Ref<RuneTowerConfig> layer;
    List<Ref<RuneTowerNpcConfig>> keepers;
    std::uint32_t npcIndex = 0;
    List<Ref<MSG::MsgPetInfo>> team;
};

Ref<RuneTowerConfig> LayerRow(Session& session, std::uint32_t towerId) {
    return Table<RuneTowerConfig>(session.Server(), "runetower/runetower").GetConfig(towerId, false);
}

// Of the two sets of keepers that a layer can have, isGoodNpc picks the one marked as alternative.
// Layer 6 has raised odds and so meets the alternative set, layer 7 the plain one.
List<Ref<RuneTowerNpcConfig>> Keepers(Session& session, const RuneTowerConfig& layer, bool isGoodNpc) {
    return Table<RuneTowerNpcConfig>(session.Server(), "runetower/runetowernpc")
        .config.Values()
        .FindAll([&](const Ref<RuneTowerNpcConfig>& npc) {
            return npc->TowerType == layer.Type && npc->TowerLayer == layer.Layer &&
                   npc->IsAlternative == isGoodNpc;
        });
}

// The line-up is gathered from all pet rows that name this keeper, in table order. A keeper that
// no row names gets an empty one.
LineUp KeeperLineUp(Session& session, const RuneTowerNpcConfig& keeper) {
    LineUp pets;
    for (const Ref<RuneTowerNpcPetConfig>& pet :
         Table<RuneTowerNpcPetConfig>(session.Server(), "runetower/runetowernpcpet").config.Values()) {
        if (pet->RuneTowerNpcId == keeper.ID) {
            pets.push_back(
                MakePet(session.Server(), pet->NpcPetFightInfoCfg.petId, pet->NpcPetFightInfoCfg.Level));
        }
    }
    return pets;
}

/// The pets that the fight request named, in its order.
List<std::uint64_t> ChosenPets(Session& session, const MSG::MsgRuneTowerFightReq& request) {
    List<std::uint64_t> team;
    for (const Ref<MSG::MsgPetPosInfo>& place : request.petPosInfo) {
        const Ref<MSG::MsgPetInfo> pet = PetInPlace(session, place->container, place->posIndex);
        // Places without a pet are passed over, and a pet named by two places joins once.
        if (pet && !team.Contains(pet->petObjId)) {
            team.push_back(pet->petObjId);
        }
    }
    return team;
}

void SendPlace(Session& session, const Series& series, bool isCancel) {
    MSG::MsgRuneTowerContinueFightRes reply;
    reply.isCancel = isCancel;
    reply.npcIndex = series.npcIndex;
    session.Send(MSG_RUNTOWER_CONTINUEFIGHT_RES, reply);
}

/// The client holds the move back until its keeper has had the last word.
void EndSeries(Session& session) {
    // Cleared at once, not after the delay, so that no further keeper can be fought while the
    // client finishes its scene.
    session.State<Series>() = {};
    session.After(kLeaveDelaySeconds, [](Session& later) {
        // Both may have changed within the second: a new series may have begun, or the role may
        // have gone elsewhere. In either case it must not be moved to the village.
        if (!later.State<Series>().layer && PlaceOf(later).sceneId == kTowerSceneId) {
            MoveRole(later, LandingPlace(later.Server(), kVillageSceneId));
        }
    });
}

/// The layer's rune: of its tower's type, at its first star and rarity, in the slot that its number picks.
Ref<MSG::MsgRuneDataInfo> LayerRune(Session& session, const RuneTowerConfig& layer) {
    if (layer.RuneType == eRuneTypeDef::eRDT_None || layer.RuneStar.empty() || layer.RuneRarity.empty()) {
        return nullptr;
    }
    // Layers count from 1, so one is taken off before the remainder and put back after it: layer 1
    // gives slot 1, and layer kRuneSlotCount + 1 gives slot 1 again.
    const std::uint32_t slot = (layer.Layer - 1) % kRuneSlotCount + 1;
    return MakeRune(session, static_cast<std::uint32_t>(layer.RuneType), slot, layer.RuneStar.front(),
                    layer.RuneRarity.front());
}

/// The layer's items and its rune, which waits in the bag; a full bag keeps the rune from the reward too.
Ref<MSG::MsgFightFinishReward> LayerReward(Session& session, const RuneTowerConfig& layer) {
    const auto reward = MakeRef<MSG::MsgFightFinishReward>();
    GiveRewardItems(session, *reward, layer.DropItemID, layer.ItemNumber);
    const Ref<MSG::MsgRuneDataInfo> rune = LayerRune(session, layer);
    // The reward names the rune only once the bag has accepted it, so the client is not shown a
    // rune that the role did not get.
    if (rune && PutInBag(session, rune)) {
        reward->runeData = rune;
    }
    return reward;
}

/// Clears the layer for good; the reward of its last keeper's battle is the layer's.
Ref<MSG::MsgFightFinishReward> ClearLayer(Session& session, const RuneTowerConfig& layer) {
    // A replayed lower layer must not lower the record: with layer 7 cleared, beating layer 5
    // again keeps 7.
    SetTowerMaxLayer(session, layer.Type, std::max(TowerMaxLayer(session, layer.Type), layer.Layer));
    CountDailyTask(session, DailyTaskType::eDTT_RuneTower);
    ReachAchievement(session, eAchievementType::eAT_RuneTowerLoayer, layer.Layer);
    return LayerReward(session, layer);
}

void OnKeeperFought(Session& session, std::uint32_t npcId, ePlayerFightResult outcome) {
    Series& series = session.State<Series>();
    // The series can be cleared while its battle still runs, as ForgetSeries does; the outcome
    // then has nothing to move on.
    if (!series.layer) {
        return;
    }
    MSG::MSgRuneTowerFightResultSync sync;
    sync.npcCfgId = npcId;
    sync.isWin = outcome == ePlayerFightResult::ePFR_Win;
    if (sync.isWin) {
        // Raised before SendPlace, so that the client hears of the keeper that comes next: after
        // the first win it is told index 1.
        ++series.npcIndex;
        SendPlace(session, series, false);
    }
    session.Send(MSG_RUNETOWER_FIGHTRESULT_SYNC, sync);
    // Any outcome but a win ends the series, not a loss alone.
    if (!sync.isWin) {
        return EndSeries(session);
    }
    // After the last win the index equals the number of keepers, 3 of 3 for example, and nobody is
    // left to fight.
    if (series.npcIndex >= static_cast<std::uint32_t>(series.keepers.Count())) {
        SendTowerBaseInfo(session);
        EndSeries(session);
    }
}

void OnFight(Session& session, const MSG::MsgRuneTowerFightReq& request) {
    const Ref<RuneTowerConfig> layer = LayerRow(session, request.runeTowerId);
    // One series at a time, and none from within a battle. The layer may be at most one above the
    // record: with layer 4 cleared, layers 1 to 5 are open and 6 is refused.
    if (!layer || session.State<Series>().layer || IsInBattle(session) || request.petPosInfo.empty() ||
        layer->Layer > TowerMaxLayer(session, layer->Type) + 1) {
        return;
    }
    const bool isGoodNpc = IsTowerRaisedOdds(layer->Layer);
    List<Ref<RuneTowerNpcConfig>> keepers = Keepers(session, *layer, isGoodNpc);
    if (keepers.empty()) {
        return;
    }
    List<Ref<MSG::MsgPetInfo>> team = BoutTeam(session, ChosenPets(session, request));
    if (team.empty()) {
        return;
    }
    // Stored only after the last check, so a refused request leaves no half-built series that
    // would block the next one.
    session.State<Series>() = {layer, std::move(keepers), 0, std::move(team)};
    MSG::MsgRuneTowerFightRes reply;
    reply.runeTowerId = layer->ID;
    reply.isGoodNpc = isGoodNpc;
    session.Send(MSG_RUNTOWER_FIGHT_RES, reply);
    MoveRole(session, LandingPlace(session.Server(), kTowerSceneId));
}

void OnContinue(Session& session, const MSG::MsgRuneTowerContinueFightReq& request) {
    Series& series = session.State<Series>();
    if (!series.layer || !series.keepers.HasIndex(series.npcIndex) || IsInBattle(session)) {
        return;
    }
    if (request.isCancel) {
        // Has to go out before EndSeries, which resets the very series that the reference points
        // to and with it the index.
        SendPlace(session, series, true);
        return EndSeries(session);
    }
    const std::uint32_t npcId = series.keepers[series.npcIndex]->ID;
    SendPlace(session, series, false);
    // The callback carries the keeper's id by value, since the series may be gone when the battle
    // ends.
    BattleEnd end{
        [npcId](Session& later, ePlayerFightResult outcome) { OnKeeperFought(later, npcId, outcome); }};
    // Only the last keeper's battle pays: with three keepers that is index 2. The capture holds
    // its own reference to the layer row, so the payment does not depend on the series.
    if (series.npcIndex + 1 == static_cast<std::uint32_t>(series.keepers.Count())) {
        end.payWin = [layer = series.layer](Session& later) { return ClearLayer(later, *layer); };
    }
    if (!StartTeamBattle(session, eFightRoomType::eFRT_RuneTower, series.team,
                         KeeperLineUp(session, *series.keepers[series.npcIndex]), std::move(end))) {
        // A battle that cannot start must end the series too; otherwise its layer would stay set
        // and OnFight would refuse every new one.
        EndSeries(session);
    }
}

// Only confirms that a series is running. The next battle starts with the continue request.
void OnNextKeeper(Session& session, const MSG::MsgRuneTowerFightNextLayerReq&) {
    if (session.State<Series>().layer) {
        session.Send(MSG_RUNETOWER_FIGHT_NEXT_LAYER_RES, MSG::MsgRuneTowerFightNextLayerRes());
    }
}

void OnAutoFight(Session& session, const MSG::MsgRuneTowerAutoFightReq& request) {
    const Ref<RuneTowerConfig> layer = LayerRow(session, request.runeTowerId);
    std::uint32_t& fights = TowerAutoFights(session);
    // Only cleared layers can be settled: with layer 4 cleared, layer 5 is refused here though
    // OnFight would allow it. Counts 0 to 4 pass, which makes five a day.
    if (!layer || layer->Layer > TowerMaxLayer(session, layer->Type) || fights >= kDailyAutoFights ||
        request.petPosInfo.empty()) {
        return;
    }
    // The reference points into the role's saved section, so this raises the stored count.
    ++fights;
    MSG::MsgRuneTowerAutoFightRes reply;
    reply.runeTowerId = layer->ID;
    // Pays through LayerReward and not ClearLayer, so the record, the daily task and the
    // achievement stay as they are.
    reply.fightFinishRwd = LayerReward(session, *layer);
    session.Send(MSG_RUNTOWER_AUTOFIGHT_RES, reply);
    SendTowerBaseInfo(session);
}

// A series left over from before would make OnFight refuse, so each entry into the world starts
// with none.
void ForgetSeries(Session& session) {
    session.State<Series>() = {};
}

WM_SANDBOX_HANDLER(MSG_RUNTOWER_FIGHT_REQ, OnFight);
WM_SANDBOX_HANDLER(MSG_RUNTOWER_CONTINUEFIGHT_REQ, OnContinue);
WM_SANDBOX_HANDLER(MSG_RUNETOWER_FIGHT_NEXT_LAYER_REQ, OnNextKeeper);
WM_SANDBOX_HANDLER(MSG_RUNTOWER_AUTOFIGHT_REQ, OnAutoFight);
WM_SANDBOX_HOOK(BeforeEnterWorld, ForgetSeries);

}  // namespace
}  // namespace wm::sandbox
