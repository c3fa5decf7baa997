#include "ui/framework/ui_grid_template.h"

namespace wm {

GridHost::GridHost(Handle<Grid> grid, Handle<Node> itemTemplate, Grid::Sorting sorting)
    : ListHost(grid->GetNode(), std::move(itemTemplate)), uiGrid(grid) {
    uiGrid->sorting = sorting;
}

// The spare node farthest to the left; among those, the one returned last.
Handle<Node> GridHost::TakeNode() {
    if (tempGoList.empty()) {
        while (!reservedNodes.empty()) {
            const Handle<Node> node = reservedNodes.front();
            reservedNodes.pop_front();
            if (node) {
                return node;
            }
        }
        return NewEntryNode();
    }
    int chosen = 0;
    for (int index = 1; index < tempGoList.Count(); ++index) {
        if (tempGoList[index]->LocalPosition().x <= tempGoList[chosen]->LocalPosition().x) {
            chosen = index;
        }
    }
    return tempGoList.RemoveAt(chosen);
}

void GridHost::ReserveNodes(int entries) {
    std::erase_if(reservedNodes, [](const Handle<Node>& node) { return !node; });
    for (int ready = tempGoList.Count() + static_cast<int>(reservedNodes.size()); ready < entries; ++ready) {
        reservedNodes.push_back(NewEntryNode());
    }
}

void GridHost::Retire(ListCell& cell) {
    cell.SetName(kSpareName);
    cell.Clear();
    cell.SetVisible(false);
    tempGoList.push_back(cell.GetSceneNode());
}

}  // namespace wm
