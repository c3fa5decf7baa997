/*
 * Gathers the animators and special moves of a pet's model once, in the constructor, and then
 * works on them for the steps. Each method tests the handle it needs, so a model without that part
 * is left as it is. Renderers and the tint are looked up at each call instead.
 */
#include "battle/shows/skill_pet_info.h"

#include "engine/anim/animator.h"
#include "engine/render/renderable.h"
#include "engine/scene/node.h"
#include "pets/looks/pet_color.h"
#include "pets/pet_tool.h"

namespace wm {

SkillPetInfo::SkillPetInfo(Handle<Node> model) : petGO(std::move(model)) {
    if (!petGO) {
        return;
    }
    bodyAnimator = petGO->Get<Animator>();
    const List<Handle<Animator>> animators = petGO->GetAllInChildren<Animator>();
    // Depends on the order of the search: the second animator found is taken as the model's. With
    // fewer than two, model triggers do nothing.
    modelAnimator = animators.Count() > 1 ? animators[1] : nullptr;
    skillPetSpeficMoveMono = petGO->GetInChildren<SkillPetSpeficMoveMono>();
}

Handle<Animator> SkillPetInfo::AnimatorOf(eSkillPetAnimateType which) const {
    return which == eSkillPetAnimateType::eSPAT_Body ? bodyAnimator : modelAnimator;
}

void SkillPetInfo::SetTrigger(const Handle<Animator>& animator, const std::string& trigger) {
    if (animator) {
        animator->SetTrigger(trigger);
    }
}

void SkillPetInfo::ResetSpeed(eSkillPetAnimateType which) const {
    if (const Handle<Animator> animator = AnimatorOf(which)) {
        animator->SetSpeed(1);
    }
}

// The earlier state is not kept: true switches both animators on, whatever had switched them off.
void SkillPetInfo::SetPlaying(bool playing) const {
    for (const Handle<Animator>& animator : {modelAnimator, bodyAnimator}) {
        if (animator) {
            animator->SetEnabled(playing);
        }
    }
}

void SkillPetInfo::SetVisible(bool visible) const {
    if (petGO) {
        // Searched anew each time, so renderers added to the model since then are included.
        for (const Handle<Renderable>& renderer : petGO->GetAllInChildren<Renderable>()) {
            renderer->SetEnabled(visible);
        }
    }
}

void SkillPetInfo::SetColor(Color color) const {
    // Looks on the model's top node only, not on its children.
    if (const Handle<PetColor> tint = petGO ? petGO->Get<PetColor>() : nullptr) {
        tint->SetColor(color);
    }
}

void SkillPetInfo::SetColorCO(Color from, Color to, float seconds) const {
    if (const Handle<PetColor> tint = petGO ? petGO->Get<PetColor>() : nullptr) {
        tint->SetColorCO(from, to, seconds);
    }
}

Handle<Node> SkillPetInfo::GetEffectPosGO(eSkillEffectPos pos) const {
    return petGO ? PetTool::GetPetEffectPosGO(petGO, pos) : nullptr;
}

std::string SkillPetInfo::TriggerFor(const SkillPetBodyMoveInfo& step, const std::string& showName) const {
    std::string trigger = step.AnimName;
    if (!skillPetSpeficMoveMono) {
        return trigger;
    }
    for (const SkillPetSpeficMove& own : skillPetSpeficMoveMono->petSpeficMove) {
        // Compares the type as the record has it, before any mirroring. The loop runs on after a
        // match, so the last one wins: with "Bite" and then "Claw" for the same show and side, the
        // result is "Claw". An entry with an empty name changes nothing.
        if (own.EffectPosType == step.EffectPosType && own.SkillName == showName &&
            !own.BodyAnimName.empty()) {
            trigger = own.BodyAnimName;
        }
    }
    return trigger;
}

}  // namespace wm
