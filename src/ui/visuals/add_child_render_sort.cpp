#include "ui/visuals/add_child_render_sort.h"

#include "engine/base/pending.h"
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
        Pending("MeshSortingOrder.order");
        renderer->SetSortingLayerName(layerName);
        renderer->SetSortingOrder(order);
    }
}

}  // namespace wm
