#include "support/game/hud_clear.h"

#include "engine/base/ordered_map.h"
#include "engine/base/text.h"
#include "engine/gui/event_listener.h"
#include "engine/gui/geometry.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "engine/gui/ui_root.h"
#include "engine/render/camera.h"
#include "support/visible_widgets.h"
#include "world/objects/hud_utility.h"
#include "world/objects/scene_object.h"

namespace wm::test {
namespace {

// Edges that touch, and the rounding of scaled windows, are no overlap.
constexpr float kLeastOverlap = 2;

// A standing body, from the feet, as far as the camera sees it.
constexpr float kBodyHalfWidth = 0.35F;
constexpr float kBodyHeight = 1.6F;

struct Control {
    Handle<Node> node;
    Rect footprint;
};

bool IsAboveHeads(const Node& node) {
    return node.IsChildOf(HudUtility::GetNpcPanelGO()) || node.IsChildOf(HudUtility::GetPlayerPanelGO());
}

bool IsWithin(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

bool TakesTouches(const Node& node) {
    const Handle<EventListener> listener = node.Get<EventListener>();
    return listener && listener->IsActiveAndEnabled() && listener->IsTouchable();
}

// The nearest node at or above this one that takes touches.
Handle<Node> ControlOf(Handle<Node> node) {
    while (node && !TakesTouches(*node)) {
        node = node->Parent();
    }
    return node;
}

// The window's root: the node just below the GUI's root.
Handle<Node> WindowOf(Handle<Node> node) {
    while (node->Parent() && !node->Parent()->Get<UIRoot>()) {
        node = node->Parent();
    }
    return node;
}

// From the back to the front; each with the captions that it carries.
List<Control> VisibleControls() {
    OrderedMap<const Node*, Control> controls;
    for (const Handle<Widget>& widget : VisibleWidgets<Widget>()) {
        const Handle<Node> node = widget->GetNode();
        if (IsAboveHeads(*node)) {
            continue;
        }
        if (TakesTouches(*node)) {
            controls.TryAdd(node.Get(), {node, widget->VisibleRect()});
        } else if (const Handle<Node> owner = ControlOf(node); owner && widget.As<Label>()) {
            if (Control* control = controls.Find(owner.Get())) {
                control->footprint = Union(control->footprint, widget->VisibleRect());
            }
        }
    }
    // What lies behind a window's shade takes no touches while the window is open.
    List<Control> list;
    for (const auto& [node, control] : controls) {
        if (IsWithin(GuiSpace::ScreenRect(), control.footprint)) {
            list.clear();
        }
        list.push_back(control);
    }
    return list;
}

float Area(const Rect& rect) {
    return (rect.max.x - rect.min.x) * (rect.max.y - rect.min.y);
}

// A panel's controls lie on it, as far as its corners.
bool IsOnPanel(const Rect& control, const Rect& panel) {
    return panel.Contains((control.min + control.max) * 0.5F) && Area(panel) >= 2 * Area(control);
}

bool IsMeantToLieThere(const Control& back, const Control& front) {
    if (back.node->IsChildOf(front.node) || front.node->IsChildOf(back.node)) {
        return true;
    }
    // A window's shade takes the touches that miss its controls.
    if (IsWithin(GuiSpace::ScreenRect(), back.footprint) ||
        IsWithin(GuiSpace::ScreenRect(), front.footprint)) {
        return true;
    }
    return WindowOf(back.node) == WindowOf(front.node) &&
           (IsOnPanel(front.footprint, back.footprint) || IsOnPanel(back.footprint, front.footprint));
}

bool Covers(const Rect& a, const Rect& b) {
    const Rect common = Intersection(a, b);
    return common.max.x - common.min.x > kLeastOverlap && common.max.y - common.min.y > kLeastOverlap;
}

// The window's picture or text that lies over the rectangle, or nothing.
std::string WhatCovers(const Rect& rect) {
    for (const Handle<Widget>& widget : VisibleWidgets<Widget>()) {
        const bool draws = widget.As<Sprite>() || widget.As<Label>();
        if (draws && !IsAboveHeads(*widget->GetNode()) && Overlap(widget->VisibleRect(), rect)) {
            return widget->GetNode()->Path();
        }
    }
    return {};
}

Vec2 OnScreen(Vec3 point) {
    return GuiSpace::FromScreen(Camera::Main()->WorldToScreenPoint(point));
}

Rect BodyOnScreen(const SceneObject& object) {
    const Vec3 feet = object.GetPosition();
    const Vec3 side{kBodyHalfWidth, 0, 0};
    const Vec3 head{0, kBodyHeight, 0};
    return Union({OnScreen(feet - side), OnScreen(feet + side)},
                 {OnScreen(feet + head - side), OnScreen(feet + head + side)});
}

}  // namespace

std::string OverlappingControls() {
    const List<Control> controls = VisibleControls();
    List<std::string> overlaps;
    for (std::size_t back = 0; back < controls.size(); ++back) {
        for (std::size_t front = back + 1; front < controls.size(); ++front) {
            if (Covers(controls[back].footprint, controls[front].footprint) &&
                !IsMeantToLieThere(controls[back], controls[front])) {
                overlaps.push_back(controls[front].node->Path() + " over " + controls[back].node->Path());
            }
        }
    }
    return Join(overlaps, "; ");
}

std::string HiddenNamePlate() {
    for (const Handle<Label>& plate : HudUtility::GetNpcPanelGO()->GetAllInChildren<Label>(false)) {
        if (!plate->IsVisible() || plate->Text().empty()) {
            continue;
        }
        const Rect rect = plate->WorldRect();
        if (!IsWithin(rect, GuiSpace::ScreenRect())) {
            return plate->Text() + " at the screen's edge";
        }
        if (const std::string cover = WhatCovers(rect); !cover.empty()) {
            return plate->Text() + " under " + cover;
        }
    }
    return {};
}

std::string OverlappingNamePlates() {
    List<Handle<Label>> plates = HudUtility::GetNpcPanelGO()->GetAllInChildren<Label>(false);
    plates.Append(HudUtility::GetPlayerPanelGO()->GetAllInChildren<Label>(false));
    plates.RemoveAll([](const Handle<Label>& plate) { return !plate->IsVisible() || plate->Text().empty(); });
    for (std::size_t back = 0; back < plates.size(); ++back) {
        for (std::size_t front = back + 1; front < plates.size(); ++front) {
            if (Covers(plates[back]->WorldRect(), plates[front]->WorldRect())) {
                return plates[front]->Text() + " on " + plates[back]->Text();
            }
        }
    }
    return {};
}

std::string WhatLiesOver(Handle<Node> window) {
    List<Handle<Widget>> below;
    for (const Handle<Widget>& widget : VisibleWidgets<Widget>()) {
        const bool draws = widget.As<Sprite>() || widget.As<Label>();
        if (!draws || IsWithin(GuiSpace::ScreenRect(), widget->VisibleRect())) {
            continue;
        }
        if (widget->GetNode()->IsChildOf(window)) {
            below.push_back(widget);
            continue;
        }
        for (const Handle<Widget>& own : below) {
            if (Covers(widget->VisibleRect(), own->VisibleRect())) {
                return widget->GetNode()->Path() + " over " + own->GetNode()->Path();
            }
        }
    }
    return {};
}

float SharedBodyOnScreen(const SceneObject& one, const SceneObject& other) {
    const Rect first = BodyOnScreen(one);
    const Rect second = BodyOnScreen(other);
    const Rect common = Intersection(first, second);
    if (common.max.x <= common.min.x || common.max.y <= common.min.y) {
        return 0;
    }
    const float smaller = std::min(first.Size().x * first.Size().y, second.Size().x * second.Size().y);
    return common.Size().x * common.Size().y / smaller;
}

std::string WhatHides(const SceneObject& object, Handle<Node> window) {
    const Rect body = BodyOnScreen(object);
    for (const Handle<Widget>& widget : VisibleWidgets<Widget>()) {
        const Handle<Node> node = widget->GetNode();
        const Rect drawn = widget->VisibleRect();
        if (node->IsChildOf(window) && !IsWithin(GuiSpace::ScreenRect(), drawn) && Covers(drawn, body)) {
            return node->Path();
        }
    }
    return {};
}

}  // namespace wm::test
