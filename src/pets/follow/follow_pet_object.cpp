/*
 * Puts a pet model on a carrier node and lets a FollowLogic controller move it. Init builds the
 * model, the carrier and the controller, then listens for fights, during which the pet is hidden;
 * Release takes this down again. Run and SetPosition go through the controller and do nothing
 * while there is none. A change of species is a Release and a new Init at the same place.
 */
#include "pets/follow/follow_pet_object.h"

#include "assets/local_asset_mgr.h"
#include "battle/fight_mgr.h"
#include "core/layer.h"
#include "engine/anim/animator.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/render/renderable.h"
#include "engine/scene/prefab.h"
#include "pets/follow/follow_logic.h"
#include "pets/pet_tool.h"
#include "pets/tables/pet_config.h"

namespace wm {
namespace {

// Names the carrier's child node that holds the model. Sky goes before sea and sea before ground,
// so a species that can follow both in the sky and on the ground hangs at "Sky".
std::string_view MountPointOf(const PetConfig& species) {
    if (species.IsCanFollowInSky()) {
        return "Sky";
    }
    if (species.IsCanFollowInSea()) {
        return "Sea";
    }
    return species.IsCanFollowInGround() ? "Ground" : "None";
}

// Tries the child named by ResourceName, then the one named by OriginName, and last the model node
// itself. The result may be empty, which SetFollowTrigger accepts.
Handle<Animator> AnimatorOf(const Node& model, const PetConfig& species) {
    for (const std::string& child : {species.ResourceName, species.OriginName}) {
        if (const Handle<Animator> animator = model.Get<Animator>(child)) {
            return animator;
        }
    }
    return model.Get<Animator>();
}

}  // namespace

void FollowPetObject::Init(Vec3 startPosition) {
    const Ref<PetConfig> species = petInfoAdapter.petConfig;
    if (!species) {
        return;
    }
    petEntity = PetTool::CreatePetObjectSkin(
        petInfoAdapter.petCfgId, static_cast<ePetSexType>(petInfoAdapter.petSex), petInfoAdapter.isShiny);
    if (!petEntity) {
        return;
    }
    // The model is not yet a child of any carrier here, and Release destroys only the carrier, so
    // a failure has to destroy the model itself.
    if (!BuildCarrier(*species)) {
        petEntity->DestroyNow();
        petEntity = nullptr;
        return;
    }
    petEntity->SetActive(true);
    petEntity->SetParent(mountedPosTrans);
    Layer::SetLayer(petMounter, Layer::PlayerLayer);
    petAnimator = AnimatorOf(*petEntity, *species);
    // The controller is handed this object, so the carrier, agent and animator are set before it.
    // SetPosition comes after, since it works through the controller.
    followController = MakeRef<FollowLogic>(followedPlayer, *this);
    SetPosition(startPosition);
    FightMgr::Instance().OnGetStartFightMsg.Add(this, &FollowPetObject::OnEnterFight);
    FightMgr::Instance().OnEndFightAction.Add(this, &FollowPetObject::OnExitFight);
}

bool FollowPetObject::BuildCarrier(const PetConfig& species) {
    const Ref<Prefab> carrier = LocalAssetMgr::Instance().LoadResource<Prefab>("Prefab", "FollowObject");
    if (!carrier) {
        Log::Error("No pet follows: Prefab/FollowObject is missing");
        return false;
    }
    petMounter = carrier->Instantiate();
    petMounter->SetName(Format("followpet_{0}", petInfoAdapter.petId));
    petMounter->SetLocalScale(species.FollowScale);
    petMounter->KeepAcrossScenes();
    navMeshAgent = petMounter->Get<NavMeshAgent>();
    mountedPosTrans = petMounter->Find(MountPointOf(species));
    // The mount point's height in the template is the fixed base for OnMotionStateChanged. Adding
    // offsets to the current height instead would let them pile up with each change of motion.
    firstY = mountedPosTrans->LocalPosition().y;
    return true;
}

void FollowPetObject::Run() {
    if (followController) {
        followController->Run();
    }
}

void FollowPetObject::Release() {
    FightMgr::Instance().OnGetStartFightMsg.RemoveAll(this);
    FightMgr::Instance().OnEndFightAction.RemoveAll(this);
    followController = nullptr;
    if (petMounter) {
        petMounter->DestroyNow();
    }
}

void FollowPetObject::SetPetCfgId(std::uint32_t petCfgId) {
    if (petCfgId == petInfoAdapter.petCfgId) {
        return;
    }
    // Read before Release, which destroys the carrier that holds the position.
    const Vec3 position = GetPosition();
    Release();
    petInfoAdapter.petCfgId = petCfgId;
    petInfoAdapter.Update();
    Init(position);
}

void FollowPetObject::SetPosition(Vec3 position) {
    if (followController) {
        followController->GetNavMesh().SetPosition(position);
    }
}

Vec3 FollowPetObject::GetPosition() const {
    return petMounter ? petMounter->Position() : Vec3();
}

void FollowPetObject::SetVisible(bool visible) {
    if (!petMounter) {
        return;
    }
    for (const Handle<Renderable>& renderer : petMounter->GetAllInChildren<Renderable>()) {
        renderer->SetEnabled(visible);
    }
}

// Needs a pet that Init has built, since the species row and the mount point are used directly.
// With firstY 1, FollowOffset 0.5 and FollowIdleOffset 0.2, idling sets the height to 1.7, however
// often it is called.
void FollowPetObject::OnMotionStateChanged(Motion state) {
    const PetConfig& species = *petInfoAdapter.petConfig;
    Vec3 position = mountedPosTrans->LocalPosition();
    position.y = firstY + species.FollowOffset +
                 (state == Motion::Idle ? species.FollowIdleOffset : species.FollowRunOffset);
    mountedPosTrans->SetLocalPosition(position);
}

}  // namespace wm
