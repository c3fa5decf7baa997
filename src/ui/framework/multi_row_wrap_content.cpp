/*
 * Lays out a limited set of children in rows and reuses them for a longer list as the view
 * scrolls. `Wrap` shifts children by whole blocks of rows, and `UpdateItem` works out from a
 * child's position which entry it now shows. The row limits, zero or negative for a downward list,
 * decide how far a child may go.
 */
#include "ui/framework/multi_row_wrap_content.h"

#include "engine/base/checked.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/geometry.h"
#include "engine/gui/gui_input.h"
#include "engine/gui/local_space.h"
#include "engine/scene/fields.h"

namespace wm {

WM_COMPONENT(MultiRowWrapContent);

void MultiRowWrapContent::Describe(Fields& fields) {
    WrapContent::Describe(fields);
    fields.Add("RowNum", RowNum);
}

void MultiRowWrapContent::ResetChildPositions() {
    for (int index = 0; index < children.Count(); ++index) {
        // With `RowNum` 3, index 4 lands in column 1 of row 1, one item size right and one down.
        const int column = horizontal ? index : Remainder(index, RowNum);
        const int row = horizontal ? 0 : Divide(index, RowNum);
        children[index]->SetLocalPosition({column * itemSize, -row * itemSize, 0});
        FillChild(index);
    }
}

void MultiRowWrapContent::UpdateItem(Handle<Node> child, int wrapIndex) {
    // Rows run downward at negative y, hence the absolute value. With `RowNum` 3, a child two
    // sizes right and three down is entry 3 * 3 + 2 = 11.
    const Vec3 cell = glm::abs(child->LocalPosition()) / static_cast<float>(itemSize);
    onInitializeItem(child, wrapIndex, RowNum * RoundToInt(cell.y) + RoundToInt(cell.x));
}

// One step moves a child by one block of whole rows at most: the view moves little between two steps, and
// a jump is followed by a reset of the children.
void MultiRowWrapContent::Wrap() {
    if (!panel || !scrollView) {
        return;
    }
    const int axis = horizontal ? 0 : 1;
    const auto size = static_cast<float>(itemSize);
    // Nine children, three to a row, with size 100 make a block of 300 and an extent of 150.
    const float extent = static_cast<float>(Divide(children.Count(), RowNum) * itemSize) * 0.5F;
    const float block = extent * 2;
    // Child positions are local to this node, so the panel's clip is brought into the same space
    // before they are compared.
    const Mat4 toContent = TransformBetween(*panel->GetNode(), *node);
    const Rect clip = panel->LocalRect();
    const Vec2 bottomLeft = TransformPoint(toContent, clip.min);
    const Vec2 topRight = TransformPoint(toContent, clip.max);
    const float center = (bottomLeft + (topRight - bottomLeft) * 0.5F)[axis];
    const float low = bottomLeft[axis] - size;
    const float high = topRight[axis] + size;
    const float cullShift = panel->ClipOffset()[axis] - node->LocalPosition()[axis];
    bool allWithinRange = true;
    for (int index = 0; index < children.Count(); ++index) {
        const Handle<Node> child = children[index];
        Vec3 position = child->LocalPosition();
        float distance = position[axis] - center;
        if (distance < -extent || distance > extent) {
            // With that block and the centre at -400, a child at 0 is 400 away; it moves to -300,
            // row -3, and is then 100 away.
            const float candidate = position[axis] + (distance < -extent ? block : -block);
            distance = candidate - center;
            const int row = RoundToInt(candidate / size);
            // Equal limits stand for no limits at all.
            if (minIndex == maxIndex || (minIndex <= row && row <= maxIndex)) {
                position[axis] = candidate;
                child->SetLocalPosition(position);
                FillChild(index);
            } else {
                // The child stays put because the list ends there, and the scroll view is then
                // told to hold its content within the panel.
                allWithinRange = false;
            }
        } else if (firstTime) {
            FillChild(index);
        }
        // A pressed child is left as it is, so that culling does not switch it off under the
        // finger.
        if (cullContent && !GuiInput::IsPressed(child)) {
            const float shifted = distance + cullShift;
            Cull(child, low < shifted && shifted < high);
        }
    }
    scrollView->restrictWithinPanel = !allWithinRange;
    scrollView->InvalidateBounds();
}

void MultiRowWrapContent::Refresh() {
    // Makes `Wrap` also fill the children that are in range and do not move.
    firstTime = true;
    Wrap();
    firstTime = false;
}

// Ten entries at three per row give rows 0 to -3; three entries would need only row 0 but get -1
// as well.
void MultiRowWrapContent::SetEntryCount(int count) {
    // Equal limits would mean an endless list, so there are always two rows.
    minIndex = -std::max(Divide(count - 1, RowNum), 1);
    maxIndex = 0;
}

void MultiRowWrapContent::SetPetListRows(int count) {
    // At three per row, six entries give -2, whose row is the empty one; seven also give -2, with
    // one entry in that row.
    minIndex = count > RowNum ? -Divide(count, RowNum) : -1;
    maxIndex = 0;
}

}  // namespace wm
