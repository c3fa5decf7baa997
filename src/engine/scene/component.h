#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/base/handle.h"
#include "engine/base/task.h"

namespace wm {

class Component;
class Fields;
class Node;

/// The classes that walks over big trees look for on every node. A class among them names its bit and its
/// bases' in `kKinds`, so that `Node::Peek` finds it by a mask, not by a cast per component; classes below it
/// inherit both.
namespace ComponentKind {
constexpr std::uint32_t kWidget = 1U << 0;
constexpr std::uint32_t kPanel = 1U << 1;
constexpr std::uint32_t kUIRoot = 1U << 2;
constexpr std::uint32_t kEventListener = 1U << 3;
constexpr std::uint32_t kPictureWidget = 1U << 4;
constexpr std::uint32_t kCustomWidget = 1U << 5;
constexpr std::uint32_t kAnchor = 1U << 6;
constexpr std::uint32_t kArranger = 1U << 7;
}  // namespace ComponentKind

/// Declares, inside a class, its own kind and those it inherits.
#define WM_COMPONENT_KIND(Class, Base, kind)                       \
    using KindClass = Class;                                       \
    static constexpr std::uint32_t kOwnKind = ComponentKind::kind; \
    static constexpr std::uint32_t kKinds = Base::kKinds | kOwnKind

/// What the engine knows about one class of component.
struct ComponentType {
    /// The class registered under that name, or null.
    static const ComponentType* Find(std::string_view name);
    static bool Register(std::string_view name, const ComponentType& type);

    std::shared_ptr<Component> (*create)();
    bool hasFixedUpdate;
    bool hasUpdate;
    bool hasLateUpdate;

    /// Whether the class leaves `OnEnable`, `OnDisable`, `Start` and the updates alone: once it has woken, a
    /// switch of its node has nothing to call on it, and so does not visit it.
    bool switchesQuietly;

    /// Every `ComponentKind` that the class is.
    std::uint32_t kinds;

    /// The size of an object of the class, within which its described fields lie.
    std::size_t size;
};

/// Behaviour attached to a node. Made by `Node::Add`; a class needs a public default constructor and public
/// hooks. An error in a hook is logged and costs that call only.
class Component : public Tracked {
public:
    using KindClass = Component;
    static constexpr std::uint32_t kOwnKind = 0;
    static constexpr std::uint32_t kKinds = 0;

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Handle<Node> GetNode() const;
    const ComponentType& Type() const { return *type; }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;
    bool IsAwake() const { return awake; }

    /// Removes the component at the end of the frame.
    void Destroy();

    /// Starts a task that ends with this component.
    TaskHandle StartTask(Task task);
    void StopAllTasks();

    /// Sets a described field from its text, as a file would. Throws on an unknown name or a bad text.
    void SetField(std::string_view name, std::string_view text);

    /// Lists the members that files set and clones copy: `fields.Add("speed", speed)`. An override calls
    /// its base's first.
    virtual void Describe(Fields&) {}

    /// After fields were written by a file, a clone or `SetField`. The node may be inactive.
    virtual void OnFieldsChanged() {}

    /// As soon as the component is on its node, active or not, and before any field is set.
    virtual void OnAttach() {}

    /// Once: when added to an active node, else when the node first becomes active.
    virtual void Awake() {}
    virtual void OnEnable() {}

    /// Once, before the first update after it was enabled.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}

    /// Only for a component that has woken.
    virtual void OnDestroy() {}

    /// The node, or one above it, got another parent.
    virtual void OnParentChanged() {}

protected:
    /// The component's node, which outlives it.
    Node* node = nullptr;

private:
    friend class Node;
    friend class SceneLoop;

    void Call(void (Component::*hook)());
    void Refresh();
    void Finish();

    /// Tells the walks that look for kinds when this component, of one, started or stopped running.
    void NoteSwitch(bool wasRunning) const;

    /// Whether a switch of its node has nothing to call on it, as it has woken and has no switch hooks.
    bool SwitchesQuietly() const { return awake && type->switchesQuietly; }

    /// Whether it is awake, enabled, not finished and on an active node.
    bool ShouldRun() const;

    const ComponentType* type = nullptr;
    bool enabled = true;
    bool awake = false;
    bool running = false;
    bool started = false;
    bool listed = false;
    bool finished = false;
};

template <class T>
inline constexpr bool kHasFixedUpdate = !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
template <class T>
inline constexpr bool kHasUpdate = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
template <class T>
inline constexpr bool kHasLateUpdate = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;

template <class T>
inline constexpr bool kSwitchesQuietly = (std::is_same_v<decltype(&T::OnEnable), void (Component::*)()>) &&
                                         (std::is_same_v<decltype(&T::OnDisable), void (Component::*)()>) &&
                                         (std::is_same_v<decltype(&T::Start), void (Component::*)()>) &&
                                         !kHasFixedUpdate<T> && !kHasUpdate<T> && !kHasLateUpdate<T>;

// A class that leaves an update hook alone is not called for it, so idle components cost nothing.
template <class T>
inline constexpr ComponentType kComponentType{
    []() -> std::shared_ptr<Component> { return std::make_shared<T>(); },
    kHasFixedUpdate<T>,
    kHasUpdate<T>,
    kHasLateUpdate<T>,
    kSwitchesQuietly<T>,
    T::kKinds,
    sizeof(T)};

/// Lets files and scripts name the class. One line in its source file, inside `namespace wm`.
#define WM_COMPONENT(Class)                                   \
    [[maybe_unused]] static const bool k##Class##Registered = \
        ComponentType::Register(#Class, kComponentType<Class>)

}  // namespace wm
