#include "ui/framework/multi_row_wrap_content.h"

#include "engine/base/checked.h"
#include "engine/scene/fields.h"

namespace wm {

WM_COMPONENT(MultiRowWrapContent);

void MultiRowWrapContent::Describe(Fields& fields) {
    WrapContent::Describe(fields);
    fields.Add("RowNum", RowNum);
}

void MultiRowWrapContent::ResetChildPositions() {
    for (int index = 0; index < children.Count(); ++index) {
        const int column = horizontal ? index : Remainder(index, RowNum);
        const int row = horizontal ? 0 : Divide(index, RowNum);
        children[index]->SetLocalPosition({column * itemSize, -row * itemSize, 0});
        FillChild(index);
    }
}

void MultiRowWrapContent::UpdateItem(Handle<Node> child, int wrapIndex) {
    const Vec3 cell = glm::abs(child->LocalPosition()) / static_cast<float>(itemSize);
    onInitializeItem(child, wrapIndex, RowNum * RoundToInt(cell.y) + RoundToInt(cell.x));
}

void MultiRowWrapContent::Wrap() {
    WrapLines(Divide(children.Count(), RowNum));
}

void MultiRowWrapContent::Refresh() {
    firstTime = true;
    Wrap();
    firstTime = false;
}

void MultiRowWrapContent::SetEntryCount(int count) {
    // Equal limits would mean an endless list, so there are always two rows.
    minIndex = -std::max(Divide(count - 1, RowNum), 1);
    maxIndex = 0;
}

void MultiRowWrapContent::SetPetListRows(int count) {
    minIndex = count > RowNum ? -Divide(count, RowNum) : -1;
    maxIndex = 0;
}

}  // namespace wm
