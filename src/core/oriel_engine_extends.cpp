/*
 * Helpers for scene nodes, vectors and materials that tolerate missing objects. Callers pass a
 * node or a component, which NodeOf turns into a handle that may be empty; each node function
 * tests it before use or hands it to one that does. The setters for a single axis read the current
 * vector, replace one part through SetX, SetY or SetZ and write the whole back.
 */
#include "core/oriel_engine_extends.h"

#include "engine/anim/animator.h"
#include "engine/render/material.h"
#include "engine/render/renderable.h"

namespace wm::OrielEngineExtends {

Handle<Node> FindChildWithPath(NodeOf node, std::string_view path) {
    return node ? node->Find(path) : nullptr;
}

Handle<Node> FindChildByName(NodeOf node, std::string_view name) {
    return node ? node->FindByName(name) : nullptr;
}

List<Handle<Node>> FindAllChildByName(NodeOf node, std::string_view name) {
    List<Handle<Node>> found;
    if (node) {
        node->Visit([&](Node& visited) {
            // The starting node is left out by address, not by name, so a descendant that shares
            // its name still counts.
            if (&visited != node.Get() && visited.Name() == name) {
                found.push_back(&visited);
            }
        });
    }
    return found;
}

void SetActive(NodeOf node, bool active) {
    if (node) {
        node->SetActive(active);
    }
}

void SetActive(NodeOf node, std::string_view path, bool active) {
    SetActive(FindChildWithPath(node, path), active);
}

void SetAllActive(NodeOf node, bool active) {
    if (!node) {
        return;
    }
    for (const Handle<Node>& child : node->Children()) {
        SetActive(child, active);
    }
    SetActive(node, active);
}

Vec2 SetX(Vec2 vector, float x) {
    return {x, vector.y};
}

Vec3 SetX(Vec3 vector, float x) {
    return {x, vector.y, vector.z};
}

Vec3 SetY(Vec3 vector, float y) {
    return {vector.x, y, vector.z};
}

Vec3 SetZ(Vec3 vector, float z) {
    return {vector.x, vector.y, z};
}

Vec3 SetYZ(Vec3 vector, float y, float z) {
    return {vector.x, y, z};
}

Color SetAlpha(Color color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

// The z of the position becomes the y of the result: (1, 2, 3) gives (1, 3).
Vec2 ToVec2Z(Vec3 vector) {
    return {vector.x, vector.z};
}

void SetLocalPositionX(NodeOf node, float x) {
    if (node) {
        node->SetLocalPosition(SetX(node->LocalPosition(), x));
    }
}

void SetLocalPositionY(NodeOf node, float y) {
    if (node) {
        node->SetLocalPosition(SetY(node->LocalPosition(), y));
    }
}

void SetLocalPositionZ(NodeOf node, float z) {
    if (node) {
        node->SetLocalPosition(SetZ(node->LocalPosition(), z));
    }
}

void SetPosition(NodeOf node, Vec3 position, bool isWorld) {
    if (node && isWorld) {
        node->SetPosition(position);
    } else if (node) {
        node->SetLocalPosition(position);
    }
}

void SetScale(NodeOf node, Vec3 scale) {
    if (node) {
        node->SetLocalScale(scale);
    }
}

void SetScale(NodeOf node, float scale) {
    SetScale(node, Vec3(scale));
}

void SetScaleX(NodeOf node, float x) {
    if (node) {
        // The y and z are read back and kept, so a scale of (1, 2, 3) given 5 becomes (5, 2, 3).
        node->SetLocalScale(SetX(node->LocalScale(), x));
    }
}

float GetScaleX(NodeOf node) {
    // A missing node gives the same 0 as a real scale of 0, so the result alone cannot tell them
    // apart.
    return node ? node->LocalScale().x : 0;
}

void SetMaterial(NodeOf node, const Action<Material&>& action) {
    if (!node || !action) {
        return;
    }
    for (const Handle<Renderable>& renderer : node->GetAllInChildren<Renderable>()) {
        // Slots without a material are filtered out, because the action receives a reference and
        // an empty slot has nothing to refer to.
        for (const Ref<Material>& material :
             renderer->GetMaterials().FindAll([](const auto& slot) { return bool(slot); })) {
            action(*material);
        }
    }
}

bool HasParameter(const Handle<Animator>& animator, std::string_view name) {
    return animator && animator->HasParameter(name);
}

bool HasAnimationClip(const Handle<Animator>& animator, std::string_view clipName) {
    // The tests run left to right, so the clips are searched only once a controller is known to be
    // there.
    return animator && animator->Controller() && animator->FindClip(clipName);
}

}  // namespace wm::OrielEngineExtends
