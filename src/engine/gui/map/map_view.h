#pragma once

#include <vector>

#include "engine/gui/widget.h"

namespace wm {

/// What a map's pieces follow beyond the widget's own fields. A map stands still while the player does, and
/// is filled again only when this changes.
struct MapPlacing {
    std::vector<const void*> things;
    std::vector<float> numbers;

    void Clear();
    void Add(const void* thing) { things.push_back(thing); }
    void Add(float number) { numbers.push_back(number); }
    void Add(Vec2 point);
    void Add(const Rect& rect);
    bool operator==(const MapPlacing&) const = default;
};

/// A window onto the scene's picture (see `MapSettings`), north up. With a target it keeps that in the
/// middle, as far as the picture reaches. Fields: round, span, maxZoom, interactive (tap, drag and wheel).
class MapView : public Widget {
public:
    void SetTarget(Handle<Node> value) { target = std::move(value); }

    /// Shows this picture in place of the scene's own, until `Restart`.
    void SetTexture(Ref<Texture> value) { texture = std::move(value); }

    /// Back to the scene's own picture, unzoomed and centred.
    void Restart();

    /// From 1 to `maxZoom`.
    float Zoom() const { return zoom; }
    void ZoomIn(float step);
    void ZoomOut(float step) { ZoomIn(-step); }

    // Between the world and this widget's own space. The ground is at height 0.
    Vec2 WorldToMap(Vec3 world) const;
    Vec3 MapToWorld(Vec2 local) const;

    /// The nearest point that is at least `margin` inside the outline.
    Vec2 KeepInside(Vec2 local, float margin) const;

    bool HasPicture() const { return static_cast<bool>(Picture()); }

    void Describe(Fields& fields) override;
    void Start() override;

    /// A tap on the picture, as a point of the world.
    Event<Vec3> onMapClick;

protected:
    void Prepare() const override;
    void Fill(Geometry& quads) const override;

private:
    friend class MapMarkers;

    /// The picture, where it is shown and how large.
    void NotePlacing(MapPlacing& placing) const;
    Ref<Texture> Picture() const;
    float Scale() const;
    Vec2 Anchor() const;
    Vec2 Focus() const;
    void AddPiece(Geometry& quads, const std::array<Vec2, 4>& corners) const;
    void OnTap();
    void OnDrag(Vec2 delta);

    bool round = false;
    /// World units across the widget before zooming; at 0 the whole picture fits.
    float span = 0;
    float maxZoom = 3.4F;
    bool interactive = false;

    Handle<Node> target;
    Ref<Texture> texture;
    float zoom = 1;
    Vec2 pan;
    /// What the pieces were filled for, and room for what they follow now.
    mutable MapPlacing filledFor;
    mutable MapPlacing placing;
};

/// Draws every `MapItem` over a view. It has a node of its own so that it can be hidden. Fields: view.
class MapMarkers : public Widget {
public:
    void Describe(Fields& fields) override;

protected:
    void Prepare() const override;
    void Fill(Geometry& quads) const override;
    Vec2 NaturalSize() const override;

private:
    void AddMarker(Geometry& quads, const Node& marked, int kind) const;

    Handle<MapView> view;
    mutable MapPlacing filledFor;
    mutable MapPlacing placing;
};

}  // namespace wm
