/*
 * Carries out the steps that place effects, fly one effect to a target or hide the scene for a
 * while. Placed effects leave their end to the pool's timer. The other two keep their completion
 * in a member and call it from Run, which the show runner calls each frame while the step is in
 * progress.
 */
#include "battle/shows/effect_steps.h"

#include "battle/room/fight_room_status.h"
#include "battle/scene/fight_resource_pool.h"
#include "battle/scene/fighting_resource_mono.h"
#include "engine/base/clock.h"
#include "engine/scene/node.h"
#include "world/camera/smooth_follow.h"

namespace wm {
namespace {

constexpr Vec3 kHalfTurn{0, 180, 0};

// Turning adds 180 degrees around the y axis: a point at 30 gives 210.
Quat RotationAt(const Node& point, bool isTurned) {
    return FromEuler(point.EulerAngles() + (isTurned ? kHalfTurn : Vec3{}));
}

}  // namespace

void EffectSkillPerformance::Begin() {
    const auto targets = Points(eSkillEffectPosType::eSEPT_Targeter, eSkillEffectPos::eSEP_Hit);
    for (const Handle<Node>& point : Points(record.EffectPosType, record.EffectPos)) {
        // Each point gets a completion of its own. The pool runs it even if the effect is missing,
        // so the step does not wait in vain.
        const Handle<Node> effect = Resources().fightResourcePool->PlayOnceEffect(
            record.EffectFolder, record.EffectName, point->Position(), RotationAt(*point, record.IsRotate),
            Completion());
        // Comes after the spawn and replaces the rotation given there, so facing the target wins
        // over IsRotate.
        if (effect && record.IsFaceTarget && !targets.empty()) {
            effect->LookAt(targets.front()->Position());
        }
        if (effect && record.IsFollowPet) {
            // A reused node may still have its follower from an earlier use, hence GetOrAdd.
            effect->GetOrAdd<FollowSceneNodePosition>()->followGO = point;
        }
    }
}

void FlyEffectSkillPerformance::Begin() {
    const List<Handle<Node>> starts = Points(record.StartEffectPosType, record.StartEffectPos);
    const List<Handle<Node>> ends = Points(record.EndEffectPosType, record.EndEffectPos);
    // Leaves before a completion is taken, so none stays open for a flight that cannot start.
    if (starts.empty() || ends.empty()) {
        return;
    }
    startPosition = starts.front()->Position();
    targetPosition = ends.front()->Position();
    effectGO = Resources().fightResourcePool->PlayEffect(
        record.EffectFolder, record.EffectName, startPosition, RotationAt(*starts.front(), record.IsRotate));
    arrived = Completion();
    FaceTarget();
}

void FlyEffectSkillPerformance::Run() {
    passTime += Time::DeltaTime();
    const float flown = passTime - record.Delay;
    // Also ends when there is no effect node; despawning null does nothing. With a delay of 0.5
    // and a duration of 2, a passTime of 1.5 gives 1 second flown, which is halfway. During the
    // delay the effect waits at the start.
    if (!effectGO || flown >= record.Duration) {
        Resources().fightResourcePool->DespawnEffect(effectGO);
        arrived();
    } else if (flown > 0) {
        effectGO->SetPosition(Lerp(startPosition, targetPosition, flown / record.Duration));
    }
}

void FlyEffectSkillPerformance::FaceTarget() {
    if (effectGO && record.IsFaceTarget) {
        effectGO->LookAt(targetPosition);
    }
}

void NoShowSceneSkillPerformance::Begin() {
    shownAgain = Completion();
    Resources().fightRoomStatus->SetSceneVisible(false);
}

void NoShowSceneSkillPerformance::Run() {
    // Counts from the step's scheduled time, not from the frame in which it began, so a late start
    // does not prolong the hiding.
    if (Time::Now() >= GetPerformanceTime() + record.TotalTime) {
        Resources().fightRoomStatus->SetSceneVisible(true);
        shownAgain();
    }
}

}  // namespace wm
