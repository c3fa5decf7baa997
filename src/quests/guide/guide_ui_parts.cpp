/*
 * Finds the control a guide step points at, puts a pressable copy of it on the overlay, and also
 * drives the pointing hand and the guide character's text. For the control, a search task picks
 * the target, the highlight clones it and reports where the hole belongs, and the click binding
 * decides which presses end the step. The real control and its copy are held side by side until
 * the container is cleared. The button and hand containers need their Run called every frame to
 * follow a moving target and to glide.
 */
#include "quests/guide/guide_ui_parts.h"

#include <algorithm>

#include "app/values/misc_mgr.h"
#include "engine/anim/animator.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "quests/guide/guide_cell_targets.h"
#include "quests/guide/guide_config.h"
#include "quests/guide/guide_mgr.h"
#include "quests/guide/normal_guide_module.h"
#include "quests/talk/npc_talk_content_tool.h"
#include "ui/framework/ui_mgr.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

constexpr std::string_view kCircleEffect = "UI_GuideCircle";
constexpr std::string_view kArrowLeftClip = "UI_GuideArrowLeft";
constexpr std::string_view kArrowRightClip = "UI_GuideArrowRight";

// Guide type 78 points at the child that suits the species of the player's first pet.
constexpr std::uint32_t kStarterChildGuide = 78;
// The order pairs with the row's parameters: species 1 takes ExtendParam1, 4 takes ExtendParam2
// and 7 takes ExtendParam3.
constexpr std::uint32_t kStarterSpecies[] = {1, 4, 7};

// Share of the way covered per second: at 0.5 the hand arrives after 2 seconds and rests for the
// third second of the cycle.
constexpr float kHandGlideSpeed = 0.5F;
constexpr double kHandCycleSeconds = 3;

constexpr Vec3 kMainTextLeft{-94.3F, -50, 0};
constexpr Vec3 kMainTextRight{-294.3F, -50, 0};

// Without its control the step could not be finished by a press, so the whole guide ends, waiting
// guides included. This also stops the search task that calls it, so the callers return right
// afterwards.
void EndGuide(std::string_view why, const GuideConfig& step) {
    Log::Error("guide step {0}: {1} {2}/{3}", step.ID, why, step.UIName, step.UICtrlPath);
    if (const Ref<NormalGuideModule> module = GuideMgr::Instance().GetGuideModule<NormalGuideModule>()) {
        module->ForceGuideFinish();
    }
}

Vec3 Mix(Vec3 from, Vec3 to, float share) {
    return from + (to - from) * share;
}

// The sign is dropped before x is applied, so repeated calls do not flip the node back: -1.2 with
// x = 1 gives 1.2, and with x = -1 stays -1.2.
void SetScaleX(const Handle<Node>& node, float x) {
    Vec3 scale = node->LocalScale();
    scale.x = std::abs(scale.x) * x;
    node->SetLocalScale(scale);
}

}  // namespace

GuideButtonContainer::GuideButtonContainer(Handle<Node> node, HoleAction onHole)
    : UIView(std::move(node)),
      blurButton(Bind<Button>("BlurButton")),
      guideBtnPraentTs(BindNode("GuideButtonParent")),
      onHole(std::move(onHole)) {
    SetVisible(false);
}

void GuideButtonContainer::ShowUI(const Ref<GuideConfig>& step, Action<> finish) {
    // A container runs one search at a time; an older one could otherwise highlight its target
    // over the new step.
    search.Stop();
    search = StartTask(SearchTarget(step, std::move(finish)), this);
}

// The circle effect is kept for the next step; as a child of the container it disappears along
// with it.
void GuideButtonContainer::clear() {
    search.Stop();
    search = {};
    SetVisible(false);
    followerWidget = nullptr;
    DestroyCopy();
}

// The numbered child of the path that suits the first pet's species; 0 for any other species.
Handle<Node> GuideButtonContainer::FindNumbered(const Node& root, const GuideConfig& step) {
    // The starter chosen at the beginning, wherever it stands in the team now.
    const std::uint32_t species = MiscMgr::Instance().GetFirstPetCfgId();
    const int choices[] = {step.ExtendParam1, step.ExtendParam2, step.ExtendParam3};
    int child = 0;
    for (int index = 0; index < 3; ++index) {
        if (species == kStarterSpecies[index]) {
            child = choices[index];
        }
    }
    // With parameters 2, 3, 1 and species 4 this looks up child "3" under the row's path. A child
    // that does not exist makes the search end the guide.
    return root.Find(Format("{0}/{1}", step.UICtrlPath, child));
}

Task GuideButtonContainer::SearchTarget(Ref<GuideConfig> step, Action<> finish) {
    DestroyCopy();
    if (!guideFxGO) {
        guideFxGO = UILogicToolMgr::Instance().GetUIEffect(kCircleEffect);
        if (guideFxGO) {
            guideFxGO->SetParent(parentGO);
        }
    }
    const Handle<BaseUI> window = UIMgr::Instance().GetUI(step->UIName);
    if (!window || !window->Info()) {
        EndGuide("no window for", *step);
        co_return;
    }
    const Handle<Node> root = window->GetSceneNode();
    Handle<Node> target;
    // All three parameters must be set; otherwise a row of this type is looked up by its plain
    // path.
    const bool numbered = step->GuideType == kStarterChildGuide && step->ExtendParam1 >= 1 &&
                          step->ExtendParam2 >= 1 && step->ExtendParam3 >= 1;
    // An empty optional passes the row on to the other two ways. An optional that holds a null
    // node counts as the answer and ends the guide below.
    if (const std::optional<Handle<Node>> cell = GuideCellTargets::Find(*root, *step)) {
        target = *cell;
    } else if (numbered) {
        target = FindNumbered(*root, *step);
    } else {
        target = root->Find(step->UICtrlPath);
        if (!target) {
            // A control still to come is waited for as long as its step lasts.
            const std::string path = step->UICtrlPath;
            // The window may close during the wait, so root is tested before it is used. Capturing
            // by reference works because root and path live in the coroutine's frame.
            co_await Until([&] { return !root || root->Find(path); });
            if (!root) {
                co_return;
            }
            target = root->Find(path);
            co_await NextFrame();
        }
    }
    if (!target) {
        EndGuide("finds no control at", *step);
        co_return;
    }
    Highlight(step, target, std::move(finish));
}

// Both followerWidget and guideWidget must be set before BindClicks, which reads their buttons.
// The container is shown last, when the copy is in place and can be pressed.
void GuideButtonContainer::Highlight(const Ref<GuideConfig>& step, Handle<Node> target, Action<> finish) {
    followerWidget = std::move(target);
    if (guideFxGO) {
        guideFxGO->SetPosition(followerWidget->Position());
    }
    DestroyCopy();
    guideWidget = followerWidget->Clone(guideBtnPraentTs);
    // The copy has another parent than the target, so its position is set again; the hole below
    // depends on the local position that results.
    guideWidget->SetPosition(followerWidget->Position());
    guideWidget->SetLocalRotation(followerWidget->LocalRotation());
    guideWidget->SetActive(true);
    onHole(guideWidget->LocalPosition());
    if (guideFxGO) {
        guideFxGO->SetActive(step->IsClickPath);
    }
    BindClicks(*step, std::move(finish));
    SetVisible(true);
}

// With IsClickPath and a button on both nodes, a press on the copy counts and is passed on to the
// real control. In the other cases a press on the copy or on blurButton just ends the step.
void GuideButtonContainer::BindClicks(const GuideConfig& step, Action<> finish) {
    const Handle<Button> targetButton = followerWidget->Get<Button>();
    const Handle<Button> copyButton = guideWidget->Get<Button>();
    // Clearing comes first, so that it cannot undo anything the finish action sets up.
    const Action<> done = [this, finish] {
        clear();
        finish();
    };
    // In the click-path case no new handler follows, and one left by an earlier step would let a
    // press beside the copy end this step.
    blurButton->onClick.Clear();
    if (targetButton && copyButton && step.IsClickPath) {
        SetClickHandler(*copyButton, this, [targetButton, done] {
            // The real control may be gone by the time of the press; the step still ends, so the
            // guide can go on.
            if (targetButton) {
                targetButton->onClick();
            }
            done();
        });
        return;
    }
    SetClickHandler(*blurButton, this, done);
    if (copyButton) {
        SetClickHandler(*copyButton, this, done);
    }
}

void GuideButtonContainer::DestroyCopy() {
    if (guideWidget) {
        guideWidget->Destroy();
    }
    guideWidget = nullptr;
}

void GuideButtonContainer::Run() {
    if (!followerWidget || !guideWidget || !IsVisible()) {
        return;
    }
    // The lit hole stays where the highlight put it; only the circle and the copy follow.
    const Vec3 at = followerWidget->Position();
    if (guideWidget->Position() != at) {
        guideWidget->SetPosition(at);
        if (guideFxGO) {
            guideFxGO->SetPosition(at);
        }
    }
}

void GuideHandContainer::ShowUI(const GuideConfig& step) {
    HandPositionList = step.HandPosition;
    // The step itself goes on without a hand.
    if (HandPositionList.empty()) {
        Log::Error("guide step {0} has no hand position", step.ID);
        SetVisible(false);
        return;
    }
    Place(HandPositionList.front());
    handPosSetTime = Time::Now();
    parentGO->SetLocalEulerAngles({0, 0, step.HandRotation});
    SetVisible(true);
}

// A hand with one position, or with more than two, stays at the first.
void GuideHandContainer::Run() {
    if (HandPositionList.Count() != 2 || !IsVisible()) {
        return;
    }
    const double now = Time::Now();
    // Subtracted as doubles before narrowing, so a large clock value costs no precision. After 1
    // second the share is 0.5, from 2 seconds on it is 1.
    const auto elapsed = static_cast<float>(now - handPosSetTime);
    if (elapsed > kHandCycleSeconds) {
        // This frame still uses the old elapsed time and stays at the second position; the jump
        // back to the first comes with the next frame.
        handPosSetTime = now;
    }
    const float share = std::clamp(elapsed * kHandGlideSpeed, 0.0F, 1.0F);
    Place(Mix(HandPositionList[0], HandPositionList[1], share));
}

GuideInfoWidget::GuideInfoWidget(Handle<Node> node)
    : UIView(std::move(node)),
      mainPanel(BindNode("Main")),
      mainLabel(Bind<Label>("Main/InfoLabel")),
      characterSprite(BindNode("Main/BgSprite")),
      subPanel(BindNode("Sub")),
      subLabel(Bind<Label>("Sub/InfoLabel")),
      arrowSprite(BindNode("Sub/ArrowSprite")),
      subAnimation(Bind<Animation>("Sub")) {
    SetVisible(false);
}

void GuideInfoWidget::ShowTips(std::string_view text, bool isLeft, bool isSub) {
    clear();
    mainPanel->SetActive(!isSub);
    subPanel->SetActive(isSub);
    // 1 keeps the picture as drawn, -1 mirrors it for the right side.
    const float side = isLeft ? 1.0F : -1.0F;
    const std::string filled = NpcTalkContentTool::TalkContentFilter(text);
    if (isSub) {
        subLabel->SetText(filled);
        SetScaleX(arrowSprite, side);
        // Switched off and on so that the clip starts over.
        subAnimation->SetEnabled(false);
        subAnimation->SetEnabled(true);
        subAnimation->Play(isLeft ? kArrowLeftClip : kArrowRightClip);
    } else {
        mainLabel->SetText(filled);
        SetScaleX(characterSprite, side);
        // Mirroring the sprite does not move the label beside it, so the label gets its own place
        // for each side.
        mainLabel->GetNode()->SetLocalPosition(isLeft ? kMainTextLeft : kMainTextRight);
    }
    SetVisible(true);
}

void GuideInfoWidget::clear() {
    mainLabel->SetText({});
}

}  // namespace wm
