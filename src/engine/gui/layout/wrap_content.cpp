/*
 * Recycles a few children along a scroll view's axis. Children are first laid out in order, then
 * `Wrap` shifts each by whole blocks, a block being the child count times the item size, and
 * refills those that moved. The entry a child stands for is worked out from its position alone, so
 * a child must be moved before it is filled. Culling keeps its own list of the children it
 * switched off, which filling and collecting undo.
 */
#include "engine/gui/layout/wrap_content.h"

#include "engine/base/checked.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/gui_input.h"
#include "engine/gui/layout/placement.h"
#include "engine/gui/local_space.h"
#include "engine/scene/fields.h"

namespace wm {

WM_COMPONENT(WrapContent);

void WrapContent::Describe(Fields& fields) {
    fields.Add("itemSize", itemSize);
    fields.Add("cullContent", cullContent);
    fields.Add("minIndex", minIndex);
    fields.Add("maxIndex", maxIndex);
    fields.Add("hideInactive", hideInactive);
}

void WrapContent::Start() {
    // Wrapping needs the children and the scroll view that this collects. `firstTime` ends only
    // after the first wrap, so that one fills every child.
    SortBasedOnScrollMovement();
    Wrap();
    if (scrollView) {
        panel->onClipMove.Add(this, &WrapContent::Wrap);
    }
    firstTime = false;
}

bool WrapContent::CacheScrollView() {
    panel = node->GetInParent<Panel>();
    scrollView = panel ? panel->GetNode()->Get<ScrollView>() : nullptr;
    if (scrollView && scrollView->movement == ScrollView::Movement::Both) {
        // Without a scroll view, `Wrap` returns at once.
        scrollView = nullptr;
    }
    horizontal = scrollView && scrollView->movement == ScrollView::Movement::Horizontal;
    return static_cast<bool>(scrollView);
}

void WrapContent::SortBasedOnScrollMovement() {
    if (!CacheScrollView()) {
        return;
    }
    // This must come before the filter below, which would otherwise drop culled children as
    // inactive ones.
    Uncull();
    children = node->Children();
    children.RemoveAll([this](const Handle<Node>& child) { return hideInactive && !child->ActiveSelf(); });
    ResetChildPositions();
}

void WrapContent::ResetChildPositions() {
    for (int index = 0; index < children.Count(); ++index) {
        const auto distance = static_cast<float>(index * itemSize);
        SetLocalXY(*children[index], horizontal ? Vec2(distance, 0) : Vec2(0, -distance));
        FillChild(index);
    }
}

void WrapContent::FillChild(int index) {
    const Handle<Node> child = children[index];
    if (culled.Remove(child)) {
        child->SetActive(true);
    }
    UpdateItem(child, index);
}

void WrapContent::UpdateItem(Handle<Node> child, int wrapIndex) {
    // Entries grow to the right or downwards: at y -300 with item size 100 this gives entry 3.
    // Rounding absorbs small float errors.
    const float distance = horizontal ? child->LocalPosition().x : -child->LocalPosition().y;
    onInitializeItem(child, wrapIndex, RoundToInt(distance / static_cast<float>(itemSize)));
}

void WrapContent::Wrap() {
    // `DestinationOf` divides by the block, so it must be above 0.
    if (!scrollView || children.empty() || itemSize <= 0) {
        return;
    }
    const int axis = horizontal ? 0 : 1;
    const auto size = static_cast<float>(itemSize);
    const float block = static_cast<float>(children.Count()) * size;
    // The view is brought into this node's space, where the children's positions are.
    const Rect view = TransformRect(TransformBetween(*panel->GetNode(), *node), panel->LocalRect());
    Vec2 shown{view.min[axis], view.max[axis]};
    if (minIndex != maxIndex) {
        // A view beyond an end finds its way back by the last line, so that stays on.
        shown = {std::min(shown.x, maxIndex * size), std::max(shown.y, minIndex * size)};
    }
    // One child held back by a limit is enough to turn the restriction on; while none is, the view
    // may scroll freely.
    bool allWithinRange = true;
    for (int index = 0; index < children.Count(); ++index) {
        const Handle<Node> child = children[index];
        Vec2 position(child->LocalPosition());
        const Destination destination = DestinationOf(position[axis], view.Center()[axis], block);
        allWithinRange = allWithinRange && !destination.limited;
        // The exchange must stay on the left of the test: it also stores the new coordinate, which
        // the culling below reads.
        if (std::exchange(position[axis], destination.coordinate) != destination.coordinate || firstTime) {
            SetLocalXY(*child, position);
            FillChild(index);
        }
        // A pressed child is left as it is. Others stay on up to one item size beyond the view:
        // for a view from -400 to 0 and size 100, between -500 and 100.
        if (cullContent && !GuiInput::IsPressed(child)) {
            Cull(child, position[axis] > shown.x - size && position[axis] < shown.y + size);
        }
    }
    scrollView->restrictWithinPanel = !allWithinRange;
    scrollView->InvalidateBounds();
}

void WrapContent::Cull(const Handle<Node>& child, bool inView) {
    if (inView && culled.Remove(child)) {
        // A child already off is not listed, so culling won't switch it on later.
        child->SetActive(true);
    } else if (!inView && child->ActiveSelf()) {
        child->SetActive(false);
        culled.push_back(child);
    }
}

void WrapContent::Uncull() {
    for (const Handle<Node>& child : culled) {
        // A listed child may have been destroyed since.
        if (child) {
            child->SetActive(true);
        }
    }
    culled.clear();
}

// After a jump of the view the way may be several blocks long; it ends early at a limit.
WrapContent::Destination WrapContent::DestinationOf(float coordinate, float center, float block) const {
    const float away = center - coordinate;
    // Rounds to the nearest whole number of blocks. With block 500, coordinate 0 and centre -1200
    // it is ceil(2.4 - 0.5) = 2, so the child goes to -1000. At exactly half a block it stays, and
    // does not flip between two places.
    const float wanted = std::max(std::ceil(std::abs(away) / block - 0.5F), 0.0F);
    float allowed = wanted;
    if (minIndex != maxIndex) {
        const float limit = static_cast<float>(away > 0 ? maxIndex : minIndex) * static_cast<float>(itemSize);
        const float room = away > 0 ? limit - coordinate : coordinate - limit;
        // With `minIndex` -8 and item size 100 the room in that example is 800, so only 1 block is
        // allowed and the child stops at -500, limited. A child already past the limit has
        // negative room and stays.
        allowed = std::clamp(std::floor(room / block), 0.0F, wanted);
    }
    return {coordinate + std::copysign(allowed * block, away), allowed < wanted};
}

}  // namespace wm
