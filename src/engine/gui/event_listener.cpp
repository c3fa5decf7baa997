/*
 * Computes a node's touch rectangle afresh at each call, so changed fields, widgets or panels
 * count at once.
 */
#include "engine/gui/event_listener.h"

#include "engine/gui/panel.h"
#include "engine/gui/widget.h"
#include "engine/scene/fields.h"
#include "engine/scene/prefab_xml.h"

namespace wm {

WM_COMPONENT(EventListener);

namespace {

// Exists for its initialiser, which registers the field name during static initialisation.
[[maybe_unused]] const bool kImplied = RegisterImpliedComponent("touchable", "EventListener");

std::optional<Rect> AreaOf(const Node& node) {
    // A widget of zero size falls through to the panel.
    if (const Handle<Widget> widget = node.Get<Widget>(); widget && widget->Size() != Vec2(0)) {
        return widget->LocalRect();
    }
    if (const Handle<Panel> panel = node.Get<Panel>(); panel && panel->Clips()) {
        return panel->LocalRect();
    }
    return WidgetBounds(node, node);
}

}  // namespace

std::optional<Rect> EventListener::HitRect() const {
    // Size (100, 40) spans (-50, -20) to (50, 20); padding (10, 5) widens that to (-60, -25) to
    // (60, 25).
    const std::optional<Rect> area =
        hitSize != Vec2(0) ? Rect{hitSize * -0.5F, hitSize * 0.5F} : AreaOf(*node);
    if (!area) {
        return std::nullopt;
    }
    return Rect{area->min - hitPadding, area->max + hitPadding};
}

void EventListener::Describe(Fields& fields) {
    fields.Add("touchable", touchable);
    fields.Add("hitSize", hitSize);
    fields.Add("hitPadding", hitPadding);
}

}  // namespace wm
