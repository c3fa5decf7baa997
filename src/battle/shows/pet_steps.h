/*
 * Declares the steps that act on pets, each built from its record and started through `Begin`.
 * Only the tint also works from frame to frame, so it alone overrides `Run` and keeps state.
 */
#pragma once

#include "battle/shows/skill_performance.h"

namespace wm {

class PetBodyMoveSkillPerformance : public SkillStep<SkillPetBodyMoveInfo> {
public:
    using SkillStep::SkillStep;

private:
    void Begin() override;
};

class PetColorSkillPerformance : public SkillStep<SkillPetColorInfo> {
public:
    using SkillStep::SkillStep;

    void Run() override;

private:
    void Begin() override;
    void Fade(float elapsed);

    Color curColor;
    double startTime = 0;
    // Held from `Begin` until `LastTime` is over.
    Action<> faded;
};

class PetStopSkillPerformance : public SkillStep<SkillPetStopInfo> {
public:
    using SkillStep::SkillStep;

private:
    void Begin() override;
};

class PetVisibleSkillPerformance : public SkillStep<SkillPetVisibleInfo> {
public:
    using SkillStep::SkillStep;

private:
    void Begin() override;
};

}  // namespace wm
