#pragma once

#include "engine/base/list.h"
#include "engine/base/math.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace wm {

/// What every map shows: the scene's picture, the ground that it covers, and the look of the markers.
class MapSettings : public Component {
public:
    /// The one enabled last, or empty.
    static Handle<MapSettings> Current();

    /// The picture has +x to the right and +z at the top. Heights do not matter.
    void SetBounds(Vec3 center, Vec3 size);

    /// As (x, z).
    const Rect& Bounds() const { return bounds; }

    void Describe(Fields& fields) override;
    void OnEnable() override;

    Ref<Texture> texture;

    // By kind of marker, counted from 1. A kind that lacks either is not shown.
    List<Color> markerColors{Color::FromBytes(242, 89, 75), Color::FromBytes(69, 168, 240),
                             Color::FromBytes(255, 200, 60)};
    List<float> markerSizes{38, 16, 18};

    /// This kind is an arrow that turns with its node, lies on top and never leaves the map; others are dots.
    int arrowKind = 1;

private:
    Rect bounds;
};

/// Marks its node on the maps while it is enabled.
class MapItem : public Component {
public:
    static const List<Handle<MapItem>>& All();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    int kind = 0;
};

}  // namespace wm
