/*
 * Holds a list's container, template and optional scroll view, and makes entry nodes and scroll
 * requests for the binders built on it. The scroll view is looked up once, on the container's
 * parent, so the container needs a parent.
 */
#include "ui/framework/list_host.h"

#include "core/co_delegator.h"
#include "engine/gui/controls/scroll_view.h"

namespace wm {

ListHost::ListHost(Handle<Node> container, Handle<Node> itemTemplate)
    : container(container), itemTemplate(itemTemplate), uiScrollView(container->Parent()->Get<ScrollView>()) {
    itemTemplate->SetActive(false);
    // Read once, at construction, so a view already scrolled by then would make that position the
    // default.
    defaultSpringBegin = container->Parent()->LocalPosition();
}

Handle<Panel> ListHost::GetUIPanel() const {
    return uiScrollView ? uiScrollView->GetPanel() : nullptr;
}

Handle<Node> ListHost::NewEntryNode() const {
    // The template was switched off in the constructor, so the copy is hidden until its cell shows
    // it.
    const Handle<Node> node = itemTemplate->Clone(container);
    node->SetLocalPosition({});
    node->SetLayerRecursively(container->Layer());
    return node;
}

void ListHost::SpringBegin(Vec3 position, float strength) {
    if (uiScrollView) {
        uiScrollView->SpringTo(position, strength);
    }
}

void ListHost::SpringBeginDefault(float strength) {
    SpringBegin(defaultSpringBegin, strength);
}

void ListHost::ScrollToStart() {
    if (uiScrollView) {
        uiScrollView->ResetPosition();
    }
}

void ListHost::SetScrollViewVisible(bool visible) {
    (uiScrollView ? uiScrollView->GetNode() : container)->SetActive(visible);
}

void ListHost::ScrollNow(Vec3 position, Vec2 clipOffset) {
    uiScrollView->ScrollTo(position, clipOffset);
}

void ListHost::ScrollNextFrame(Vec3 position, Vec2 clipOffset) {
    // The lambda captures the view and both values by copy and not the host, so it does not depend
    // on the host still existing when it runs.
    CoDelegator::DelayFrameAction({&*uiScrollView, [view = uiScrollView, position, clipOffset] {
                                       view->ScrollTo(position, clipOffset);
                                   }});
}

}  // namespace wm
