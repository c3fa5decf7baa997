#pragma once

#include "engine/base/callback.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace wm {

/// Writes down its hooks, and has a field of each kind that needs care.
class Probe : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Add("number", number);
        fields.Add("partner", partner);
        fields.Add("places", places);
        fields.Add("mark", mark);
    }

    void Awake() override { Note("awake"); }
    void OnEnable() override {
        Note("enable");
        onEnable();
    }
    void Start() override { Note("start"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    void Update() override {
        Note("update");
        onUpdate();
    }

    static std::string TakeStory() { return std::exchange(story, {}); }

    int number = 0;
    Handle<Probe> partner;
    List<Handle<Node>> places;
    /// Written before each hook, for stories where the order among probes matters.
    std::string mark;
    Action<> onUpdate;
    Action<> onEnable;

private:
    void Note(std::string_view hook) {
        story.append(mark.empty() ? "" : mark + ":").append(hook).append(" ");
    }

    static inline std::string story;
};

}  // namespace wm
