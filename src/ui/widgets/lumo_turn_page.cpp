/*
 * Turns pages by springing the scrolled content along one axis. The start of a drag records where
 * the content lies, and movement under momentum is measured against that; far enough, it asks for
 * the next or previous page. Both go through `Page`, which has `SetIndexPage` check the target and
 * take its page number before the spring begins.
 */
#include "ui/widgets/lumo_turn_page.h"

#include "engine/base/checked.h"
#include "engine/gui/controls/center_on_child.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/scene/fields.h"

namespace wm {

WM_COMPONENT(LumoTurnPage);

namespace {

constexpr float kSpringStrength = 8;

}  // namespace

void LumoTurnPage::Describe(Fields& fields) {
    fields.Add("pageWidth", pageWidth);
    fields.Add("effortsFlip", effortsFlip);
    fields.Add("pageNums", pageNums);
}

void LumoTurnPage::Awake() {
    // The flag is set as it is tested, so waking after an owner's early call does not add the
    // listeners twice.
    if (std::exchange(inited, true)) {
        return;
    }
    const Handle<ScrollView> scrollView = node->GetOrAdd<ScrollView>();
    uiCenterOnChild = node->Get<CenterOnChild>("Move");
    uiCenterOnChild->onFinished.Add(this, [this] { OnChangePageAction(); });
    scrollView->onDragStarted = {this, &LumoTurnPage::SetNowLocation};
    scrollView->onStoppedMoving = {this, &LumoTurnPage::SetNowLocation};
    scrollView->onMomentumMove = {this, &LumoTurnPage::onMomentumMove};
    axis = scrollView->movement == ScrollView::Movement::Horizontal ? 0 : 1;
    SetNowLocation();
}

Handle<Node> LumoTurnPage::GetCenterSceneNode() const {
    return uiCenterOnChild->Centered();
}

void LumoTurnPage::SetNowLocation() {
    // Allows the next turn. `Page` sets this flag, and until a new drag starts or the view stops,
    // further momentum is ignored.
    isDrag = false;
    nowLocation = node->LocalPosition()[axis];
}

void LumoTurnPage::PreviousPage() {
    // Later pages lie at negative x but at positive y. Adding a page width therefore goes back a
    // page horizontally and forward a page vertically, which is why the bounds swap with the axis.
    if (axis == 0 ? mPageIndex > 1 : mPageIndex < pageNums) {
        Page(pageWidth);
    }
}

void LumoTurnPage::NextPage() {
    if (axis == 0 ? mPageIndex < pageNums : mPageIndex > 1) {
        Page(-pageWidth);
    }
}

// One turn a drag: content moved toward negative x, or down, shows the next page.
void LumoTurnPage::onMomentumMove() {
    if (isDrag) {
        return;
    }
    // Content dragged from 0 to -60 gives 60, which passes the default threshold of 50 and turns
    // to the next page.
    const float moved = nowLocation - node->LocalPosition()[axis];
    if (std::abs(moved) < static_cast<float>(effortsFlip)) {
        return;
    }
    if (moved > 0) {
        NextPage();
    } else {
        PreviousPage();
    }
}

// From where the last spring of the content aimed, a turn's or a centring's, not from where a drag left it.
void LumoTurnPage::Page(float offset) {
    isSpringMove = true;
    isDrag = true;
    Vec3 target = node->GetOrAdd<SpringPanel>()->target;
    target[axis] += offset;
    if (SetIndexPage(target)) {
        SpringPanel::Begin(node, target, kSpringStrength)->onFinished = {this,
                                                                         &LumoTurnPage::SpringPanleMoveEnd};
    }
}

void LumoTurnPage::SpringPanleMoveEnd() {
    isSpringMove = false;
}

bool LumoTurnPage::SetIndexPage(Vec3 target) {
    const float last = pageWidth * static_cast<float>(pageNums - 1);
    const float along = target[axis];
    // With three pages of width 600, a horizontal target must lie from -1200 to 0 and a vertical
    // one from 0 to 1200. A target of -600 on x then gives 600 / 600 + 1, page 2.
    if (axis == 0 ? along < -last || along > 0 : along < 0 || along > last) {
        return false;
    }
    mPageIndex = Truncate(std::abs(along) / pageWidth) + 1;
    return true;
}

}  // namespace wm
