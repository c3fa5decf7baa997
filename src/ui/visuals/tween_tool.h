#pragma once

#include "engine/base/callback.h"
#include "engine/base/list.h"
#include "engine/scene/component.h"

namespace wm {

/// Works on all the tweeners of a node, and with `withChildren` on those of its active descendants too.
namespace TweenTool {

void ResetSceneNodeTween(Handle<Node> node, bool withChildren);
void PlaySceneNodeTween(Handle<Node> node, bool forward, bool withChildren);

/// Without their delays; 0 when there is none.
float GetSceneNodeTweenMaxDuration(Handle<Node> node, bool withChildren);

/// Makes `callback` the only finish handler of the longest; of equally long ones, the first.
void SetOnFinished(Handle<Node> node, Action<> callback, bool withChildren);

}  // namespace TweenTool

/// Replays its node's tweeners again and again. Fields: loopIntervalSeconds.
class TweenLoopDelay : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

private:
    float loopIntervalSeconds = 1;
    float addTime = 0;
};

/// For trying out a layout: the key F replays the tweeners on and below its node.
class TweenCtrl : public Component {
public:
    void Play();
    void Update() override;
};

}  // namespace wm
