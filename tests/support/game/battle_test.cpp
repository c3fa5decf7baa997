/*
 * Brings a player to the meadow and plays the server's side of a battle there. The constructor
 * finishes the loading and changes the scene; a test then sends a begin message through
 * EnterBattle and moves the room on with SwitchState. The ids in that message have to agree: each
 * camp names its player, and each pet names its owner.
 */
#include "support/game/battle_test.h"

#include "app/game_process_mgr.h"
#include "assets/asset_bundle_mgr.h"
#include "protocol/battle/fight_round.pb.h"
#include "protocol/world/walk.pb.h"
#include "support/game/preloads.h"
#include "world/movement/walk_mgr.h"
#include "world/players/player_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm::test {
namespace {

constexpr std::uint32_t kMeadow = 2;
constexpr std::uint64_t kWilderness = 999;
constexpr float kEntranceSeconds = 3;

Ref<MSG::FightPet> PetOf(std::uint64_t owner, std::uint32_t bagPos, std::uint64_t id, std::uint32_t species) {
    const auto pet = MakeRef<MSG::FightPet>();
    pet->ownPlayerId = owner;
    pet->bagPetIndex = bagPos;
    pet->petObjId = id;
    pet->petCfgId = species;
    pet->level = 5;
    pet->star = 1;
    pet->abilityType = pet->intimacyLv = pet->charactersticType = 1;
    pet->hp = pet->maxHp = 60;
    for (const std::uint32_t skillId : {1010, 1015, 1014}) {
        const auto skill = MakeRef<MSG::FightPetSkill>();
        // Counts from 1 in the order of the list, so skill 1015 has index 2.
        skill->skillIndex = pet->skillInfo.Count() + 1;
        skill->skillId = skillId;
        skill->curentPP = skill->maxPP = 20;
        pet->skillInfo.push_back(skill);
    }
    return pet;
}

// Puts the pet from bag place 1 on fight place 1, so the first of the player's two pets begins and
// the second waits.
Ref<MSG::FightMsgCampInfo> CampOf(std::uint64_t playerId) {
    const auto camp = MakeRef<MSG::FightMsgCampInfo>();
    camp->playerpos = MakeRef<MSG::FightMsgPlayerPos>();
    camp->playerpos->index = {1};
    camp->playerpos->id = {playerId};
    camp->posmap = {MakeRef<MSG::FightPosMapBagPos>()};
    camp->posmap[0]->fightPos = camp->posmap[0]->bagPos = 1;
    return camp;
}

}  // namespace

BattleTest::BattleTest() {
    AssetBundleMgr::Instance().TakeBundlesAsPresent(WM_CONTENT_DIR "/bundles");
    AssetBundleMgr::Instance().ServeEngine();
    // It holds every scene back until a login.
    WalkMgr::Instance().UnRegCheckChangeScene(&GameProcessMgr::Instance());
    FinishPreloads();
    MSG::SceneChange change;
    change.nextsceneid = kMeadow;
    Receive(MSG_SCENE_CHANGE, change);
    // An expectation does not end a constructor, so a scene that never comes is reported while the
    // test still runs.
    EXPECT_TRUE(RunUntil([] { return StageMgr::Instance().IsMainSceneAndNoInSwitching(); }));
}

MSG::FightBegin BattleTest::WildBegin() {
    // Read when the message is made, so the player's data must have arrived by then.
    const std::uint64_t own = PlayerMgr::Instance().GetDBID();
    MSG::FightBegin begin;
    begin.roomType = begin.battleType = begin.monsterNumberType = begin.playerNumberType = 1;
    begin.campAInfo = CampOf(own);
    begin.campBInfo = CampOf(kWilderness);
    begin.fightPets = {PetOf(own, 1, 1, 4), PetOf(own, 2, 2, 7), PetOf(kWilderness, 1, kWildPetId, 1)};
    return begin;
}

void BattleTest::EnterBattle(const MSG::FightBegin& begin) {
    Receive(MSG_FIGHT_BEGIN, begin);
    // The order matters: the begin message, the time for the entrance, then the word that it is
    // over.
    RunFor(kEntranceSeconds);
    Receive(MSG_FIGHT_ENTER_SCENE_FINISHED, MSG::FightEnterSceneFinished());
}

void BattleTest::SwitchState(eFightRoomState state) {
    MSG::FightSwitchStateSync sync;
    sync.roomState = static_cast<std::uint32_t>(state);
    Receive(MSG_FIGHT_SWITCH_STATE_SYNC, sync);
}

}  // namespace wm::test
