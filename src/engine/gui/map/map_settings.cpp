/*
 * Holds the shared state that map widgets read: the current settings and the list of enabled
 * items, which items join and leave as they are switched on and off.
 */
#include "engine/gui/map/map_settings.h"

#include "engine/scene/fields.h"

namespace wm {
namespace {

Handle<MapSettings> currentSettings;

// Never destroyed: items may be disabled as the program exits.
List<Handle<MapItem>>& Items() {
    static auto* items = new List<Handle<MapItem>>;
    return *items;
}

}  // namespace

WM_COMPONENT(MapSettings);
WM_COMPONENT(MapItem);

Handle<MapSettings> MapSettings::Current() {
    return currentSettings;
}

void MapSettings::SetBounds(Vec3 center, Vec3 size) {
    const Vec2 middle(center.x, center.z);
    // A negative size still gives ordered bounds: centre (10, 0, 20) and size (40, 5, -60) span
    // (-10, -10) to (30, 50).
    const Vec2 half = glm::abs(Vec2(size.x, size.z)) / 2.0F;
    bounds = {middle - half, middle + half};
}

void MapSettings::Describe(Fields& fields) {
    fields.Add("markerColors", markerColors);
    fields.Add("markerSizes", markerSizes);
    fields.Add("arrowKind", arrowKind);
}

void MapSettings::OnEnable() {
    currentSettings = this;
}

const List<Handle<MapItem>>& MapItem::All() {
    return Items();
}

void MapItem::Describe(Fields& fields) {
    fields.Add("kind", kind);
}

void MapItem::OnEnable() {
    Items().push_back(this);
}

void MapItem::OnDisable() {
    // Handles that have become empty are cleared out as well.
    Items().RemoveAll([this](const Handle<MapItem>& item) { return !item || item.Get() == this; });
}

}  // namespace wm
