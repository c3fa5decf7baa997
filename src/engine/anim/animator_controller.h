#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/anim/animation_clip.h"
#include "engine/base/list.h"
#include "engine/io/asset.h"

namespace wm {

/// States, and the parameters that lead from one to another: see docs/models.md.
class AnimatorController : public Asset {
public:
    static constexpr std::string_view kExtensions = "controller";
    static Ref<AnimatorController> Decode(const AssetFile& file);

    static constexpr float kDefaultFade = 0.12F;

    struct Parameter {
        std::string name;
        bool isTrigger = false;
    };

    /// Truth values are 0 and 1, so every condition is a comparison.
    struct Condition {
        int parameter = 0;
        bool greater = true;
        float threshold = 0.5F;
    };

    struct Transition {
        int target = 0;
        List<Condition> conditions;

        /// The share of the clip that must have played.
        float after = 0;
        float fade = kDefaultFade;

        /// When false and the target is already playing, the triggers are used up and it plays on.
        bool restart = true;
    };

    struct ClipEvent {
        std::string name;
        float at = 0;
    };

    struct State {
        std::string name;
        std::string clip;
        bool loop = false;
        float speed = 1;
        std::optional<int> timeParameter;
        List<Transition> transitions;
        List<ClipEvent> events;
    };

    /// Both give -1 for an unknown name.
    int FindParameter(std::string_view wanted) const;
    int FindState(std::string_view wanted) const;

    List<Parameter> parameters;
    List<State> states;
    List<Transition> fromAnyState;
    List<Ref<AnimationClip>> clips;
};

}  // namespace wm
