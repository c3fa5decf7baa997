#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/list.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace wm {

/// A named place in an ordered tree, with a transform and components. The tree owns its nodes; everyone else
/// holds a `Handle`. A node without a parent is a root of a scene.
class Node final : public Tracked {
public:
    /// An active node under `parent`, on its layer; without one, a root of the active scene.
    static Handle<Node> Create(std::string name, Handle<Node> parent = nullptr);

    /// A root outside every scene, under which nothing ever wakes. The `Ref` owns the tree.
    static Ref<Node> CreateTemplate(std::string name);

    /// The first active node of any scene at that name or path.
    static Handle<Node> FindInScenes(std::string_view path);

    ~Node() override;

    /// A deep copy under `parent`, with the same name and local transform. Described fields are copied, and
    /// those that point into the original then point into the copy.
    Handle<Node> Clone(Handle<Node> parent = nullptr) const;

    /// A last child of this node in a template's tree, where nothing wakes: it needs no more than its place,
    /// so no handle is made and nothing is told. For a reader or a copy that builds the tree before it runs.
    Node& AddTemplateChild(std::string childName);

    /// A template's tree itself put under `parent` and woken as its copy would be, for a tree that is used
    /// once: copying it would cost nearly as much as building it. Throws for a node that is no template root.
    static Handle<Node> Adopt(Ref<Node> tree, Handle<Node> parent = nullptr);

    /// Destroys the node with its components and children, at the end of the frame.
    void Destroy();

    /// The same after a time, in scaled seconds.
    void DestroyAfter(float seconds);

    /// The same at once: handles test false on return. The memory stays until the end of the frame.
    void DestroyNow();

    /// Makes this node's root survive scene loads.
    void KeepAcrossScenes();

    const std::string& Name() const { return name; }
    void SetName(std::string value);

    /// The names from the root down, separated by slashes.
    std::string Path() const;

    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    int Layer() const { return layer; }
    void SetLayer(int value);
    void SetLayerRecursively(int value);

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    /// A dormant node keeps its own switch, its place and its size, but it and all below it stop running, as
    /// if switched off, and the switches above it and the walks over what shows pass it by: a long list's
    /// rows that its view cannot reach are dormant, so that they cost nothing. Moving the node to another
    /// parent wakes it.
    bool IsDormant() const { return dormant; }
    void SetDormant(bool value);

    /// What a walk over the shown tree, begun at a running node, goes into.
    bool ActiveNotDormant() const { return activeSelf && !dormant; }

    // The tree

    Handle<Node> Parent() const { return parent; }

    /// The same without a handle, for walks up from many nodes that keep nothing.
    const Node* ParentNode() const { return parent; }
    Handle<Node> Root();

    /// Makes this the last child of `newParent`, keeping either its local or its world transform.
    void SetParent(Handle<Node> newParent, bool keepWorldTransform = false);

    /// True for the node itself too.
    bool IsChildOf(Handle<Node> ancestor) const;

    int ChildCount() const { return static_cast<int>(children.size()); }
    Handle<Node> Child(int index) const;

    /// The same without a handle, for walks over big trees that keep no child beyond a step.
    const Node& ChildAt(int index) const;

    /// A snapshot, so a loop may change the tree.
    List<Handle<Node>> Children() const;

    /// Calls `visit` with each child that is switched on and not dormant, in order, for a walk that changes
    /// no children. A parent of dormant rows keeps the others apart, so that a walk passes a long list's
    /// sleepers by without looking at each.
    template <class Visit>
    void ForEachAwakeChild(Visit&& visit) const {
        if (!awake) {
            for (const auto& child : children) {
                if (child->ActiveNotDormant()) {
                    visit(static_cast<const Node&>(*child));
                }
            }
            return;
        }
        for (const Node* child : AwakeChildren()) {
            if (child->activeSelf) {
                visit(*child);
            }
        }
    }

    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    /// Counts the moves among siblings in every tree, so that what draws in tree order knows to sort again.
    static std::uint32_t SiblingOrderVersion();

    /// Differs from its earlier value whenever a child came or went, moved among its siblings or in its
    /// parent's space, was renamed or was switched on or off: what a layout of the children depends on.
    std::uint32_t ChildrenVersion() const { return childrenVersion; }

    /// Whether, since its changes were last forgotten, a node on or below this one, or a component of one,
    /// came or went, was switched, moved among its siblings or marked by `NoteChangeBeneath`: what is kept of
    /// the tree's contents, such as the GUI's order, holds while this is false. A new node counts as changed.
    bool ChangedBeneath() const { return changedBeneath; }

    /// Whoever forgets a node's changes walks, and forgets, those of every marked node below it that can
    /// matter to it, since a mark climbs only up to the first node marked already.
    void ForgetChangesBeneath() const { changedBeneath = false; }

    /// Marks this node and those above it.
    void NoteChangeBeneath();

    /// While nodes are being switched on or off and their hooks called, and so the tree stands half-way.
    static bool IsSwitching();

    /// Differs from its earlier value once a component of some `ComponentKind` started or stopped running,
    /// or a node that carries one was switched: what a walk that looks for those kinds, such as the GUI's
    /// order, follows.
    static std::uint32_t KindSwitchVersion();

    /// The descendant at a path such as "List/Item", active or not. ".." and "." work as in file paths.
    Handle<Node> Find(std::string_view path) const;

    /// The first node of that name, depth first, beginning with this one.
    Handle<Node> FindByName(std::string_view wanted) const;

    /// Calls `visit(Node&)` on this node and all below it, parents first. It must not change the tree.
    template <class F>
    void Visit(F&& visit, bool includeInactive = true) {
        if (includeInactive || activeInHierarchy) {
            visit(*this);
            for (const auto& child : children) {
                child->Visit(visit, includeInactive);
            }
        }
    }

    // The transform

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 value) { SetLocalTransform(value, localRotation, localScale); }
    void SetLocalRotation(Quat value) { SetLocalTransform(localPosition, value, localScale); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 value) { SetLocalTransform(localPosition, localRotation, value); }
    void SetLocalTransform(Vec3 position, Quat rotation, Vec3 scale);

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void LookAt(Vec3 target, Vec3 up = kUp);

    /// Turns about the node's own axes.
    void Rotate(Vec3 degrees);

    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// Differs from its earlier value whenever the world transform may have changed since.
    std::uint32_t TransformVersion() const;

    // Changes below a node, told without walking it

    /// Differs from a value read before the last `SealChanges` once this node or one below it has moved in
    /// its parent's space, come, gone or been switched, or noted a change: what a subtree's bounds depend on.
    std::uint32_t ChangeStamp() const { return changeStamp; }

    /// Tells this node's ancestors, and itself, that something below them changed.
    void NoteChanged() const;

    /// Ends a period of changes. A reader of stamps calls it after reading, so that a change that follows
    /// gives each node above it a stamp that the reader has not seen.
    static void SealChanges();

    // Components

    template <class T>
    Handle<T> Add() {
        return static_cast<T*>(&Add(kComponentType<T>));
    }

    Component& Add(const ComponentType& type);

    /// The first component that is a `T`, or empty.
    template <class T>
    Handle<T> Get() const {
        return Peek<T>();
    }

    /// The same, or null, with no handle made: for walks over many nodes that keep nothing.
    template <class T>
    T* Peek() const {
        // What a `T` is, its components have too.
        if ((kinds & T::kKinds) != T::kKinds) {
            return nullptr;
        }
        for (const auto& component : components) {
            if constexpr (kHasOwnKind<T>) {
                if ((component->type->kinds & T::kOwnKind) != 0) {
                    return static_cast<T*>(component.get());
                }
            } else if (T* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }

    /// Calls `visit(T&)` for each component that is a `T`, making no handles. It must not change the node.
    template <class T, class F>
    void ForEach(F&& visit) const {
        if ((kinds & T::kKinds) != T::kKinds) {
            return;
        }
        for (const auto& component : components) {
            if constexpr (kHasOwnKind<T>) {
                if ((component->type->kinds & T::kOwnKind) != 0) {
                    visit(*static_cast<T*>(component.get()));
                }
            } else if (T* match = dynamic_cast<T*>(component.get())) {
                visit(*match);
            }
        }
    }

    /// Every `ComponentKind` of the components on the node.
    std::uint32_t Kinds() const { return kinds; }

    template <class T>
    Handle<T> GetOrAdd() {
        return Peek<T>() ? Get<T>() : Add<T>();
    }

    /// The `T` of the descendant at `path`, or empty.
    template <class T>
    Handle<T> Get(std::string_view path) const {
        const Handle<Node> found = Find(path);
        return found ? found->Get<T>() : nullptr;
    }

    /// On this node or the nearest above it, active or not.
    template <class T>
    Handle<T> GetInParent() const {
        T* own = Peek<T>();
        return own || !parent ? Handle<T>(own) : parent->GetInParent<T>();
    }

    /// On this node or the first below it, active or not.
    template <class T>
    Handle<T> GetInChildren() const {
        Handle<T> found = Get<T>();
        for (std::size_t index = 0; !found && index < children.size(); ++index) {
            found = children[index]->GetInChildren<T>();
        }
        return found;
    }

    template <class T>
    List<Handle<T>> GetAllInChildren(bool includeInactive = true) {
        List<Handle<T>> found;
        Visit([&](Node& visited) { found.Append(visited.GetAll<T>()); }, includeInactive);
        return found;
    }

    template <class T>
    List<Handle<T>> GetAll() const {
        List<Handle<T>> found;
        ForEach<T>([&](T& match) { found.push_back(&match); });
        return found;
    }

    /// How many nodes exist, templates included.
    static int LiveCount();

private:
    friend class Component;
    friend class SceneLoop;
    friend class SceneManager;

    struct Copies;

    /// A class that declares a kind of its own, rather than one it inherits.
    template <class T>
    static constexpr bool kHasOwnKind = std::is_same_v<typename T::KindClass, T> && T::kOwnKind != 0;

    /// Lets `std::make_shared` build a node, which it does in one block with its count, for nobody else.
    struct Key {
        explicit Key() = default;
    };

public:
    Node(Key, std::string name);

private:
    std::vector<std::shared_ptr<Node>>& Siblings() const;
    std::shared_ptr<Node> Detach();
    void Attach(std::shared_ptr<Node> self, Node* newParent);
    void CopyTree(Node& copy, Copies& copies) const;
    /// The end of a copy's making: its fields are all set, and it now runs. `tellFieldsSet` calls each
    /// component's `OnFieldsChanged`, in tree order.
    template <class TellFieldsSet>
    static Handle<Node> Wake(const Ref<Node>& tree, Node* newParent, int sceneId,
                             TellFieldsSet tellFieldsSet);
    static void Refresh(const std::vector<Component*>& affected);
    void RefreshActive();
    void UpdateActiveFlags(std::vector<Component*>& affected);
    bool ComponentsSwitchQuietly() const;
    static void NoteKindSwitched();
    void MarkMoved();
    void NoteChildChanged() {
        if (parent) {
            ++parent->childrenVersion;
        }
    }
    void NoteChangeAbove() {
        if (parent) {
            parent->NoteChangeBeneath();
        }
    }
    void EndTree();
    void Remove(Component& component);

    /// The children that are not dormant, in order, kept once any child was dormant. `valid` falls whenever
    /// the children change, or a change would move many of them, and the next walk counts them again.
    struct Awake {
        std::vector<const Node*> nodes;
        bool valid = false;
    };

    const std::vector<const Node*>& AwakeChildren() const;
    void NoteChildDormancy(const Node& child);
    void ForgetAwakeChildren() const;

    std::string name;
    std::string tag;
    int layer = 0;
    int sceneId = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool dormant = false;
    bool isTemplate = false;
    bool destroyed = false;
    /// Set once every component on the node switches quietly and has woken, and so a switch need not visit
    /// them; until a component is added.
    bool quietComponents = false;
    std::uint32_t kinds = 0;
    std::uint32_t childrenVersion = 0;

    Node* parent = nullptr;
    std::vector<std::shared_ptr<Node>> children;
    std::vector<std::shared_ptr<Component>> components;

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    mutable Mat4 localToWorld;
    mutable std::uint32_t transformVersion = 0;
    /// The parent's transform version that `localToWorld` was made from.
    mutable std::uint32_t parentTransformSeen = 0;
    /// The count of moves in every tree when `localToWorld` was last found current.
    mutable std::uint32_t checkedAtMove = 0;
    mutable std::uint32_t changeStamp = 0;
    mutable bool moved = true;
    mutable bool changedBeneath = true;
    mutable std::unique_ptr<Awake> awake;
    /// Its place among its siblings, while its parent's `awake` is valid.
    mutable int indexInParent = 0;
};

}  // namespace wm
