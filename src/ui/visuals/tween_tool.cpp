/*
 * Gathers the tweeners of a node, and on request of its descendants, then resets, plays or
 * measures them as a group. The two components build on this: one replays on a timer, the other on
 * a key. The list is collected afresh for each call, so tweeners added in between are included.
 */
#include "ui/visuals/tween_tool.h"

#include "core/debug_log.h"
#include "engine/base/clock.h"
#include "engine/platform/input.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/tween/tweener.h"

namespace wm {

WM_COMPONENT(TweenLoopDelay);
WM_COMPONENT(TweenCtrl);

namespace {

// By the nodes' own flags, so that it also works while their window is still hidden.
List<Handle<Tweener>> TweenersOf(const Handle<Node>& node, bool withChildren) {
    List<Handle<Tweener>> tweeners = node->GetAll<Tweener>();
    for (const Handle<Node>& child : node->Children()) {
        // An inactive child cuts off its whole branch, even where nodes below it have their own
        // flag set. The starting node's flag isn't checked.
        if (withChildren && child->ActiveSelf()) {
            tweeners.Append(TweenersOf(child, true));
        }
    }
    return tweeners;
}

Handle<Tweener> LongestOf(const Handle<Node>& node, bool withChildren) {
    Handle<Tweener> longest;
    for (const Handle<Tweener>& tweener : TweenersOf(node, withChildren)) {
        // The strict comparison keeps the first of equally long tweeners.
        if (!longest || tweener->duration > longest->duration) {
            longest = tweener;
        }
    }
    return longest;
}

}  // namespace

void TweenTool::ResetSceneNodeTween(Handle<Node> node, bool withChildren) {
    for (const Handle<Tweener>& tweener : TweenersOf(node, withChildren)) {
        tweener->ResetToBeginning();
    }
}

void TweenTool::PlaySceneNodeTween(Handle<Node> node, bool forward, bool withChildren) {
    for (const Handle<Tweener>& tweener : TweenersOf(node, withChildren)) {
        tweener->Play(forward);
    }
}

float TweenTool::GetSceneNodeTweenMaxDuration(Handle<Node> node, bool withChildren) {
    const Handle<Tweener> longest = LongestOf(node, withChildren);
    return longest ? longest->duration : 0;
}

void TweenTool::SetOnFinished(Handle<Node> node, Action<> callback, bool withChildren) {
    // With several tweeners, the end of the longest stands for the end of the group; start delays
    // don't count. Without a tweener the callback is dropped and won't run.
    if (const Handle<Tweener> longest = LongestOf(node, withChildren)) {
        longest->SetOnFinished(std::move(callback));
    }
}

void TweenLoopDelay::Describe(Fields& fields) {
    fields.Add("loopIntervalSeconds", loopIntervalSeconds);
}

void TweenLoopDelay::Update() {
    addTime += Time::DeltaTime();
    // The interval runs from one replay's start to the next, so a tween that lasts longer is cut
    // short and begins again.
    if (addTime > loopIntervalSeconds) {
        TweenTool::ResetSceneNodeTween(node, false);
        TweenTool::PlaySceneNodeTween(node, true, false);
        addTime = 0;
    }
}

void TweenCtrl::Play() {
    for (const Handle<Tweener>& tweener : TweenersOf(node, true)) {
        DebugLog::Log(tweener->GetNode()->Name());
        // Rewinds first, so that a tween that has already finished runs in full again.
        tweener->ResetToBeginning();
        tweener->PlayForward();
    }
}

void TweenCtrl::Update() {
    if (Input::WasKeyPressed(Key::F)) {
        Play();
    }
}

}  // namespace wm
