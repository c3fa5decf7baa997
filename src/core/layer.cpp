/*
 * Applies layers, sorting orders and tags to scene nodes. SetOrder gives all active renderers
 * under a node the same order, while AddOrder shifts each by the same amount and so keeps their
 * order among themselves. Only SetLayer accepts a null node.
 */
#include "core/layer.h"

#include "engine/render/mesh_sorting_order.h"
#include "engine/render/renderable.h"
#include "engine/scene/node.h"

namespace wm {
namespace {

const std::string& TagName(eSceneNodeTag tag) {
    // Indexed by the enum's value, so the names must stay in the order of eSceneNodeTag; eGOT_Cnt
    // has no entry and must not be passed.
    static const List<std::string> tagName{"SceneGround", "FightObject"};
    return tagName[static_cast<int>(tag)];
}

}  // namespace

void Layer::SetLayer(Handle<Node> node, int layer) {
    if (node) {
        node->SetLayerRecursively(layer);
    }
}

void SortingLayer::SetOrder(Handle<Node> node, int order) {
    for (const Handle<Renderable>& renderer : node->GetAllInChildren<Renderable>(false)) {
        renderer->SetSortingOrder(order);
    }
}

void SortingLayer::AddOrder(Handle<Node> node, int delta) {
    for (const Handle<Renderable>& renderer : node->GetAllInChildren<Renderable>(false)) {
        renderer->SetSortingOrder(renderer->SortingOrder() + delta);
    }
    // These components apply their own order every frame, so theirs must move by `delta` too.
    for (const Handle<MeshSortingOrder>& holder : node->GetAllInChildren<MeshSortingOrder>(false)) {
        holder->order += delta;
    }
}

bool Tag::IsTagName(Handle<Node> node, eSceneNodeTag tag) {
    return node->Tag() == TagName(tag);
}

void Tag::SetTagName(Handle<Node> node, eSceneNodeTag tag) {
    node->SetTag(TagName(tag));
}

}  // namespace wm
