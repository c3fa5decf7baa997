/*
 * Parses event entries on waking and adds them to the states of a shared controller, where
 * Animator::RaiseEvents looks them up, so that animators which are already bound raise them too.
 */
#include "engine/anim/animation_events.h"

#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/scene/fields.h"

namespace wm {

WM_COMPONENT(AnimationEvents);

void AnimationEvents::Describe(Fields& fields) {
    fields.Add("controller", controller);
    fields.Add("events", events);
}

void AnimationEvents::Awake() {
    if (!controller) {
        return;
    }
    for (const std::string& entry : SplitNonEmpty(events)) {
        const std::size_t colon = entry.find(':');
        const std::size_t at = entry.find('@');
        if (colon == std::string::npos || at == std::string::npos || at < colon) {
            throw Error(Format("An animation event is written \"State:Name@at\", not \"{0}\"", entry));
        }
        const int state = controller->FindState(entry.substr(0, colon));
        if (state < 0) {
            throw Error(Format("The controller has no state for \"{0}\"", entry));
        }
        const AnimatorController::ClipEvent event{entry.substr(colon + 1, at - colon - 1),
                                                  std::stof(entry.substr(at + 1))};
        List<AnimatorController::ClipEvent>& added = controller->states[state].events;
        if (!added.Any([&](const auto& known) { return known.name == event.name && known.at == event.at; })) {
            added.push_back(event);
        }
    }
}

}  // namespace wm
