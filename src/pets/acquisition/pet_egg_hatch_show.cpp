/*
 * Plays pet hatchings one at a time, from a queue that the network handler fills. CheckHandle
 * starts the front entry; the action then runs two coroutines side by side, one that brings in the
 * pet and one that ends the show when the effect is over or the player skips it. Ending restores
 * the scene and opens a tip, and closing that tip finishes the show, which removes the entry from
 * the queue. The sound, scene helpers and pass window changed by Start must all be restored by
 * EndShow.
 */
#include "pets/acquisition/pet_egg_hatch_show.h"

#include "assets/local_asset_mgr.h"
#include "config/msg_cfg_tool.h"
#include "core/co_delegator.h"
#include "core/layer.h"
#include "engine/anim/animator.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/platform/input.h"
#include "engine/platform/mouse.h"
#include "engine/scene/prefab.h"
#include "net/net_mgr.h"
#include "pets/acquisition/hatch_egg_pass_ui.h"
#include "pets/pet_tool.h"
#include "pets/tables/pet_config.h"
#include "protocol/pets/pet_collection.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "ui/boxes/system_tips_ui.h"
#include "ui/hud/main_scene_ui_mgr.h"
#include "world/effects/effect_tool.h"
#include "world/effects/sound_mgr.h"
#include "world/objects/scene_helper_mgr.h"

namespace wm {
namespace {

constexpr const char* kEffectName = "SpriteEggHacthing";
constexpr const char* kEggChild = "Egg";
constexpr const char* kAttackTrigger = "Attack1";
constexpr float kPetYaw = -150;
constexpr int kSettleFrames = 2;

Ref<PetConfig> SpeciesOf(const MSG::MsgPetInfo& pet) {
    return PetConfigMgr::Instance().GetConfig(static_cast<int>(pet.petCfgId), false);
}

}  // namespace

// The left button is a touch; the other two are asked for apart.
void PetEggHatchShowAction::PassCheck::Update() {
    // This holds on every frame while the input is held, so OnPass can run many times for one
    // press and must bear repetition.
    const bool isHeld = !Input::Touches().empty() || Mouse::IsHeld(Mouse::Button::Right) ||
                        Mouse::IsHeld(Mouse::Button::Middle);
    if (isHeld && OnPass) {
        OnPass();
    }
}

bool PetEggHatchShowAction::Start(const Ref<MSG::MsgPetEggHatchSync>& hatch, Action<> onFinish) {
    // Every refusal comes before the first change, so false leaves nothing to undo and onFinish is
    // not run. A set eggHatchMsg means that a show is still going on.
    if (!hatch || !hatch->petInfo || eggHatchMsg || !SpeciesOf(*hatch->petInfo)) {
        return false;
    }
    eggHatchMsg = hatch;
    onFinishAction = std::move(onFinish);
    SoundMgr::Instance().Pause();
    SceneHelperMgr::Instance().SetActive(false);
    HatchEggPassUI& passWindow = HatchEggPassUI::Instance();
    MainSceneUIMgr::Instance().AddSceneRepelUI(&passWindow);
    passWindow.SetVisible(true);
    passWindow.SetPassAction({this, [this] { Pass(); }});
    // Cleared before the coroutines start, or a skip of the last show would end this one at once.
    passHatchEggEffect = false;
    // Stays 0 if the effect cannot be loaded; the show then ends after the settling frames and
    // goes straight to the tip.
    float playingTime = 0;
    if (const Ref<Prefab> effect = LocalAssetMgr::Instance().LoadSceneEffect(kEffectName)) {
        effectGO = effect->Instantiate();
        effectGO->Add<PassCheck>()->OnPass = {this, [this] { Pass(); }};
        playingTime = EffectTool::GetEffectMaxDuration(effectGO);
    }
    // This handle is kept because a skip has to stop the pet's coroutine. The watcher below ends
    // by itself and gets the name by value.
    petTask = CoDelegator::Coroutine(PetTask(), this);
    CoDelegator::Coroutine(WatchEffect(playingTime, PetTool::GetPetName(hatch->petInfo)), this);
    return true;
}

Task PetEggHatchShowAction::PetTask() {
    co_await Seconds(kEggBreakSeconds);
    // The effect may be missing or have no egg child; the pet still appears in either case.
    if (effectGO) {
        if (const Handle<Node> egg = effectGO->Find(kEggChild)) {
            egg->SetActive(false);
        }
    }
    co_await Seconds(kPetShowSeconds);
    const MSG::MsgPetInfo& pet = *eggHatchMsg->petInfo;
    petGo = PetTool::CreatePetObjectSkin(pet.petCfgId, static_cast<ePetSexType>(pet.sex), pet.isShiny);
    if (!petGo) {
        // Without a model just this coroutine ends; WatchEffect still closes the show.
        co_return;
    }
    petGo->SetLayerRecursively(Layer::SpriteLayer);
    petGo->SetPosition({0, 0, 0});
    petGo->GetOrAdd<Animator>()->SetEnabled(false);
    petGo->SetLocalEulerAngles({0, kPetYaw, 0});
    petGo->SetActive(true);
    PetTool::PlayPetCry(pet.petCfgId);
    // Start has already refused a species without a config, so the result is used without a check.
    const Ref<PetConfig> species = SpeciesOf(pet);
    // The animator that plays the attack sits on the child named by the species' resource, while
    // the one on the root was switched off above.
    const Handle<Node> body = petGo->Find(species->ResourceName);
    if (const Handle<Animator> animator = body ? body->Get<Animator>() : nullptr) {
        animator->SetTrigger(kAttackTrigger);
    }
}

Task PetEggHatchShowAction::WatchEffect(float playingTime, std::string petName) {
    // The settling frames are not counted in the elapsed time.
    for (int frame = 0; frame < kSettleFrames; ++frame) {
        co_await NextFrame();
    }
    float elapsed = 0;
    // Both conditions are tested once a frame, so a skip takes effect within a frame, and the show
    // may run up to one frame past the effect's length.
    while (elapsed < playingTime && !passHatchEggEffect) {
        co_await NextFrame();
        elapsed += Time::DeltaTime();
    }
    // The scene is restored before the tip opens, but eggHatchMsg stays set until the tip is done,
    // so Start refuses another show until then.
    EndShow();
    SystemTipsUI::Instance().ShowTips({MsgCfgTool::GetMsgCfgFormat("PetEggHatchSuccess", petName)},
                                      {this, [this] { finished(); }});
}

void PetEggHatchShowAction::EndShow() {
    // Stopped before the nodes are destroyed, or the coroutine could still create a pet after the
    // cleanup.
    petTask.Stop();
    // Either node may be missing after an early skip or a failed load, hence the check; clearing
    // the handles keeps a later call from destroying them twice.
    for (Handle<Node>* part : {&petGo, &effectGO}) {
        if (*part) {
            (*part)->Destroy();
        }
        *part = nullptr;
    }
    HatchEggPassUI::Instance().SetVisible(false);
    SoundMgr::Instance().UnPause();
    SceneHelperMgr::Instance().SetActive(true);
}

void PetEggHatchShowAction::finished() {
    eggHatchMsg = nullptr;
    // The message and the callback are cleared before the call, so that the callback may start the
    // next show without being refused or having its own callback overwritten.
    const Action<> onFinish = std::exchange(onFinishAction, nullptr);
    if (onFinish) {
        onFinish();
    }
}

void PetEggHatchShowModule::Init() {
    petEggHatchAction = MakeRef<PetEggHatchShowAction>();
    NetMgr::Instance().RegMsgAction(MSG_PET_EGG_HATCH_SYNC, this, &PetEggHatchShowModule::OnEggHatchSync);
}

// The waiting hatchings stay: they play once the module is back.
void PetEggHatchShowModule::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
}

void PetEggHatchShowModule::OnEggHatchSync(Ref<MSG::MsgPetEggHatchSync> sync) {
    if (!sync->petInfo) {
        return;
    }
    // Hatchings that arrive during a show just wait here; CheckHandle starts them.
    msgEggHatchList.push_back(sync);
}

// A hatching that cannot be shown is dropped, so that the shows after it still play.
bool PetEggHatchShowModule::CheckHandle() {
    while (!msgEggHatchList.empty()) {
        isHandling = true;
        // Call this between shows: Start also refuses while one is running, and the entry would
        // then be dropped. A started entry stays at the front until OnShowFinished removes it.
        if (petEggHatchAction->Start(msgEggHatchList.front(),
                                     {this, &PetEggHatchShowModule::OnShowFinished})) {
            return true;
        }
        Log::Warning("The hatching of species {0} has no show", msgEggHatchList.front()->petInfo->petCfgId);
        msgEggHatchList.pop_front();
        isHandling = false;
    }
    return false;
}

void PetEggHatchShowModule::OnShowFinished() {
    // The front entry is the one just shown, since new ones are added at the back.
    if (!msgEggHatchList.empty()) {
        msgEggHatchList.pop_front();
    }
    isHandling = false;
}

}  // namespace wm
