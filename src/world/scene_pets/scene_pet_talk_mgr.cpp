/*
 * Decides what happens when a scene pet is touched. TalkToScenePet asks the fight manager for the
 * pet's state: an ordinary pet causes a talk request to the server, whose reply is passed on
 * through OnTalkResAction, while one in fight state is challenged once level and gym allow it. A
 * refusal is spoken locally through the talk window, with no request sent from here.
 */
#include "world/scene_pets/scene_pet_talk_mgr.h"

#include "config/msg_cfg_tool.h"
#include "net/net_mgr.h"
#include "pets/tables/pet_config.h"
#include "protocol/world/scene_pet.pb.h"
#include "pvp/gyms/gym_config.h"
#include "pvp/gyms/gym_mgr.h"
#include "world/objects/scene_object_mgr.h"
#include "world/players/player_mgr.h"
#include "world/scene_pets/scene_pet_config.h"
#include "world/scene_pets/scene_pet_fight_mgr.h"
#include "world/scene_pets/scene_pet_object.h"
#include "world/scene_pets/scene_pet_talk_ui.h"

namespace wm {

WM_GAME_MODULE(ScenePetTalkMgr);

namespace {

std::string SpeciesName(const ScenePetObject& pet) {
    // A pet of unknown species gives an empty name, so the message can still be formatted.
    return pet.GetPetConfig() ? pet.GetPetConfig()->Name : std::string();
}

// Without the gym's row the touch ends silently.
void SayGymLimit(const Ref<ScenePetObject>& pet, std::uint32_t gymId) {
    const Ref<GymConfig> gym = GymConfigMgr::Instance().GetConfig(gymId);
    if (gym) {
        const std::string text =
            MsgCfgTool::GetMsgCfgFormat("ScenePet_GymIdLimit", SpeciesName(*pet), gym->Title);
        ScenePetTalkUI::Instance().Talk(pet, nullptr, text);
    }
}

/// Whether the player may challenge the pet; when not, the pet says why.
bool PassesGates(const Ref<ScenePetObject>& pet) {
    const Ref<ScenePetConfig> row = pet->GetScenePetConfig();
    // The limit itself is enough: with a limit of 10, level 9 is refused and level 10 passes. This
    // gate comes first, so a player who fails both hears only about the level.
    if (static_cast<std::uint32_t>(PlayerMgr::Instance().GetLevel()) < row->FightPlayerLevelLimit) {
        const std::string text =
            MsgCfgTool::GetMsgCfgFormat("ScenePet_LvLimit", SpeciesName(*pet), row->FightPlayerLevelLimit);
        ScenePetTalkUI::Instance().Talk(pet, nullptr, text);
        return false;
    }
    // A GymIdLimit of 0 sets no condition; otherwise one finished run of that gym is enough.
    if (row->GymIdLimit != 0 && GymMgr::Instance().GetGymFinishedCnt(row->GymIdLimit) == 0) {
        SayGymLimit(pet, row->GymIdLimit);
        return false;
    }
    return true;
}

}  // namespace

void ScenePetTalkMgr::Init() {
    NetMgr::Instance().RegMsgAction(MSG_SCENEPET_TALK_RES, this, &ScenePetTalkMgr::OnScenePetTalkRes);
}

void ScenePetTalkMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
}

void ScenePetTalkMgr::TalkToScenePet(const Ref<ScenePetObject>& scenePetObj) {
    if (!scenePetObj) {
        return;
    }
    ScenePetFightMgr& fight = ScenePetFightMgr::Instance();
    if (!fight.IsInFightState(scenePetObj->GetID())) {
        // Raised before the request is sent, so that the talk window hides the previous line
        // before the reply can open it again.
        OnPreMsgAction();
        MSG::MsgScenePetTalkReq request;
        request.objid = scenePetObj->GetID();
        NetMgr::Instance().SendMsg(MSG_SCENEPET_TALK_REQ, request);
        return;
    }
    // The fight manager already holds this very pet, so another touch does not start a second
    // challenge.
    if (fight.GetScenePetObject() == scenePetObj) {
        return;
    }
    if (PassesGates(scenePetObj)) {
        fight.FightWithScenePet(scenePetObj, 0, 0);
    }
}

void ScenePetTalkMgr::OnScenePetTalkRes(Ref<MSG::MsgScenePetTalkRes> res) {
    // The pet may have left the world between request and reply; its answer is then dropped and no
    // subscriber sees it.
    if (SceneObjectMgr::Instance().GetObject(eSceneNodeType::eGOT_ScenePet, res->objid)) {
        OnTalkResAction(res);
    }
}

}  // namespace wm
