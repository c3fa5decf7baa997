#include "ui/framework/ui_grid_template.h"

#include "engine/gui/controls/scroll_view.h"

namespace wm {

GridHost::GridHost(Handle<Grid> grid, Handle<Node> itemTemplate, Grid::Sorting sorting)
    : ListHost(grid->GetNode(), std::move(itemTemplate)), uiGrid(grid) {
    uiGrid->sorting = sorting;
}

// The spare node farthest to the left; among those, the one returned last.
int GridHost::ChosenSpare() const {
    int chosen = 0;
    for (int index = 1; index < tempGoList.Count(); ++index) {
        if (tempGoList[index]->LocalPosition().x <= tempGoList[chosen]->LocalPosition().x) {
            chosen = index;
        }
    }
    return chosen;
}

// A row added while its view is away starts dormant once the rows before it would fill a few views: the view
// wakes those that it can reach before its first picture, so that opening a long list switches on only those,
// while a short list, which would wake each of its rows alone, opens as it did.
Handle<Node> GridHost::TakeNode() {
    const Handle<Node> node = PickNode();
    const Handle<ScrollView> view = GetScrollView();
    if (view && !container->ActiveInHierarchy() &&
        container->ChildCount() > kViewsAwake * CellsInView(*view)) {
        node->SetDormant(true);
        view->NoteDormantRows();
    }
    return node;
}

int GridHost::CellsInView(const ScrollView& view) const {
    const Vec2 cells = glm::ceil(view.GetPanel()->ClipSize() / glm::max(uiGrid->cell, Vec2(1)));
    return static_cast<int>(std::max(cells.x, 1.0F) * std::max(cells.y, 1.0F));
}

Handle<Node> GridHost::PickNode() {
    if (!tempGoList.empty()) {
        return tempGoList.RemoveAt(ChosenSpare());
    }
    while (!reservedNodes.empty()) {
        const Handle<Node> node = reservedNodes.front();
        reservedNodes.pop_front();
        if (node) {
            return node;
        }
    }
    return NewEntryNode();
}

Handle<Node> GridHost::NextNode() const {
    if (!tempGoList.empty()) {
        return tempGoList[ChosenSpare()];
    }
    for (const Handle<Node>& node : reservedNodes) {
        if (node) {
            return node;
        }
    }
    return nullptr;
}

List<Handle<Node>> GridHost::ReserveNodes(int entries) {
    std::erase_if(reservedNodes, [](const Handle<Node>& node) { return !node; });
    List<Handle<Node>> made;
    for (int ready = tempGoList.Count() + static_cast<int>(reservedNodes.size()); ready < entries; ++ready) {
        made.push_back(reservedNodes.emplace_back(NewEntryNode()));
    }
    return made;
}

void GridHost::Retire(ListCell& cell) {
    cell.SetName(kSpareName);
    cell.Clear();
    cell.SetVisible(false);
    tempGoList.push_back(cell.GetSceneNode());
}

}  // namespace wm
