/*
 * Plays pet evolutions from a queue, one full-screen show at a time. Two server messages feed
 * msgEvolutionList; CheckHandle starts the record at its front, and Run then turns the old model
 * and fires the timed steps by the seconds elapsed. The last step shows a tip whose callback is
 * finished(), which tears the scene down and calls OnShowFinished; only there does the record
 * leave the queue. What Start pauses, switches off or closes temporarily, finished() restores.
 */
#include "pets/growth/pet_evolution_show.h"

#include "assets/local_asset_mgr.h"
#include "config/msg_cfg_tool.h"
#include "core/co_delegator.h"
#include "core/layer.h"
#include "engine/anim/animator.h"
#include "engine/base/clock.h"
#include "engine/render/camera.h"
#include "engine/scene/prefab.h"
#include "net/net_mgr.h"
#include "pets/pet_mgr.h"
#include "pets/pet_tool.h"
#include "pets/tables/pet_config.h"
#include "protocol/pets/pet_growth.pb.h"
#include "protocol/pets/pet_upgrade.pb.h"
#include "ui/boxes/system_tips_ui.h"
#include "ui/framework/ui_mgr.h"
#include "ui/hud/main_scene_ui_mgr.h"
#include "world/decoration/animator_tool.h"
#include "world/effects/sound_mgr.h"

namespace wm {
namespace {

constexpr float kFullTurn = 360;
constexpr float kStartYaw = -150;

Ref<PetConfig> SpeciesOf(std::uint32_t species) {
    return PetConfigMgr::Instance().GetConfig(static_cast<int>(species), false);
}

// Places the model at the origin with the start yaw, or returns null, which callers check for. The
// animator on the model's own node is switched off; ShowNewModel triggers the one on the child
// named by ResourceName instead.
Handle<Node> MakeModel(std::uint32_t species, std::uint32_t sex, bool isShiny) {
    const Handle<Node> model = PetTool::CreatePetObjectSkin(species, static_cast<ePetSexType>(sex), isShiny);
    if (!model) {
        return model;
    }
    model->SetLayerRecursively(Layer::SpriteLayer);
    model->SetPosition({0, 0, 0});
    model->SetLocalEulerAngles({0, kStartYaw, 0});
    if (const Handle<Animator> root = model->Get<Animator>()) {
        root->SetEnabled(false);
    }
    return model;
}

}  // namespace

void PetEvolutionShowAction::EvotulitonTimeAction::CheckAction(float elapsed) {
    // The flag goes up before the action runs, so the step counts as fired even if its action
    // leads back here. The test is "at or past" because a frame seldom lands on the exact time.
    if (!isHandle && elapsed >= timeValue) {
        isHandle = true;
        handleAction();
    }
}

// The steps must stay in order of time. After a long frame, say from 13.9 to 15 seconds, one Run
// fires the last two back to back, and ShowTip may end the show and clear evolutionMsg, which
// ShowNewModel reads without a check.
PetEvolutionShowAction::PetEvolutionShowAction()
    : timeActionList{EvotulitonTimeAction(kTurnSeconds, {this, &PetEvolutionShowAction::HideOldModel}),
                     EvotulitonTimeAction(14, {this, &PetEvolutionShowAction::ShowNewModel}),
                     EvotulitonTimeAction(14.5F, {this, &PetEvolutionShowAction::ShowTip})} {}

void PetEvolutionShowAction::Start(const Ref<MSG::MsgPetEvolutionInfo>& info, Action<> onFinish) {
    if (!info || evolutionMsg) {
        return;
    }
    evolutionMsg = info;
    onFinishAction = std::move(onFinish);
    UIMgr::Instance().CloseAllChildTopUI();
    for (EvotulitonTimeAction& step : timeActionList) {
        step.Reset();
    }
    // The effect waits inactive while the models are built, and the clock is read only after that,
    // so loading takes no time from the steps. Without the effect or a model the rest of the show
    // still runs.
    if (const Ref<Prefab> effect = LocalAssetMgr::Instance().LoadSceneEffect("SpriteEvolution")) {
        evlutionEfxGO = effect->Instantiate();
        evlutionEfxGO->SetActive(false);
    }
    fromPetGO = MakeModel(info->fromPetCfgId, info->petSexType, info->isShiny);
    toPetGO = MakeModel(info->evolvedPetCfgId, info->petSexType, info->isShiny);
    if (toPetGO) {
        toPetGO->SetActive(false);
    }
    startTime = Time::Now();
    if (evlutionEfxGO) {
        evlutionEfxGO->SetActive(true);
    }
    if (const Handle<Camera> camera = Camera::Main()) {
        // The node is kept so that finished() can switch this same camera on again.
        mainCamera = camera->GetNode();
        mainCamera->SetActive(false);
    }
    SoundMgr::Instance().Pause();
    MainSceneUIMgr::Instance().TempCloseOpenUI();
}

void PetEvolutionShowAction::Run() {
    if (!evolutionMsg) {
        return;
    }
    const auto elapsed = static_cast<float>(Time::Now() - startTime);
    if (fromPetGO && elapsed < kTurnSeconds) {
        // One full turn over kTurnSeconds: at 0.825 of 1.65 seconds the yaw is -150 + 360 * 0.5 =
        // 30, and towards the end it nears 210, the same facing as -150.
        fromPetGO->SetLocalEulerAngles({0, kStartYaw + kFullTurn * elapsed / kTurnSeconds, 0});
    }
    for (EvotulitonTimeAction& step : timeActionList) {
        step.CheckAction(elapsed);
    }
}

void PetEvolutionShowAction::playPetObjectAnimation(const Handle<Node>& model, std::string_view animationName,
                                                    Action<> onFinish) {
    if (!model) {
        return;
    }
    const Handle<Node> root = model->Find("AnimationRoot");
    const Handle<Animator> animator = root ? root->Get<Animator>() : nullptr;
    if (!animator) {
        return;
    }
    animator->SetTrigger(animationName);
    CoDelegator::DelaySecondsAction(AnimatorTool::GetAnimationTime(animator, animationName),
                                    std::move(onFinish));
}

void PetEvolutionShowAction::HideOldModel() {
    if (fromPetGO) {
        fromPetGO->SetActive(false);
    }
}

void PetEvolutionShowAction::ShowNewModel() {
    const Ref<PetConfig> species = SpeciesOf(evolutionMsg->evolvedPetCfgId);
    if (!toPetGO || !species) {
        return;
    }
    toPetGO->SetActive(true);
    const Handle<Node> body = toPetGO->Find(species->ResourceName);
    if (const Handle<Animator> animator = body ? body->Get<Animator>() : nullptr) {
        animator->SetTrigger("Attack1");
    }
}

void PetEvolutionShowAction::ShowTip() {
    const Ref<PetConfig> from = SpeciesOf(evolutionMsg->fromPetCfgId);
    const Ref<PetConfig> to = SpeciesOf(evolutionMsg->evolvedPetCfgId);
    // A species the table lacks still ends the show, so that later shows are not held up.
    if (!from || !to) {
        finished();
        return;
    }
    PetTool::PlayPetCry(evolutionMsg->evolvedPetCfgId);
    SystemTipsUI::Instance().ShowTips({MsgCfgTool::GetMsgCfgFormat("Evolution_Sccess", from->Name, to->Name)},
                                      {this, &PetEvolutionShowAction::finished}, false);
}

void PetEvolutionShowAction::finished() {
    if (!evolutionMsg) {
        return;
    }
    startTime = 0;
    // From here on Run does nothing and a second call of finished() returns at once.
    evolutionMsg = nullptr;
    for (Handle<Node>* part : {&evlutionEfxGO, &fromPetGO, &toPetGO}) {
        if (*part) {
            (*part)->Destroy();
        }
        *part = nullptr;
    }
    if (mainCamera) {
        mainCamera->SetActive(true);
    }
    mainCamera = nullptr;
    SoundMgr::Instance().UnPause();
    MainSceneUIMgr::Instance().ResumeTempCloseOpenUI();
    // The callback leaves its field before it is called, so a show started from inside it can
    // store its own callback without losing it.
    const Action<> onFinish = std::exchange(onFinishAction, nullptr);
    onFinish();
}

void PetEvolutionShowModule::Init() {
    evolutionShowAction = MakeRef<PetEvolutionShowAction>();
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_PET_TEAM_EVOLUTION_RES, this,
                     [this](Ref<MSG::MsgPetTeamEvolutionRes> reply) { Enqueue(reply->evolutionInfo); });
    net.RegMsgAction(MSG_PET_EVOLUTION_SYNC, this,
                     [this](Ref<MSG::MsgPetEvolutionSync> sync) { Enqueue(sync->evolutionInfo); });
}

void PetEvolutionShowModule::Release() {
    NetMgr::Instance().UnRegMsgAction(MSG_PET_TEAM_EVOLUTION_RES, this);
    NetMgr::Instance().UnRegMsgAction(MSG_PET_EVOLUTION_SYNC, this);
}

void PetEvolutionShowModule::Run() {
    evolutionShowAction->Run();
}

bool PetEvolutionShowModule::CheckHandle() {
    if (msgEvolutionList.empty()) {
        return false;
    }
    isHandling = true;
    // The record stays at the front during the show, because OnShowFinished reads the pet's id
    // from it.
    evolutionShowAction->Start(msgEvolutionList.front(), {this, &PetEvolutionShowModule::OnShowFinished});
    return true;
}

void PetEvolutionShowModule::Enqueue(const Ref<MSG::MsgPetEvolutionInfo>& info) {
    // An empty record would hold the queue for good.
    if (!info) {
        return;
    }
    msgEvolutionList.push_back(info);
}

void PetEvolutionShowModule::OnShowFinished() {
    if (msgEvolutionList.empty()) {
        return;
    }
    // The id is copied first, as pop_front drops the list's reference to the record.
    const std::uint64_t petId = msgEvolutionList.front()->petId;
    msgEvolutionList.pop_front();
    isHandling = false;
    PetMgr::Instance().OnEvolutionFinish(petId);
}

}  // namespace wm
