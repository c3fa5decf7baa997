/*
 * Builds the body of one pet in the world from a server record. The constructor looks up the pet's
 * rows, then takes a model from the pool, places it and fits a capsule collider to it. BuildModel
 * has to run before AddCollider, which measures the placed and scaled model. A species without a
 * row leaves the object with no node, so Release and ResetRotation check for one first.
 */
#include "world/scene_pets/scene_pet_object.h"

#include <cmath>
#include <limits>

#include "core/game_tool.h"
#include "core/layer.h"
#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "pets/pet_tool.h"
#include "pets/tables/pet_config.h"
#include "protocol/world/scene_pet.pb.h"
#include "world/objects/scene_object_pool.h"
#include "world/scene_pets/scene_pet_config.h"

namespace wm {
namespace {

// A model that measures 2 from tail to top gets a capsule 2.4 high.
constexpr float kColliderHeightScale = 1.2F;

// A model that lacks the effect point is measured at its own origin instead; if both points are
// missing, AddCollider gets a height of 0.
float HeightOf(const Handle<Node>& model, eSkillEffectPos pos) {
    const Handle<Node> point = PetTool::GetPetEffectPosGO(model, pos);
    return point ? point->Position().y : model->Position().y;
}

}  // namespace

ScenePetObject::ScenePetObject(std::uint32_t objId, eSceneNodeType eGOT, Ref<MSG::MsgScenePetObject> record)
    : SceneObject(objId, eGOT), msgScenePetObj(std::move(record)) {
    // An id of 0 skips the lookup, and scenePetCfg stays empty; the getters then answer with
    // defaults.
    if (msgScenePetObj->scenePetId != 0) {
        scenePetCfg = ScenePetConfigMgr::Instance().GetConfig(msgScenePetObj->scenePetId);
    }
    petConfig = PetConfigMgr::Instance().GetConfig(SpeciesIdOf(msgScenePetObj->petCfgId));
    if (petConfig) {
        BuildModel();
        AddCollider();
    }
}

int ScenePetObject::SpeciesIdOf(float petCfgId) {
    // The check comes before the cast because converting a NaN, infinite or too large float to int
    // is undefined. The largest int rounds up to 2147483648 as a float, hence the strict
    // comparison. 25.9 gives 25, -1 gives 0.
    const bool isId = std::isfinite(petCfgId) && petCfgId >= 0 &&
                      petCfgId < static_cast<float>(std::numeric_limits<int>::max());
    return isId ? static_cast<int>(petCfgId) : 0;
}

void ScenePetObject::BuildModel() {
    sceneNode = SceneObjectPool::Instance().SpawnPet(*petConfig);
    if (const Handle<Animator> animator = sceneNode->Get<Animator>()) {
        animator->SetEnabled(false);
    }
    sceneNode->SetActive(true);
    GameTool::DontDestroyChildOnLoad(sceneNode);
    sceneNode->SetPosition({msgScenePetObj->x, msgScenePetObj->y, msgScenePetObj->z});
    ResetRotation();
    const float scale = msgScenePetObj->scale;
    sceneNode->SetLocalScale({scale, scale, scale});
    Layer::SetLayer(sceneNode, 0);
}

void ScenePetObject::AddCollider() {
    // A node from the pool may already carry a collider, which is then reused and set anew.
    const Handle<CapsuleCollider> collider = sceneNode->GetOrAdd<CapsuleCollider>();
    collider->radius = GetTalkRange();
    const Handle<Node> centre = PetTool::GetPetEffectPosGO(sceneNode, eSkillEffectPos::eSEP_Center);
    collider->center = {0, centre ? centre->LocalPosition().y : 0, 0};
    const float height =
        HeightOf(sceneNode, eSkillEffectPos::eSEP_Top) - HeightOf(sceneNode, eSkillEffectPos::eSEP_Tail);
    collider->height = height * kColliderHeightScale;
}

void ScenePetObject::Release() {
    if (sceneNode) {
        // The member is emptied before the pool gets the node, so a second Release does nothing.
        SceneObjectPool::Instance().DespawnPet(std::exchange(sceneNode, nullptr));
    }
}

float ScenePetObject::GetTalkRange() const {
    // A TalkRange of exactly 0.1 still counts as none and yields 1.8, while 0.2 is used as it
    // stands.
    return scenePetCfg && scenePetCfg->TalkRange > kNoTalkRange ? scenePetCfg->TalkRange : kDefaultTalkRange;
}

const std::string& ScenePetObject::GetTalk() const {
    return msgScenePetObj->talkContent;
}

bool ScenePetObject::IsRotation() const {
    return !scenePetCfg || scenePetCfg->IsRotation;
}

void ScenePetObject::ResetRotation() {
    if (sceneNode) {
        sceneNode->SetEulerAngles({0, msgScenePetObj->rotationY, 0});
    }
}

Ref<ScenePetConfig> ScenePetObject::GetScenePetConfig() const {
    // Each call without a row makes a new default one, so changes to it are not kept.
    return scenePetCfg ? scenePetCfg : MakeRef<ScenePetConfig>();
}

}  // namespace wm
