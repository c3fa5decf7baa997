/*
 * Runs one frame as a fixed sequence of phases, hooks and tasks, working from queues that
 * components and nodes put themselves into between steps. Enlist feeds the starting and updating
 * lists, and the DestroyLater calls feed the doomed ones, which wait for FinishFrame. The queues
 * hold handles, so an object that dies while queued is skipped when its turn comes.
 */
#include "engine/scene/scene_loop.h"

#include <array>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/workers.h"
#include "engine/io/asset_ahead.h"
#include "engine/io/asset_bundle.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"

namespace wm {
namespace {

struct LoopState {
    // Indexed by the phase's number, so FrameEnded has to stay the last enumerator.
    std::array<Event<>, static_cast<int>(SceneLoop::Phase::FrameEnded) + 1> phases;
    std::vector<Handle<Component>> starting;
    std::vector<Handle<Component>> updating;
    std::vector<Handle<Component>> doomedComponents;
    std::vector<Handle<Node>> doomedNodes;
    std::vector<std::shared_ptr<Tracked>> destroyed;
    float fixedTimeOwed = 0;
};

// The state is allocated and not freed, so it stays usable while static objects are destroyed at
// exit.
LoopState& State() {
    static LoopState& state = *new LoopState;
    return state;
}

// Visits what the visits themselves append, too.
template <class T, class F>
void Drain(std::vector<Handle<T>>& queue, F visit) {
    // An index, as a visit may grow the vector and so invalidate its iterators.
    for (std::size_t index = 0; index < queue.size(); ++index) {
        if (T* object = queue[index].Get()) {
            visit(*object);
        }
    }
    queue.clear();
}

void RunPhase(SceneLoop::Phase phase) {
    Guard("Frame", [phase] { SceneLoop::On(phase)(); });
}

}  // namespace

Event<>& SceneLoop::On(Phase phase) {
    return State().phases[static_cast<int>(phase)];
}

void SceneLoop::RunFrame(double realSeconds) {
    Time::BeginFrame(realSeconds);
    RunPhase(Phase::Input);
    RunStarts();
    RunFixedSteps();
    RunHook(&ComponentType::hasUpdate, &Component::Update);
    TaskScheduler::RunFrame();
    // Catches what Update hooks and tasks enlisted, so that a new component has its Start before
    // this frame's LateUpdate.
    RunStarts();
    RunPhase(Phase::Animation);
    RunHook(&ComponentType::hasLateUpdate, &Component::LateUpdate);
    RunPhase(Phase::Layout);
    RunPhase(Phase::Render);
    TaskScheduler::RunEndOfFrame();
    FinishFrame();
    RunPhase(Phase::FrameEnded);
    // After destruction, so that the models of nodes gone this frame count as unused.
    Assets::ReleaseUnused();
}

void SceneLoop::Shutdown() {
    for (const Handle<Node>& root : SceneManager::Roots()) {
        root->Destroy();
    }
    FinishFrame();
    TaskScheduler::StopAll();
    // No worker is left reading what is about to go.
    AssetAhead::Forget();
    Workers::WaitForAll();
}

// A component may be enlisted twice before it starts: RunStarts sets `started` at the first visit
// and passes over the second. One that is not running at that moment leaves the queue unstarted
// and must be enlisted again.
void SceneLoop::Enlist(Component& component) {
    if (!component.started) {
        State().starting.emplace_back(&component);
    }
    const ComponentType& type = *component.type;
    if ((type.hasFixedUpdate || type.hasUpdate || type.hasLateUpdate) &&
        !std::exchange(component.listed, true)) {
        State().updating.emplace_back(&component);
    }
}

void SceneLoop::DestroyLater(Node& node) {
    State().doomedNodes.emplace_back(&node);
}

void SceneLoop::DestroyLater(Component& component) {
    State().doomedComponents.emplace_back(&component);
}

void SceneLoop::KeepUntilFrameEnds(std::shared_ptr<Tracked> object) {
    State().destroyed.push_back(std::move(object));
}

void SceneLoop::RunStarts() {
    Drain(State().starting, [](Component& component) {
        if (component.running && !std::exchange(component.started, true)) {
            component.Call(&Component::Start);
        }
    });
}

void SceneLoop::RunHook(bool ComponentType::* wanted, void (Component::*hook)()) {
    const auto& updating = State().updating;
    for (std::size_t index = 0; index < updating.size(); ++index) {
        Component* component = updating[index].Get();
        // Hooks may enlist components during this pass. Those are reached too, but stay out until
        // RunStarts has set `started`.
        if (component && component->running && component->started && component->type->*wanted) {
            component->Call(hook);
        }
    }
}

void SceneLoop::RunFixedSteps() {
    float& owed = State().fixedTimeOwed;
    // The remainder carries over: with a step of 0.02, 0.05 owed runs two rounds and leaves 0.01
    // for the next frame.
    for (owed += Time::DeltaTime(); owed >= Time::kFixedStep; owed -= Time::kFixedStep) {
        RunHook(&ComponentType::hasFixedUpdate, &Component::FixedUpdate);
        RunPhase(Phase::Physics);
    }
}

void SceneLoop::FinishFrame() {
    LoopState& state = State();
    // Repeats because destroying a node may doom components after their queue was drained.
    while (!state.doomedComponents.empty() || !state.doomedNodes.empty()) {
        Drain(state.doomedComponents, [](Component& component) { component.node->Remove(component); });
        Drain(state.doomedNodes, [](Node& node) { node.DestroyNow(); });
    }
    // A stopped component leaves the list and loses its `listed` mark, so that Enlist can add it
    // again.
    std::erase_if(state.updating, [](const Handle<Component>& component) {
        if (component) {
            component->listed = component->running;
        }
        return !component || !component->listed;
    });
    // Emptied before the objects die at the end of this scope, so a destructor that queues another
    // object adds to a fresh list.
    const auto freed = std::exchange(state.destroyed, {});
}

}  // namespace wm
