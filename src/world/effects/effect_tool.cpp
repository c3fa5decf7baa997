/*
 * Works out how long an effect lasts, and shows UI effects for just that time. A name from the
 * fixed table decides at once; otherwise the longest active particle system or clip counts, and 0
 * comes out when there is neither.
 */
#include "world/effects/effect_tool.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/base/text.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm::EffectTool {
namespace {

struct FixedDuration {
    std::string_view namePart;
    float seconds;
};

// Matched as a part of the node's name, so "pool_object_QiuYu_GJ" from the effect pool still gives
// 2.3. The first entry that fits wins.
constexpr FixedDuration kFixedDurations[] = {
    {"HeNiuNai_GJ", 2.4F}, {"ShaBaoCamera", 1.5F}, {"QiuYu_GJ", 2.3F}, {"ZhengZha_GJ", 1}};

float LongestClip(const Handle<Animator>& animator) {
    // An Animation counts by its single clip, an Animator by the longest clip of its controller.
    if (const Handle<Animation> single = animator.As<Animation>()) {
        return single->Clip() ? single->Clip()->length : 0;
    }
    float longest = 0;
    if (animator->Controller()) {
        for (const Ref<AnimationClip>& clip : animator->Clips()) {
            longest = std::max(longest, clip->length);
        }
    }
    return longest;
}

}  // namespace

float GetEffectMaxDuration(Handle<Node> effect) {
    for (const FixedDuration& fixed : kFixedDurations) {
        if (Contains(effect->Name(), fixed.namePart)) {
            return fixed.seconds;
        }
    }
    // Particles of 1.5 seconds beside a clip of 2 seconds give 2, as the parts are taken to run
    // together.
    float longest = 0;
    for (const Handle<ParticleSystem>& particles : effect->GetAllInChildren<ParticleSystem>(false)) {
        longest = std::max(longest, particles->TotalDuration());
    }
    for (const Handle<Animator>& animator : effect->GetAllInChildren<Animator>(false)) {
        longest = std::max(longest, LongestClip(animator));
    }
    return longest;
}

float PlayUIEffectOnce(Handle<Node> target, std::string_view effectName) {
    const Handle<Node> effect = UILogicToolMgr::Instance().GetUIEffect(effectName, effectName);
    if (!effect) {
        return 0;
    }
    // Measured first, since under a hidden target nothing counts as active.
    const float duration = GetEffectMaxDuration(effect);
    effect->DestroyAfter(duration);
    effect->SetParent(target);
    return duration;
}

}  // namespace wm::EffectTool
