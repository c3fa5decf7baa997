/*
 * Reads an animator controller from XML and finds its parameters and states by name. Decode hands
 * the root element to ControllerReader, which first declares parameters, states and clips, then
 * gives a state to each clip that none plays, and connects the transitions last. Transitions and
 * conditions store indices, so the two lists they point into must keep their order from then on.
 * Faults in the text are thrown together with the element they were found in.
 */
#include "engine/anim/animator_controller.h"

#include <cmath>

#include "engine/base/format.h"
#include "engine/scene/fields.h"
#include "engine/scene/xml_source_internal.h"

namespace wm {
namespace {

using Controller = AnimatorController;

template <class T>
T Parsed(pugi::xml_node element, std::string_view text) {
    T value{};
    try {
        ParseField(text, {}, value);
    } catch (const Error& error) {
        // ParseField sees only the text, so its error is thrown again with the element it came
        // from.
        ThrowAt(element, error.what());
    }
    return value;
}

template <class T>
T Attribute(pugi::xml_node element, const char* name, T fallback) {
    const pugi::xml_attribute attribute = element.attribute(name);
    // The fallback is for a missing attribute only; one that is there but malformed throws.
    return attribute ? Parsed<T>(element, attribute.value()) : fallback;
}

std::string Required(pugi::xml_node element, const char* name) {
    // pugixml gives an empty text for a missing attribute, so missing and empty ones fail alike.
    std::string text = element.attribute(name).value();
    if (text.empty()) {
        ThrowAt(element, Format("\"{0}\" is missing", name));
    }
    return text;
}

// Adds nothing if the element lacks the attribute. One element may hold positions, rotations and
// scales at once, each becoming a track of its own with the same path and ease.
void AddTrack(AnimationClip& clip, pugi::xml_node element, const char* attribute, TrackProperty property) {
    if (!element.attribute(attribute)) {
        return;
    }
    AnimationTrack track;
    track.path = Attribute<std::string>(element, "path", ".");
    track.property = property;
    // Written tracks are smooth unless they say otherwise, whereas a track made in code starts out
    // linear.
    track.ease = Attribute(element, "ease", TrackEase::Smooth);
    track.field = property == TrackProperty::Field ? Required(element, "field") : "";
    for (const std::string& key : SplitNonEmpty(element.attribute(attribute).value(), ";")) {
        const List<std::string> halves = Split(key, ':');
        if (halves.Count() != 2) {
            ThrowAt(element, Format("\"{0}\" is not a key such as \"0.5: 0 1 0\"", key));
        }
        track.times.push_back(Parsed<float>(element, halves[0]));
        // "0.5: 0 1 0" becomes the time 0.5 and the value 0, 1, 0, 0. A field has a single number,
        // which fills all four parts.
        track.values.push_back(property == TrackProperty::Field ? Vec4(Parsed<float>(element, halves[1]))
                                                                : Vec4(Parsed<Vec3>(element, halves[1]), 0));
    }
    try {
        // Add validates the track, so an attribute without keys or with times out of order is
        // reported here.
        clip.Add(std::move(track));
    } catch (const Error& error) {
        ThrowAt(element, error.what());
    }
}

Ref<AnimationClip> ReadClip(pugi::xml_node element) {
    const auto clip = MakeRef<AnimationClip>();
    clip->name = Required(element, "name");
    for (const pugi::xml_node track : element.children("Track")) {
        AddTrack(*clip, track, "position", TrackProperty::Position);
        // Rotations are written as three angles, which Sample mixes part by part: keys of 0 and
        // 360 pass through 180 halfway, where quaternions would take the short way.
        AddTrack(*clip, track, "rotation", TrackProperty::EulerAngles);
        AddTrack(*clip, track, "scale", TrackProperty::Scale);
        AddTrack(*clip, track, "keys", TrackProperty::Field);
    }
    return clip;
}

// Names everything first, since a transition may refer to what comes after it.
class ControllerReader {
public:
    explicit ControllerReader(Controller& controller) : controller(controller) {}

    void Read(pugi::xml_node root) {
        for (const pugi::xml_node element : root.children()) {
            Declare(element);
        }
        // Runs once all states are known, since a state further down may play the clip. These
        // states follow the written ones, so playback still starts in the first written state.
        // DeclareState reads the name, loop, speed and events from the clip's element.
        for (const pugi::xml_node element : root.children("Clip")) {
            const std::string name = element.attribute("name").value();
            if (!controller.states.Any([&](const auto& state) { return state.clip == name; })) {
                DeclareState(element);
            }
        }
        for (const pugi::xml_node element : root.children("State")) {
            Connect(element);
        }
        // These follow the transitions that Connect made from `trigger` attributes, which
        // therefore win when both hold in the same frame.
        for (const pugi::xml_node any : root.children("Any")) {
            for (const pugi::xml_node element : any.children("To")) {
                controller.fromAnyState.push_back(ReadTransition(element));
            }
        }
    }

private:
    void Declare(pugi::xml_node element) {
        const std::string_view kind = element.name();
        if (kind == "Bool" || kind == "Float" || kind == "Trigger") {
            DeclareParameter(Required(element, "name"), kind == "Trigger");
        } else if (kind == "State") {
            DeclareState(element);
        } else if (kind == "Clip") {
            controller.clips.push_back(ReadClip(element));
        } else if (kind != "Any") {
            ThrowAt(element, Format("Unknown element \"{0}\"", kind));
        }
    }

    void DeclareParameter(std::string name, bool isTrigger) {
        // Several states may share a trigger, so a known name is no error. The first declaration
        // decides whether it is a trigger.
        if (controller.FindParameter(name) < 0) {
            controller.parameters.push_back({std::move(name), isTrigger});
        }
    }

    void DeclareState(pugi::xml_node element) {
        Controller::State state;
        state.name = Required(element, "name");
        // A state named "Run" plays the clip "Run" by default. The clip is not looked up here, as
        // it may be one of the model's, which Animator::FindClip searches too.
        state.clip = Attribute(element, "clip", state.name);
        state.loop = Attribute(element, "loop", false);
        state.speed = Attribute(element, "speed", 1.0F);
        for (const pugi::xml_node event : element.children("Event")) {
            state.events.push_back({Required(event, "name"), Attribute(event, "at", 0.0F)});
        }
        // Declared in the first pass, so that conditions anywhere in the document can name it.
        if (element.attribute("trigger")) {
            DeclareParameter(Required(element, "trigger"), true);
        }
        controller.states.push_back(std::move(state));
    }

    void Connect(pugi::xml_node element) {
        const int index = StateNamed(element, "name");
        // The reference stays valid because no state is added while connecting.
        Controller::State& state = controller.states[index];
        const float fade = Attribute(element, "fade", Controller::kDefaultFade);
        for (const pugi::xml_node transition : element.children("To")) {
            state.transitions.push_back(ReadTransition(transition));
        }
        if (element.attribute("next")) {
            // Without conditions and with an `after` of 1, this leaves once the clip has played
            // through. It stands behind the "To" transitions, so one of those that holds goes
            // first.
            state.transitions.push_back({StateNamed(element, "next"), {}, 1, fade});
        }
        if (const pugi::xml_attribute trigger = element.attribute("trigger")) {
            // The trigger leads here from any state and at once, as an `after` of 0 means no wait.
            controller.fromAnyState.push_back({index, {ReadCondition(element, trigger.value())}, 0, fade});
        }
        if (const pugi::xml_attribute time = element.attribute("time")) {
            // Progressed then takes the parameter's value as the state's progress, so 0.5 shows
            // the middle of the clip.
            state.timeParameter = ParameterNamed(element, time.value());
        }
    }

    Controller::Transition ReadTransition(pugi::xml_node element) const {
        Controller::Transition transition;
        transition.target = StateNamed(element, "state");
        // The words are separate conditions, and all of them must hold.
        for (const std::string& word : SplitNonEmpty(element.attribute("when").value())) {
            transition.conditions.push_back(ReadCondition(element, word));
        }
        // With nothing to wait for, the transition would be taken in the state's first frame, so
        // it waits for the end of the clip by default.
        transition.after = Attribute(element, "after", transition.conditions.empty() ? 1.0F : 0.0F);
        transition.fade = Attribute(element, "fade", Controller::kDefaultFade);
        transition.restart = element.attribute("restart").as_bool(true);
        return transition;
    }

    Controller::Condition ReadCondition(pugi::xml_node element, std::string_view word) const {
        // "Speed>0.5" has its sign at 5, which gives the parameter "Speed", `greater` set and a
        // threshold of 0.5.
        if (const std::size_t sign = word.find_first_of("<>"); sign != std::string_view::npos) {
            return {ParameterNamed(element, word.substr(0, sign)), word[sign] == '>',
                    Parsed<float>(element, word.substr(sign + 1))};
        }
        const bool negated = word.starts_with('!');
        // A bare name asks for a value above the default threshold, and "!" for one below it.
        return {ParameterNamed(element, word.substr(negated ? 1 : 0)), !negated};
    }

    int ParameterNamed(pugi::xml_node element, std::string_view name) const {
        const int index = controller.FindParameter(name);
        if (index < 0) {
            ThrowAt(element, Format("There is no parameter \"{0}\"", name));
        }
        return index;
    }

    int StateNamed(pugi::xml_node element, const char* attribute) const {
        const std::string name = Required(element, attribute);
        const int index = controller.FindState(name);
        if (index < 0) {
            ThrowAt(element, Format("There is no state \"{0}\"", name));
        }
        return index;
    }

    Controller& controller;
};

}  // namespace

Ref<AnimatorController> AnimatorController::Decode(const AssetFile& file) {
    pugi::xml_document document;
    ParseXml(document, file.Path(), file.bytes);
    const auto controller = MakeRef<AnimatorController>();
    ControllerReader(*controller).Read(document.document_element());
    return controller;
}

// Gives the index that conditions and Animator's `values` go by; callers take a negative one to
// mean that there is no such parameter.
int AnimatorController::FindParameter(std::string_view wanted) const {
    return parameters.FindIndex([&](const Parameter& parameter) { return parameter.name == wanted; });
}

int AnimatorController::FindState(std::string_view wanted) const {
    return states.FindIndex([&](const State& state) { return state.name == wanted; });
}

}  // namespace wm
