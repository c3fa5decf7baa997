/*
 * Passes a layer name and an order, both set as fields, on to the renderer of the same node.
 */
#include "engine/render/mesh_sorting_order.h"

#include "engine/render/renderable.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace wm {

WM_COMPONENT(MeshSortingOrder);

void MeshSortingOrder::Describe(Fields& fields) {
    fields.Add("layerName", layerName);
    fields.Add("order", order);
}

void MeshSortingOrder::Apply() {
    const Handle<Renderable> renderer = node->Get<Renderable>();
    // A node without a renderer is left alone, and the setters run only when either value differs.
    if (renderer && (renderer->SortingOrder() != order || renderer->SortingLayerName() != layerName)) {
        renderer->SetSortingLayerName(layerName);
        renderer->SetSortingOrder(order);
    }
}

}  // namespace wm
