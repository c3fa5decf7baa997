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
    isDrag = false;
    nowLocation = node->LocalPosition()[axis];
}

void LumoTurnPage::onMomentumMove() {
    const float moved = node->LocalPosition()[axis] - nowLocation;
    if (!isDrag && std::abs(moved) >= static_cast<float>(effortsFlip)) {
        Page(std::copysign(pageWidth, moved));
    }
}

// From the current page, not from where a drag has left the content.
void LumoTurnPage::Page(float offset) {
    isDrag = true;
    const float pageOffset = static_cast<float>(mPageIndex - 1) * pageWidth;
    Vec3 target = node->LocalPosition();
    target[axis] = (axis == 0 ? -pageOffset : pageOffset) + offset;
    isSpringMove = true;
    if (SetIndexPage(target[axis])) {
        SpringPanel::Begin(node, target, kSpringStrength)->onFinished = {this,
                                                                         &LumoTurnPage::SpringPanleMoveEnd};
    }
}

void LumoTurnPage::SpringPanleMoveEnd() {
    isSpringMove = false;
}

bool LumoTurnPage::SetIndexPage(float target) {
    const int page = RoundToInt((axis == 0 ? -target : target) / pageWidth) + 1;
    const bool exists = page >= 1 && page <= pageNums;
    if (exists) {
        mPageIndex = page;
    }
    return exists;
}

}  // namespace wm
