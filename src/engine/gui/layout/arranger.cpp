#include "engine/gui/layout/arranger.h"

#include "engine/gui/controls/button.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/layout/placement.h"
#include "engine/scene/fields.h"
#include "engine/tween/transform_tweens.h"

namespace wm {

void Arranger::Describe(Fields& fields) {
    fields.Add("sorting", sorting);
    fields.Add("hideInactive", hideInactive);
    fields.Add("pivot", pivot);
}

void Arranger::LateUpdate() {
    Refresh();
}

void Arranger::Refresh() {
    if (pending) {
        Reposition();
    }
}

// Walking the children again would find nothing to do. The mark lasts only while this refresh does, even one
// that throws.
void Arranger::RefreshAfterChildren() {
    struct Reset {
        bool& fresh;
        ~Reset() { fresh = false; }
    };
    childrenFresh = true;
    const Reset reset{childrenFresh};
    Refresh();
}

void Arranger::Reposition() {
    const bool fresh = std::exchange(childrenFresh, false);
    pending = false;
    // A long list asked again with nothing changed is left as it lies, without a walk over its rows: each
    // row's own layouts follow in their own updates.
    if (WouldPlaceAsBefore()) {
        onReposition();
        return;
    }
    if (!fresh) {
        RefreshChildLayouts(*node);
    }
    Arrange();
    // Cells of one size that all lie where they lay the last time leave the scroll view's measure as it was,
    // so a long list refreshed in place is not measured again row by row.
    if (!fixedCells) {
        NotifyScrollView();
    } else if (std::vector<Place> places = PlacesNow(); places != lastPlaces) {
        lastPlaces = std::move(places);
        NotifyScrollView();
    }
    NoteArranged();
    onReposition();
}

List<Handle<Node>> Arranger::SortedChildren() const {
    auto children = node->Children().FindAll([this](const Handle<Node>& child) { return GetsPlace(*child); });
    if (sorting == Sorting::Alphabetic) {
        children.Sort([](const Handle<Node>& a, const Handle<Node>& b) { return a->Name() < b->Name(); });
    } else if (sorting == Sorting::Custom && onCustomSort) {
        children.Sort(
            [this](const Handle<Node>& a, const Handle<Node>& b) { return onCustomSort(a, b) < 0; });
    }
    return children;
}

// A node that died may leave its address to a new one, which the handle tells apart.
std::vector<Arranger::Place> Arranger::PlacesNow() const {
    std::vector<Place> places;
    places.reserve(static_cast<std::size_t>(node->ChildCount()));
    for (Handle<Node>& child : node->Children()) {
        const bool active = child->ActiveSelf();
        const Vec3 position = child->LocalPosition();
        places.push_back({std::move(child), active, position});
    }
    return places;
}

Vec2 Arranger::TopLeftOf(Vec2 blockSize) const {
    return (Vec2(0, 1) - PivotOffset(pivot)) * blockSize;
}

Rect Arranger::AtRestScale(const Node& child, const Rect& rect) {
    Vec2 scale(child.LocalScale());
    if (const Handle<TweenScale> tween = child.Get<TweenScale>(); tween && tween->Enabled()) {
        scale = Vec2(tween->to);
    } else if (const Handle<Button> button = child.Get<Button>()) {
        scale = Vec2(button->RestScale());
    }
    return {glm::min(rect.min * scale, rect.max * scale), glm::max(rect.min * scale, rect.max * scale)};
}

void Arranger::NotifyScrollView() const {
    if (const Handle<ScrollView> view = node->GetInParent<ScrollView>()) {
        view->InvalidateBounds();
    }
}

}  // namespace wm
