/*
 * Draws a ground picture and the markers over it, both through one mapping: `Focus` is the world
 * point at the widget's centre and `Scale` the widget units per world unit. Tapping and dragging
 * use the same mapping backwards. `Prepare` notes everything the geometry depends on and marks the
 * widget changed only when the notes differ from those last kept. `Picture` is the gate for all of
 * it: it is empty unless the bounds and the widget both have an area, so check it before relying
 * on the scale.
 */
#include "engine/gui/map/map_view.h"

#include "engine/gui/gui_input.h"
#include "engine/gui/map/map_settings.h"
#include "engine/scene/fields.h"

namespace wm {
namespace {

constexpr int kOutlineSides = 48;
constexpr int kDotSides = 12;
constexpr float kZoomPerNotch = 0.3F;
constexpr float kRimWidth = 3;
constexpr float kArrowRimWidth = 7;

Rect MapBounds() {
    const Handle<MapSettings> settings = MapSettings::Current();
    return settings ? settings->Bounds() : Rect();
}

/// Two neighbouring sectors of a disc.
std::array<Vec2, 4> Sector(Vec2 center, float radius, int first, int sides) {
    std::array<Vec2, 4> corners{center, center, center, center};
    for (int corner = 1; corner < 4; ++corner) {
        // Angles run clockwise from the top. With 12 sides and `first` 0 the rim points lie at 30,
        // 60 and 90 degrees; callers step by two, so the number of sides must be even.
        const float angle = glm::radians(360.0F * static_cast<float>(first + corner) / sides);
        corners[corner] += Vec2(std::sin(angle), std::cos(angle)) * radius;
    }
    return corners;
}

void AddPlain(Geometry& quads, const std::array<Vec2, 4>& corners, Color color) {
    Quad& quad = quads.emplace_back();
    quad.positions = corners;
    quad.colors.fill(color);
}

void AddDot(Geometry& quads, Vec2 center, float radius, Color color) {
    for (int side = 0; side < kDotSides; side += 2) {
        AddPlain(quads, Sector(center, radius, side, kDotSides), color);
    }
}

// A dart with a notched tail; `heading` must have length 1. For radius 10 heading up, the tip is
// at (0, 10), the wings at (-8, -7.5) and (8, -7.5), and the notch at (0, -4) from the centre.
void AddArrow(Geometry& quads, Vec2 center, Vec2 heading, float radius, Color color) {
    const Vec2 ahead = heading * radius;
    const Vec2 aside = Vec2(ahead.y, -ahead.x) * 0.8F;
    const Vec2 tail = center - ahead * 0.75F;
    AddPlain(quads, {center - ahead * 0.4F, tail - aside, center + ahead, tail + aside}, color);
}

/// Keeps what is placed now as what the pieces are filled for, and tells whether it differs.
bool HasMoved(MapPlacing& filledFor, MapPlacing& placing) {
    if (placing == filledFor) {
        return false;
    }
    // Swapping instead of copying leaves the old notes in `placing`, whose storage serves again
    // after the next `Clear`.
    std::swap(placing, filledFor);
    return true;
}

}  // namespace

void MapPlacing::Clear() {
    things.clear();
    numbers.clear();
}

void MapPlacing::Add(Vec2 point) {
    numbers.push_back(point.x);
    numbers.push_back(point.y);
}

void MapPlacing::Add(const Rect& rect) {
    Add(rect.min);
    Add(rect.max);
}

WM_COMPONENT(MapView);
WM_COMPONENT(MapMarkers);

void MapView::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields.Add("round", round);
    fields.Add("span", span);
    fields.Add("maxZoom", maxZoom);
    fields.Add("interactive", interactive);
}

void MapView::Start() {
    if (interactive) {
        const Handle<EventListener> listener = EventListener::Of(node);
        listener->onClick.Add(this, &MapView::OnTap);
        listener->onDrag.Add(this, &MapView::OnDrag);
        listener->onScroll.Add(this, [this](float notches) { ZoomIn(notches * kZoomPerNotch); });
    }
}

void MapView::NotePlacing(MapPlacing& notes) const {
    const Ref<Texture> picture = Picture();
    // Without a picture only its absence is noted, because the focus and scale would divide by an
    // empty size.
    notes.Add(picture.Get());
    if (picture) {
        notes.Add(MapBounds());
        notes.Add(LocalRect());
        notes.Add(Focus());
        notes.Add(Scale());
    }
}

void MapView::Prepare() const {
    placing.Clear();
    NotePlacing(placing);
    if (HasMoved(filledFor, placing)) {
        MarkChanged();
    }
}

void MapView::Restart() {
    texture = nullptr;
    zoom = 1;
    pan = {};
}

void MapView::ZoomIn(float step) {
    // The lower bound is applied last, so zoom stays at least 1 even if `maxZoom` is less.
    zoom = std::max(std::min(zoom + step, maxZoom), 1.0F);
}

Ref<Texture> MapView::Picture() const {
    // Both the ground and the widget need a positive width and height; the negated test also turns
    // away NaN.
    const Vec2 extent = glm::min(MapBounds().Size(), Size());
    if (!(extent.x > 0 && extent.y > 0)) {
        return nullptr;
    }
    // `Current` can be followed here: without settings the bounds are empty and the method has
    // already returned.
    return texture ? texture : MapSettings::Current()->texture;
}

float MapView::Scale() const {
    const Vec2 fit = Size() / MapBounds().Size();
    // A scene smaller than the span is enlarged until it fills the view.
    return zoom * (span > 0 ? std::max({Size().x / span, fit.x, fit.y}) : std::min(fit.x, fit.y));
}

Vec2 MapView::Anchor() const {
    return target ? Vec2(target->Position().x, target->Position().z) : MapBounds().Center();
}

Vec2 MapView::Focus() const {
    const Rect bounds = MapBounds();
    // How far the focus may stray from the middle before the view leaves the picture: ground 400
    // wide seen through a view covering 200 allows 100 each way. Where the view covers more than
    // the ground, it is 0 and the picture stays centred.
    const Vec2 slack = glm::max((bounds.Size() - Size() / Scale()) / 2.0F, Vec2());
    return glm::clamp(Anchor() + pan, bounds.Center() - slack, bounds.Center() + slack);
}

Vec2 MapView::WorldToMap(Vec3 world) const {
    return LocalRect().Center() + (Vec2(world.x, world.z) - Focus()) * Scale();
}

// Undoes `WorldToMap`, except for the height, which that drops.
Vec3 MapView::MapToWorld(Vec2 local) const {
    const Vec2 ground = Focus() + (local - LocalRect().Center()) / Scale();
    return {ground.x, 0, ground.y};
}

Vec2 MapView::KeepInside(Vec2 local, float margin) const {
    const Rect area = LocalRect();
    if (!round) {
        return glm::clamp(local, area.min + margin, area.max - margin);
    }
    // The outline is the circle that fits the shorter side; a point outside is pulled straight
    // towards the centre.
    const float radius = std::min(area.Size().x, area.Size().y) / 2 - margin;
    const Vec2 offset = local - area.Center();
    return glm::length(offset) <= radius ? local : area.Center() + Normalized(offset) * radius;
}

void MapView::Fill(Geometry& quads) const {
    if (!HasPicture()) {
        return;
    }
    const Rect area = LocalRect();
    if (!round) {
        AddPiece(quads, {area.min, Vec2(area.min.x, area.max.y), area.max, Vec2(area.max.x, area.min.y)});
        return;
    }
    const float radius = std::min(area.Size().x, area.Size().y) / 2;
    for (int side = 0; side < kOutlineSides; side += 2) {
        AddPiece(quads, Sector(area.Center(), radius, side, kOutlineSides));
    }
}

void MapView::AddPiece(Geometry& quads, const std::array<Vec2, 4>& corners) const {
    const Rect bounds = MapBounds();
    // The whole picture's rectangle in widget space, which may reach far beyond the widget or lie
    // within it.
    const Rect shown{WorldToMap({bounds.min.x, 0, bounds.min.y}),
                     WorldToMap({bounds.max.x, 0, bounds.max.y})};
    AddPlain(quads, corners, Tint());
    Quad& quad = quads.back();
    quad.texture = Picture();
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        // A piece is cut off at the picture's edge, so the texture is not sampled outside it. The
        // texture coordinates must follow from the clamped corner: with the picture from -100 to
        // 300, a corner at 0 gets 0.25.
        quad.positions[corner] = glm::clamp(corners[corner], shown.min, shown.max);
        quad.uvs[corner] = (quad.positions[corner] - shown.min) / shown.Size();
    }
}

void MapView::OnTap() {
    const Vec3 world = MapToWorld(node->InverseTransformPoint(Vec3(GuiInput::Current().position, 0)));
    // A tap beside the picture, where it does not fill the widget, is ignored.
    if (HasPicture() && MapBounds().Contains({world.x, world.z})) {
        onMapClick(world);
    }
}

void MapView::OnDrag(Vec2 delta) {
    if (HasPicture()) {
        // Starting from what is shown, so that dragging past the edge stores up no slack.
        pan = Focus() - Anchor() - delta / Vec2(node->WorldScale()) / Scale();
    }
}

void MapMarkers::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields.Add("view", view);
}

Vec2 MapMarkers::NaturalSize() const {
    return view ? view->Size() : Vec2();
}

void MapMarkers::Prepare() const {
    placing.Clear();
    const Handle<MapSettings> settings = MapSettings::Current();
    if (view && view->IsActiveAndEnabled() && settings) {
        // The markers move with the view's focus and scale, so its notes are part of these. With
        // no active view or settings the notes stay empty, which counts as one change and clears
        // the old markers.
        view->NotePlacing(placing);
        // Where the view's space lies in this widget's.
        for (const Vec3 point : {Vec3(0), Vec3(1, 1, 0)}) {
            // Two points are enough to notice a shift or a change of scale between the two nodes.
            placing.Add(Vec2(node->InverseTransformPoint(view->GetNode()->TransformPoint(point))));
        }
        placing.Add(settings.Get());
        placing.Add(static_cast<float>(settings->arrowKind));
        for (const Color& color : settings->markerColors) {
            placing.Add(Vec2(color.r, color.g));
            placing.Add(Vec2(color.b, color.a));
        }
        for (const float size : settings->markerSizes) {
            placing.Add(size);
        }
        // An item added or removed changes the number of notes, and so the comparison.
        for (const Handle<MapItem>& item : MapItem::All()) {
            const Node& marked = *item->GetNode();
            placing.Add(static_cast<float>(item->kind));
            placing.Add(Vec2(marked.Position().x, marked.Position().z));
            placing.Add(Vec2(marked.Forward().x, marked.Forward().z));
        }
    }
    if (HasMoved(filledFor, placing)) {
        MarkChanged();
    }
}

void MapMarkers::Fill(Geometry& quads) const {
    if (!view || !view->IsActiveAndEnabled() || !view->HasPicture()) {
        return;
    }
    // Settings exist here, since `HasPicture` is false without them.
    const int arrowKind = MapSettings::Current()->arrowKind;
    // Dots go in first and arrows second, so arrows cover them.
    for (const bool arrows : {false, true}) {
        for (const Handle<MapItem>& item : MapItem::All()) {
            if ((item->kind == arrowKind) == arrows) {
                AddMarker(quads, *item->GetNode(), item->kind);
            }
        }
    }
}

void MapMarkers::AddMarker(Geometry& quads, const Node& marked, int kind) const {
    const MapSettings& settings = *MapSettings::Current();
    // Kinds count from 1 and the lists from 0, so a `MapItem` left at kind 0 asks for index -1.
    if (!settings.markerColors.HasIndex(kind - 1) || !settings.markerSizes.HasIndex(kind - 1)) {
        return;
    }
    const Color color = settings.markerColors[kind - 1];
    const float radius = settings.markerSizes[kind - 1] / 2;
    const Vec2 exact = view->WorldToMap(marked.Position());
    // The marker's radius is the margin, so that its body, without the rim, fits inside the
    // outline.
    const Vec2 inside = view->KeepInside(exact, radius);
    const Vec2 center = node->InverseTransformPoint(view->GetNode()->TransformPoint(Vec3(inside, 0)));
    if (kind == settings.arrowKind) {
        const Vec2 heading = Normalized(Vec2(marked.Forward().x, marked.Forward().z));
        // The rim is a larger shape underneath: size 38 gives radius 19, with a rim arrow of 26.
        // An arrow is drawn at the pulled-in point, so it waits at the edge when its node is off
        // the map.
        AddArrow(quads, center, heading, radius + kArrowRimWidth, Color());
        AddArrow(quads, center, heading, radius, color);
    } else if (inside == exact) {
        AddDot(quads, center, radius + kRimWidth, Color());
        AddDot(quads, center, radius, color);
    }
}

}  // namespace wm
