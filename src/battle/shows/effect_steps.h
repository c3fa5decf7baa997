/*
 * Gives a show the steps for placed effects, flying effects and a hidden scene; the last two
 * override Run because they must check the time each frame.
 */
#pragma once

#include "battle/shows/skill_performance.h"

namespace wm {

class EffectSkillPerformance : public SkillStep<SkillEffectInfo> {
public:
    using SkillStep::SkillStep;

private:
    void Begin() override;
};

class FlyEffectSkillPerformance : public SkillStep<SkillFlyEffectInfo> {
public:
    using SkillStep::SkillStep;

    void Run() override;

private:
    void Begin() override;
    void FaceTarget();

    Handle<Node> effectGO;
    // Both ends are fixed when the flight begins, so points that move later do not bend it.
    Vec3 startPosition;
    Vec3 targetPosition;
    // Summed up from the first Run, and includes the record's delay.
    float passTime = 0;
    Action<> arrived;
};

class NoShowSceneSkillPerformance : public SkillStep<SkillNoShowSceneInfo> {
public:
    using SkillStep::SkillStep;

    void Run() override;

private:
    void Begin() override;

    Action<> shownAgain;
};

}  // namespace wm
