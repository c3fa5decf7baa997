#include "support/game/hud_clear.h"

#include <array>
#include <optional>

#include "engine/base/ordered_map.h"
#include "engine/base/text.h"
#include "engine/gui/event_listener.h"
#include "engine/gui/geometry.h"
#include "engine/gui/gui_input.h"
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

// Where a control is touched to see what the touch reaches, as fractions of its touch area; the edges are
// left to the rounding above.
constexpr std::array kProbes{0.1F, 0.3F, 0.5F, 0.7F, 0.9F};

// A standing body, from the feet, as far as the camera sees it: the head and a hat are its widest part.
constexpr float kBodyHalfWidth = 0.45F;
constexpr float kBodyHeight = 1.8F;

struct Control {
    Handle<Node> node;
    Rect footprint;
};

// Asked of the node itself, so that looking never makes the layer over heads.
bool IsAboveHeads(const Node& node) {
    return node.GetInParent<HudUtility>() != nullptr;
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

// One inside the other, a window's shade, and a list or a button on its window's panel take the touches
// that they do by design; a panel in front of its window's buttons does not.
bool MayTakeTouchesOf(const Control& taker, const Control& control) {
    if (taker.node->IsChildOf(control.node) || control.node->IsChildOf(taker.node)) {
        return true;
    }
    if (IsWithin(GuiSpace::ScreenRect(), taker.footprint)) {
        return true;
    }
    return WindowOf(taker.node) == WindowOf(control.node) &&
           (IsOnPanel(taker.footprint, control.footprint) || IsWithin(taker.footprint, control.footprint));
}

// Where the control takes touches, on screen; none when it is hidden.
std::optional<Rect> TouchArea(const Node& node) {
    const std::optional<Rect> local = node.Get<EventListener>()->HitRect();
    if (!local) {
        return std::nullopt;
    }
    return Intersection(TransformRect(node.LocalToWorld(), *local), GuiSpace::ScreenRect());
}

const Control* FindControl(const List<Control>& controls, const Node& node) {
    for (const Control& control : controls) {
        if (control.node.Get() == &node) {
            return &control;
        }
    }
    return nullptr;
}

// What takes the touches meant for the control where it is seen: a control whose touch area outgrows its
// picture, or one that draws nothing at all, takes them as surely as one in sight does.
std::string WhatTakesTouchesOf(const Control& control, const List<Control>& controls) {
    const std::optional<Rect> touchArea = TouchArea(*control.node);
    if (!touchArea) {
        return {};
    }
    const Rect area = Intersection(*touchArea, control.footprint);
    if (area.Size().x <= 0 || area.Size().y <= 0) {
        return {};
    }
    for (const float y : kProbes) {
        for (const float x : kProbes) {
            const Handle<EventListener> hit = GuiInput::HitTest(area.min + area.Size() * Vec2(x, y));
            if (!hit || hit->GetNode() == control.node || hit->GetNode()->IsChildOf(control.node)) {
                continue;
            }
            const Handle<Node> taker = hit->GetNode();
            const Control* seen = FindControl(controls, *taker);
            const Control other = seen ? *seen : Control{taker, TouchArea(*taker).value_or(Rect{})};
            if (!MayTakeTouchesOf(other, control)) {
                return taker->Path();
            }
        }
    }
    return {};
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
    for (const Control& control : controls) {
        if (const std::string taker = WhatTakesTouchesOf(control, controls); !taker.empty()) {
            overlaps.push_back(taker + " takes the touches of " + control.node->Path());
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
