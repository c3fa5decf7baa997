/*
 * Walks the meshes once at start, or again on Refresh, and stores the sorting in a helper
 * component on each one's node. Meshes added later keep their own sorting until the next Refresh.
 */
#include "ui/visuals/add_child_render_sort.h"

#include "engine/render/mesh_sorting_order.h"
#include "engine/render/renderable.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace wm {

WM_COMPONENT(AddChildRenderSort);

void AddChildRenderSort::Describe(Fields& fields) {
    fields.Add("layerName", layerName);
    fields.Add("order", order);
}

void AddChildRenderSort::Refresh() {
    for (const Handle<MeshRenderer>& renderer : node->GetAllInChildren<MeshRenderer>(false)) {
        // Reuses a holder that is already there, so repeated calls don't pile them up.
        const Handle<MeshSortingOrder> holder = renderer->GetNode()->GetOrAdd<MeshSortingOrder>();
        holder->layerName = layerName;
        holder->order = order;
        holder->Apply();
    }
}

}  // namespace wm
