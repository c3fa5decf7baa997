#pragma once

#include <memory>

#include "engine/base/event.h"

namespace wm {

class Component;
class Node;
struct ComponentType;

/// One frame of everything that lives in scenes. The engine's systems hook in at their phase.
class SceneLoop {
public:
    /// In the order they run.
    enum class Phase : int {
        Input,      ///< Device events and completions from other threads; then `Start` hooks.
        Physics,    ///< After each round of `FixedUpdate`; `Update` and tasks follow.
        Animation,  ///< Animators and navigation agents; `LateUpdate` follows.
        Layout,     ///< Whatever must see the frame's final transforms.
        Render,     ///< End-of-frame tasks and destruction follow.
        FrameEnded,
    };

    static Event<>& On(Phase phase);

    static void RunFrame(double realSeconds);

    /// Destroys every scene, the nodes that survive scene loads included, and stops every task.
    static void Shutdown();

private:
    friend class Component;
    friend class Node;

    static void Enlist(Component& component);
    static void DestroyLater(Node& node);
    static void DestroyLater(Component& component);
    static void KeepUntilFrameEnds(std::shared_ptr<Tracked> object);

    static void RunStarts();
    static void RunHook(bool ComponentType::* wanted, void (Component::*hook)());
    static void RunFixedSteps();
    static void FinishFrame();
};

}  // namespace wm
