/*
 * Shows one guide step at a time over the game and runs the caller's finish action when that step
 * is done. A new step first switches the overlay's parts off, then turns on what its row asks for:
 * tip, hand, dark layer and either a copied control or a plain button to press. Each step gets its
 * own serial, and a delayed finish must present the same serial to count. Stage switches and the
 * start of a fight hide and show the window without touching the step.
 */
#include "quests/guide/guide_ui.h"

#include "battle/fight_mgr.h"
#include "core/co_delegator.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/event_listener.h"
#include "engine/gui/hole_shade.h"
#include "quests/guide/guide_config.h"
#include "quests/guide/guide_mgr.h"
#include "quests/guide/normal_guide_module.h"
#include "world/stage/stage_mgr.h"

namespace wm {

WM_WINDOW(GuideUI);

void GuideUI::Init() {
    BaseUI::Init();
    StageMgr& stages = StageMgr::Instance();
    stages.OnStartSwitchGameStageAction.Add(this, &GuideUI::OnStageSwitchStart);
    stages.OnSwitchGameStageSuccessAction.Add(this, &GuideUI::OnStageSwitchSuccess);
    FightMgr& fights = FightMgr::Instance();
    fights.OnGetStartFightMsg.Add(this, [this] { SetVisible(false); });
    fights.OnStartFightAction.Add(this, [this] { SetVisible(true); });
}

void GuideUI::Release() {
    StageMgr& stages = StageMgr::Instance();
    stages.OnStartSwitchGameStageAction.RemoveAll(this);
    stages.OnSwitchGameStageSuccessAction.RemoveAll(this);
    FightMgr& fights = FightMgr::Instance();
    fights.OnGetStartFightMsg.RemoveAll(this);
    fights.OnStartFightAction.RemoveAll(this);
    BaseUI::Release();
}

// buttonContainer doubles as the sign that the controls are bound, see HasControls. SetAllActive
// comes last because it uses every control bound above.
void GuideUI::OnInitUICtrl() {
    passGuideButton = OnClick("PassGuideButton", [this] { OnPass(); });
    buttonContainer = MakeRef<GuideButtonContainer>(
        BindNode("ButtonContainer"), GuideButtonContainer::HoleAction(this, &GuideUI::SetHolePosition));
    handContainer = MakeRef<GuideHandContainer>(BindNode("HandContainer"));
    talkWidget = MakeRef<GuideInfoWidget>(BindNode("TalkWidget"));
    blurButton = Bind<Button>("BlurButton");
    bgTexture = Bind<HoleShade>("Background");
    SetAllActive(false);
}

void GuideUI::Run() {
    BaseUI::Run();
    if (HasControls()) {
        buttonContainer->Run();
        handContainer->Run();
    }
}

void GuideUI::OnStageSwitchStart(eGameStage, eGameStage) {
    SetVisible(false);
}

void GuideUI::OnStageSwitchSuccess(eGameStage, eGameStage) {
    SetVisible(true);
}

// Ends the whole guide and drops the waiting ones, not just the step on screen; the step's finish
// action is not run.
void GuideUI::OnPass() {
    if (const Ref<NormalGuideModule> module = GuideMgr::Instance().GetGuideModule<NormalGuideModule>()) {
        module->ForceGuideFinish();
    }
}

void GuideUI::SetAllActive(bool active) {
    if (!HasControls()) {
        return;
    }
    passGuideButton->GetNode()->SetActive(active);
    buttonContainer->SetVisible(active);
    handContainer->SetVisible(active);
    talkWidget->SetVisible(active);
    blurButton->GetNode()->SetActive(active);
    bgTexture->GetNode()->SetActive(active);
}

// The copy and the shade have different parents, so the point goes through world space to reach
// the shade's own space.
void GuideUI::SetHolePosition(Vec3 local) {
    const Handle<Node> space = buttonContainer->GetSceneNode()->Find("GuideButtonParent");
    const Vec3 world = space->TransformPoint(local);
    const Vec3 inShade = bgTexture->GetNode()->InverseTransformPoint(world);
    bgTexture->SetHole({inShade.x, inShade.y}, guiConfig ? guiConfig->LightRadius : 0);
}

void GuideUI::StopTargetSearch() {
    if (HasControls()) {
        buttonContainer->clear();
    }
}

void GuideUI::ShowGuideConfig(const Ref<GuideConfig>& step, Action<> finish) {
    timedFinish.Stop();
    timedFinish = {};
    // Raised before anything else is shown: a press of step 4 still waiting for its frame finds
    // serial 5 and is dropped.
    ++stepSerial;
    guiConfig = step;
    finishAction = std::move(finish);
    StopTargetSearch();
    SetAllActive(false);
    if (!step) {
        Complete(stepSerial);
        return;
    }
    if (!CheckLoadResource() || !HasControls()) {
        return;
    }
    passGuideButton->GetNode()->SetLocalPosition(step->passButtonPos);
    // Radius 0 closes the hole. It opens again through SetHolePosition once a target is found, so
    // a step without a target keeps it closed.
    bgTexture->SetHole(bgTexture->HoleCenter(), 0);
    if (step->GuideTip != kGuideNone) {
        talkWidget->ShowTips(step->GuideTip, step->IsLeft, step->NoticeType == eGuideNoticeType::SubGuide);
        talkWidget->SetLocalPosition(step->TalkWidgetPosition);
    }
    ShowTarget(*step);
    if (step->IsHand) {
        handContainer->ShowUI(*step);
    }
    blurButton->Listener()->SetEnabled(!step->IsTips);
    bgTexture->GetNode()->SetActive(step->IsBlackBg && !step->IsTips);
    passGuideButton->GetNode()->SetActive(!step->IsTips);
    // Here ExtendParam2 is a time in seconds: with 5, the step hides and finishes by itself after
    // five seconds. Hiding comes before Complete, since the finish action may already show the
    // next step.
    if (step->TriggerType == eGuideTriggerType::eGTT_ReachQuestTarget && step->ExtendParam1 == 1) {
        timedFinish =
            CoDelegator::DelaySecondsAction(static_cast<float>(step->ExtendParam2), {this, [this] {
                                                                                         SetAllActive(false);
                                                                                         Complete(stepSerial);
                                                                                     }});
    }
}

void GuideUI::ShowTarget(const GuideConfig& step) {
    // Otherwise the handler of an earlier step without a target would stay on the button.
    blurButton->onClick.Clear();
    if (step.UIName != kGuideNone && step.UICtrlPath != kGuideNone) {
        buttonContainer->ShowUI(guiConfig, {this, [this] {
                                                bgTexture->SetHole(bgTexture->HoleCenter(), 0);
                                                FinishNextFrame();
                                            }});
        return;
    }
    blurButton->GetNode()->SetActive(true);
    SetClickHandler(*blurButton, this, [this] { FinishNextFrame(); });
}

void GuideUI::FinishNextFrame() {
    // The serial is taken at the press, and the finish action runs outside the click handler.
    CoDelegator::DelayFrameAction({this, [this, serial = stepSerial] { Complete(serial); }});
}

// Runs the step's finish action once, and only while that step is still the one shown.
void GuideUI::Complete(int serial) {
    if (serial != stepSerial) {
        return;
    }
    // Emptied before the call, because the action may show another step, which stores its own
    // finish action here.
    const Action<> finish = std::exchange(finishAction, nullptr);
    finish();
}

}  // namespace wm
