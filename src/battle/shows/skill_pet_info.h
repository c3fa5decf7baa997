#pragma once

#include <string>

#include "battle/shows/skill_show_records.h"

namespace wm {

class Animator;

/// A show's passing hold on a pet's model. Whatever the model lacks, or a model that is gone, is passed over.
class SkillPetInfo {
public:
    explicit SkillPetInfo(Handle<Node> model);

    void TriggerBodyAnim(const std::string& trigger) const { SetTrigger(bodyAnimator, trigger); }
    void TriggerModelAnim(const std::string& trigger) const { SetTrigger(modelAnimator, trigger); }
    void ResetSpeed(eSkillPetAnimateType which) const;
    void Pause() const { SetPlaying(false); }
    void Resume() const { SetPlaying(true); }
    void SetVisible(bool visible) const;
    void SetColor(Color color) const;
    void SetColorCO(Color from, Color to, float seconds) const;
    Handle<Node> GetEffectPosGO(eSkillEffectPos pos) const;

    /// The step's trigger, unless the model has one of its own for that show.
    std::string TriggerFor(const SkillPetBodyMoveInfo& step, const std::string& showName) const;

private:
    Handle<Animator> AnimatorOf(eSkillPetAnimateType which) const;
    static void SetTrigger(const Handle<Animator>& animator, const std::string& trigger);
    void SetPlaying(bool playing) const;

    Handle<Node> petGO;
    Handle<Animator> bodyAnimator;
    Handle<Animator> modelAnimator;
    Handle<SkillPetSpeficMoveMono> skillPetSpeficMoveMono;
};

}  // namespace wm
