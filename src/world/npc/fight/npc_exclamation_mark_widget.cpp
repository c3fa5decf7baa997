/*
 * Shows one mark at a time on a HUD node of its own that follows a target, and calls the caller
 * back when the show ends. The tween's end, the timeout and the next Show all lead to OnFinished,
 * where isHandled lets only the first of them through.
 */
#include "world/npc/fight/npc_exclamation_mark_widget.h"

#include "core/co_delegator.h"
#include "engine/gui/sprite.h"
#include "ui/visuals/tween_tool.h"
#include "world/objects/hud_utility.h"

namespace wm {
namespace {

constexpr float kLongestShowSeconds = 2;

}  // namespace

void NpcExclamationMarkWidget::Show(Handle<Node> followTarget, Action<> onFinished) {
    // A show that is cut short by the next one still tells its caller.
    OnFinished();
    const Handle<Node> panel = HudUtility::GetNpcPanelGO();
    parentGO = panel ? HudUtility::CreateHudSceneNode("ExclamationWidget", panel) : nullptr;
    if (!parentGO) {
        // Nothing to show, so the show is over at once.
        onFinished();
        return;
    }
    parentGO->Get<UIFollowTarget>()->target = std::move(followTarget);
    markSprite = parentGO->Get<Sprite>("MarkSprite");
    TweenTool::SetOnFinished(markSprite->GetNode(), {this, &NpcExclamationMarkWidget::OnFinished}, true);
    parentGO->SetActive(true);
    TweenTool::PlaySceneNodeTween(markSprite->GetNode(), true, true);
    onFinishedAction = std::move(onFinished);
    isHandled = false;
    timeout =
        CoDelegator::DelaySecondsAction(kLongestShowSeconds, {this, &NpcExclamationMarkWidget::OnFinished});
}

void NpcExclamationMarkWidget::OnFinished() {
    if (isHandled) {
        return;
    }
    isHandled = true;
    timeout.Stop();
    if (parentGO) {
        parentGO->SetActive(false);
        parentGO->Get<UIFollowTarget>()->target = nullptr;
        // The handle is copied into the delayed action because the callback below may start a new
        // Show, which replaces parentGO before the old node is destroyed.
        CoDelegator::DelayFrameAction([node = parentGO] {
            if (node) {
                node->Destroy();
            }
        });
    }
    // Taken out of the member first, so that a callback that starts a new Show does not have its
    // new action cleared afterwards.
    const Action<> finished = std::move(onFinishedAction);
    onFinishedAction = nullptr;
    finished();
}

}  // namespace wm
