/*
 * Gives a show its camera steps, which play an effect in front of the camera, place it, move it or
 * shake it, each driven by its own type of record.
 */
#pragma once

#include "battle/shows/skill_performance.h"

namespace wm {

class CameraEffectSkillPerformance : public SkillStep<SkillCameraEffectInfo> {
public:
    using SkillStep::SkillStep;

private:
    void Begin() override;
};

class CameraPositionSkillPerformance : public SkillStep<SkillCameraPositionInfo> {
public:
    using SkillStep::SkillStep;

private:
    void Begin() override;
};

// Ends after the length of the clip named like its trigger, or after a short fixed time for a
// reset.
class CameraMoveSkillPerformance : public SkillStep<SkillCameraMoveInfo> {
public:
    using SkillStep::SkillStep;

private:
    void Begin() override;
};

class CameraShakeSkillPerformance : public SkillStep<SkillCameraShakeInfo> {
public:
    using SkillStep::SkillStep;

private:
    void Begin() override;
};

}  // namespace wm
