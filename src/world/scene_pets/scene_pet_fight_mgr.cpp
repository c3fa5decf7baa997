/*
 * Tracks a challenge to a scene pet from request to result, and which pets are in fight state.
 * FightWithScenePet stores the pet and sends the command; the answer either starts the pet's line
 * or cancels the challenge, and the end of a field battle clears it. While scenePetObject is set
 * the player may not walk, and while isShowScenePetFightTalk is set no battle may start. Reset
 * clears these two together, so each way out of a challenge must reach it.
 */
#include "world/scene_pets/scene_pet_fight_mgr.h"

#include "battle/fight_enums.h"
#include "battle/fight_mgr.h"
#include "battle/objects/pet_object.h"
#include "battle/room/fight_room.h"
#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "pets/tables/pet_config.h"
#include "protocol/battle/fight_finished.pb.h"
#include "protocol/world/scene_pet.pb.h"
#include "world/movement/walk_mgr.h"
#include "world/scene_pets/scene_pet_mgr.h"
#include "world/scene_pets/scene_pet_object.h"
#include "world/scene_pets/scene_pet_talk_ui.h"

namespace wm {

WM_GAME_MODULE(ScenePetFightMgr);

namespace {

constexpr std::uint32_t kOpposingFirstPos = 1;

bool IsWonOrCaught(std::uint32_t fightResult) {
    const auto result = static_cast<ePlayerFightResult>(fightResult);
    return result == ePlayerFightResult::ePFR_Win || result == ePlayerFightResult::ePFR_CatchPet;
}

// Compares only the pet in the first opposing position. A missing pet or one without a config row
// counts as a different species.
bool IsSameSpecies(const FightRoom& room, const ScenePetObject& scenePet) {
    const Ref<PetObject> opposing = room.GetOppositeCampPetObject(kOpposingFirstPos);
    const Ref<PetConfig> species = opposing ? opposing->GetPetCfg() : nullptr;
    return species && species->ID == ScenePetObject::SpeciesIdOf(scenePet.GetMsgScenePetObject()->petCfgId);
}

}  // namespace

void ScenePetFightMgr::Init() {
    WalkMgr::Instance().RegCheckCanWalk(this);
    FightMgr::Instance().RegCheckCanFight(this);
    LoginMgr::Instance().OnDisConnecAction.Add(this, &ScenePetFightMgr::onDisConnecAction);
    FightMgr::Instance().OnFinishedAction.Add(this, &ScenePetFightMgr::OnFinishedAction);
    ScenePetMgr::Instance().OnScenePetCommandResAction.Add(this,
                                                           &ScenePetFightMgr::OnScenePetCommandResAction);
    // These messages keep fightScenePetList up to date for all scene pets, not just the challenged
    // one.
    NetMgr::Instance().RegMsgAction(MSG_SCENEPET_FIGHTSTATE_RES, this, &ScenePetFightMgr::onFightStateRes);
}

void ScenePetFightMgr::Release() {
    WalkMgr::Instance().UnRegCheckCanWalk(this);
    FightMgr::Instance().UnRegCheckCanFight(this);
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
    FightMgr::Instance().OnFinishedAction.RemoveAll(this);
    ScenePetMgr::Instance().OnScenePetCommandResAction.RemoveAll(this);
    NetMgr::Instance().UnRegMsgActions(this);
    Reset();
}

void ScenePetFightMgr::FightWithScenePet(const Ref<ScenePetObject>& scenePetObj, std::uint32_t unParam1,
                                         std::uint32_t unParam2) {
    // Asking again for the pet already being challenged does nothing, so the command is not sent
    // twice. Another pet takes its place.
    if (!scenePetObj || scenePetObj == scenePetObject) {
        return;
    }
    // The state is set before sending, because the handler of the answer ignores it when no pet is
    // stored.
    scenePetObject = scenePetObj;
    isShowScenePetFightTalk = true;
    ScenePetMgr::Instance().UseScenePetCommand(scenePetObj->GetID(), eScenePetCommandType::eSPCT_Fight,
                                               unParam1, unParam2);
}

void ScenePetFightMgr::OnScenePetCommandResAction(Ref<MSG::MsgScenePetSelectCommandRes> res) {
    const bool isFight = res->commandType == static_cast<std::uint32_t>(eScenePetCommandType::eSPCT_Fight);
    // Answers to other scene pet commands arrive through the same action and must not touch the
    // challenge.
    if (!isFight || !scenePetObject) {
        return;
    }
    if (res->errorCode != 0) {
        // A refusal also takes the pet out of fight state, and Reset lets the player walk again.
        fightScenePetList.Remove(res->scenePetId);
        Reset();
        return;
    }
    isShowScenePetFightTalk = true;
    // The callback lowers the flag when the line is over, which lets the battle begin.
    // scenePetObject stays set, so the player still cannot walk.
    ScenePetTalkUI::Instance().Talk(scenePetObject, {this, [this] { isShowScenePetFightTalk = false; }}, {});
}

void ScenePetFightMgr::onFightStateRes(Ref<MSG::MsgScenePetFightStateRes> res) {
    if (!res->isFightState) {
        fightScenePetList.Remove(res->objId);
    } else if (!fightScenePetList.Contains(res->objId)) {
        fightScenePetList.push_back(res->objId);
    }
}

// Every field battle frees the player: one whose first opposing pet was caught, or is of another species,
// would otherwise keep the player from walking for good.
void ScenePetFightMgr::OnFinishedAction(Ref<FightRoom> room, Ref<MSG::FightFinished> finished) {
    if (!room || room->GetFightRoomType() != eFightRoomType::eFRT_FieldPet || !scenePetObject || !finished) {
        return;
    }
    if (IsWonOrCaught(finished->fightResult) && IsSameSpecies(*room, *scenePetObject)) {
        // Clears the fight state of a beaten or caught pet without waiting for the server's
        // message. After a lost battle the id stays listed until that message comes.
        fightScenePetList.Remove(scenePetObject->GetID());
    }
    Reset();
}

void ScenePetFightMgr::onDisConnecAction() {
    // The fight states belong to the ended connection, so all are dropped, along with any
    // challenge that would now get no answer.
    fightScenePetList.clear();
    Reset();
}

void ScenePetFightMgr::Reset() {
    scenePetObject = nullptr;
    isShowScenePetFightTalk = false;
}

}  // namespace wm
