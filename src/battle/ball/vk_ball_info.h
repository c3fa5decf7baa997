#pragma once

#include "battle/ball/vk_ball_animation.h"
#include "battle/fight_enums.h"
#include "engine/base/math.h"

namespace wm {

class FightRoom;
class PetObject;
class Prefab;
class VKBall;

/// One capture ball in the battle scene. An aimed one (`isSpriteTips`) marks its target, judges its own
/// flight and sends the command; any other is only a prop.
class VKBallInfo : public Tracked {
public:
    /// The item's ball model; none, logged, for an item without one or a bundle that lacks it.
    static Ref<Prefab> LoadModel(std::uint32_t itemId);

    VKBallInfo(std::uint32_t itemId, const Prefab& model, Ref<PetObject> targetObject, bool isSpriteTips);

    /// Takes the model, its target and its mark away. The show's shadow stays, and so do the throw's steps.
    void Release();

    Handle<Node> GetBallGO() const { return ballGO; }
    Handle<VKBall> GetVKBall() const { return vkBall; }
    Ref<VKBallAnimation> GetVKBallAnimation() const { return vkBallanimation; }
    bool IsHitTarget() const { return isHitTarget; }
    bool IsCaptureAnimaFinished() const { return isCaptureAnimaFinished; }
    /// Unknown until the command has been sent.
    eVKBallHitType GetVKBallHitType() const { return ballHitType; }

    void SetVisible(bool visible);
    void SetPosition(Vec3 position);

    /// Announces the hit type every time, and sends the command the first time.
    void SendMsg(eVKBallHitType hitType);

private:
    void CreateModel(const Prefab& model);
    void Aim();
    void OnStartThrow();
    void OnCollideFloor();
    void OnCollideTarget();
    // Each holds the ball, so that a throw's steps come even after the ball is released.
    Task MissWhenLate(Ref<VKBallInfo> self);
    Task DrawTargetIn(Ref<VKBallInfo> self);

    Handle<FightRoom> fightRoom;
    std::uint32_t itemId;
    Ref<PetObject> targetObject;
    Handle<Node> ballGO;
    Handle<VKBall> vkBall;
    Ref<VKBallAnimation> vkBallanimation;
    Handle<Node> petBallColliderGO;
    Handle<Node> spriteTipEffectGO;
    eVKBallHitType ballHitType = eVKBallHitType::ePBHT_Unknown;
    bool isHitTarget = false;
    bool isCaptureAnimaFinished = false;
};

/// The item command of a throw at the wild pet.
void SendBallCommand(const FightRoom& room, std::uint32_t itemId, eVKBallHitType hitType);

}  // namespace wm
