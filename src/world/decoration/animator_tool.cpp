/*
 * Works out how long a clip plays by dividing its length by the animator's speed: 2 seconds at
 * speed 4 take 0.5.
 */
#include "world/decoration/animator_tool.h"

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"

namespace wm::AnimatorTool {

float GetAnimationTime(Handle<Animator> animator, std::string_view clipName) {
    constexpr float kWithoutController = 0.2F;
    if (!animator->Controller()) {
        return kWithoutController;
    }
    const Ref<AnimationClip> clip = animator->FindClip(clipName);
    return clip ? clip->length / animator->Speed() : 0;
}

}  // namespace wm::AnimatorTool
