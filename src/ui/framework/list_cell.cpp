/*
 * Ties a cell to its node and names that node for sorting.
 */
#include "ui/framework/list_cell.h"

#include "engine/base/format.h"

namespace wm {

void ListCell::Init(Handle<Node> node) {
    parentGO = std::move(node);
    SetVisible(true);
}

void ListCell::SetOrder(int place) {
    // Place 12 becomes "000012", which sorts before "000100".
    SetName(ToString(place, "D6"));
}

}  // namespace wm
