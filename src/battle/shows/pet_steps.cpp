/*
 * Plays the steps of a show that act on its pets: animator triggers, tints, freezes and
 * visibility. A step finds its pets again through `Pets` whenever it acts, so one record can drive
 * several. Work that lasts holds a `Completion` until it is over, and the last one called ends the
 * step.
 */
#include "battle/shows/pet_steps.h"

#include "core/co_delegator.h"
#include "engine/base/clock.h"
#include "engine/scene/node.h"

namespace wm {
namespace {

constexpr Color kUntinted;
// `Fade` skips a fade this short, which also keeps it from dividing by zero.
constexpr float kShortestFade = 0.01F;

}  // namespace

void PetBodyMoveSkillPerformance::Begin() {
    for (const SkillPetInfo& pet : Pets(record.EffectPosType)) {
        const std::string trigger = pet.TriggerFor(record, performanceInfo.performanceGO->Name());
        if (record.PetAnimateType == eSkillPetAnimateType::eSPAT_Body) {
            pet.TriggerBodyAnim(trigger);
        } else {
            pet.TriggerModelAnim(trigger);
        }
        // Taken before `Begin` returns and once per pet: with two pets the step waits for both,
        // whichever is done first.
        const auto finish = [this, pet, done = Completion()] {
            pet.ResetSpeed(record.PetAnimateType);
            done();
        };
        CoDelegator::DelayFrameAction({this, finish});
    }
}

void PetColorSkillPerformance::Begin() {
    startTime = Time::Now();
    // Without this the step would end as `Begin` returns, before any fading.
    faded = Completion();
}

void PetColorSkillPerformance::Run() {
    const auto elapsed = static_cast<float>(Time::Now() - startTime);
    if (elapsed < record.LastTime) {
        Fade(elapsed);
    } else {
        curColor = kUntinted;
        // This ends the step, but the loop below still runs and hands out the untinted colour.
        faded();
    }
    for (const SkillPetInfo& pet : Pets(record.EffectPosType)) {
        pet.SetColor(curColor);
    }
}

// Between the two fades the colour stays as the last frame of the first left it.
void PetColorSkillPerformance::Fade(float elapsed) {
    if (std::abs(record.ToColorDuration) > kShortestFade && elapsed < record.ToColorDuration) {
        curColor = Lerp(kUntinted, record.TargetColor, elapsed / record.ToColorDuration);
    }
    // With `LastTime` 2 and both fades 0.5, the tint is half there at 0.25 and again at 1.75, when
    // 0.25 is left. Where the fades overlap, this later one wins.
    const float left = record.LastTime - elapsed;
    if (std::abs(record.BackColorDuration) > kShortestFade && left <= record.BackColorDuration) {
        curColor = Lerp(kUntinted, record.TargetColor, left / record.BackColorDuration);
    }
}

void PetStopSkillPerformance::Begin() {
    for (const SkillPetInfo& pet : Pets(record.EffectPosType)) {
        pet.Pause();
        const auto finish = [pet, done = Completion()] {
            pet.Resume();
            done();
        };
        CoDelegator::DelaySecondsAction(record.LastTime, {this, finish});
    }
}

// Takes no completion, so the step ends as soon as it has begun.
void PetVisibleSkillPerformance::Begin() {
    for (const SkillPetInfo& pet : Pets(record.EffectPosType)) {
        pet.SetVisible(record.Visible);
    }
}

}  // namespace wm
