#pragma once

#include <string>

#include "engine/base/list.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace wm {

class Animator;

/// Rehearses the capture ball by keys: X camera, A capture, S reset, Q W E shakes, R success.
class BattleTest : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;

    Handle<Node> vkball;
    Handle<Node> particalFlash;
    Handle<Node> particalCapture;
    Handle<Node> particalSuccess;
    Handle<Node> particalRotate;
    Handle<Animator> camera;
    Vec3 capturePos{1.5F, 2, 3.5F};
    Vec3 targetPos{1.5F, 0, 3.5F};
    bool isRight = true;

private:
    Task Capture();
    void PutBallAway();
    void Shake(std::string_view ballTrigger, std::string_view cameraTrigger);
    static void PutAt(const Handle<Node>& effect, const Handle<Node>& anchor);

    Handle<Animator> vkballAnimator;

    // The anchors of the ball model that the battle's ball show uses.
    Handle<Node> capturePosLeft;
    Handle<Node> capturePosRight;
    Handle<Node> centerPos;
    Handle<Node> fallPos;
};

/// Rehearses a timed list of effects by keys: A plays, S hides.
class SkillEffectTest : public Component {
public:
    /// In files: the delay and the node's path, then a trigger if the item is an animation.
    struct EffectItem {
        float delayTime = 0;
        Handle<Node> go;
        bool isAnimation = false;
        std::string triggerStr;
    };

    void Describe(Fields& fields) override;
    void Start() override { HideEffects(); }
    void Update() override;

    List<EffectItem> effectList;

private:
    static Task Play(EffectItem item);
    void HideEffects();
};

}  // namespace wm
