#pragma once

#include <concepts>
#include <ranges>
#include <string_view>

#include "engine/base/callback.h"
#include "engine/base/ordered_map.h"
#include "engine/base/random.h"
#include "engine/scene/node.h"

namespace wm {

class Animator;
class Material;

/// A node, or the node of a component; empty when either is missing.
class NodeOf : public Handle<Node> {
public:
    NodeOf(Handle<Node> node) : Handle<Node>(std::move(node)) {}

    template <std::derived_from<Component> T>
    NodeOf(const Handle<T>& component) : Handle<Node>(component ? component->GetNode() : nullptr) {}
};

/// Small things done to nodes. To a node or a component that is missing they do nothing, and log nothing.
namespace OrielEngineExtends {

Handle<Node> FindChildWithPath(NodeOf node, std::string_view path);

template <class T>
Handle<T> GetChildControl(NodeOf node, std::string_view path) {
    return node ? node->Get<T>(path) : nullptr;
}

/// Depth first. The first tests the node itself too, the second does not.
Handle<Node> FindChildByName(NodeOf node, std::string_view name);
List<Handle<Node>> FindAllChildByName(NodeOf node, std::string_view name);

/// The `T` of each direct child that has one.
template <class T>
List<Handle<T>> FindAllChildControls(NodeOf node) {
    List<Handle<T>> found;
    for (int index = 0; node && index < node->ChildCount(); ++index) {
        if (const Handle<T> control = node->Child(index)->Get<T>()) {
            found.push_back(control);
        }
    }
    return found;
}

void SetActive(NodeOf node, bool active);
void SetActive(NodeOf node, std::string_view path, bool active);

/// Of the direct children, and then of the node.
void SetAllActive(NodeOf node, bool active);

// Copies with one part replaced.
Vec2 SetX(Vec2 vector, float x);
Vec3 SetX(Vec3 vector, float x);
Vec3 SetY(Vec3 vector, float y);
Vec3 SetZ(Vec3 vector, float z);
Vec3 SetYZ(Vec3 vector, float y, float z);
Color SetAlpha(Color color, float alpha);

/// The projection on the ground.
Vec2 ToVec2Z(Vec3 vector);

void SetLocalPositionX(NodeOf node, float x);
void SetLocalPositionY(NodeOf node, float y);
void SetLocalPositionZ(NodeOf node, float z);
void SetPosition(NodeOf node, Vec3 position, bool isWorld);

// The local scale.
void SetScale(NodeOf node, Vec3 scale);

template <class T>
void SetScale(const List<Handle<T>>& components, Vec3 scale) {
    for (const Handle<T>& component : components) {
        component->GetNode()->SetLocalScale(scale);
    }
}

void SetScale(NodeOf node, float scale);
void SetScaleX(NodeOf node, float x);
float GetScaleX(NodeOf node);

/// Visits the own materials of every renderer on and below the node, active or not.
void SetMaterial(NodeOf node, const Action<Material&>& action);

bool HasParameter(const Handle<Animator>& animator, std::string_view name);

/// False for an animator without a controller.
bool HasAnimationClip(const Handle<Animator>& animator, std::string_view clipName);

/// The distinct items for which the condition holds, in order.
template <class T, class SelectCondition>
List<T> SiftingList(const List<T>& items, SelectCondition condition) {
    List<T> kept;
    for (const T& item : items) {
        if (!kept.Contains(item) && condition(item)) {
            kept.push_back(item);
        }
    }
    return kept;
}

template <std::ranges::input_range Sequence>
auto ToList(Sequence&& sequence) {
    List<std::ranges::range_value_t<Sequence>> list;
    for (auto&& item : sequence) {
        list.push_back(item);
    }
    return list;
}

template <std::ranges::input_range Sequence, class Visit>
    requires std::invocable<Visit&, std::ranges::range_reference_t<Sequence>>
void Foreach(Sequence&& sequence, Visit visit) {
    for (auto&& item : sequence) {
        visit(item);
    }
}

template <class K, class V, class Visit>
void Foreach(const OrderedMap<K, V>& map, Visit visit) {
    for (const auto& [key, value] : map) {
        visit(key, value);
    }
}

/// A default `T` when the list is empty.
template <class T>
T Random(const List<T>& items) {
    return items.empty() ? T() : items[wm::Random::Range(0, items.Count())];
}

}  // namespace OrielEngineExtends

}  // namespace wm
