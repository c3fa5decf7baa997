/*
 * Registers the markers that outline areas in a scene and exposes their fields by name; the corner
 * markers add no data.
 */
#include "world/areas/area_markers.h"

#include "engine/scene/fields.h"

namespace wm {

WM_COMPONENT(GrassLandConfigInfo);
WM_COMPONENT(GrassLandPoint);
WM_COMPONENT(FishAreaConfigInfo);
WM_COMPONENT(FishAreaPoint);

void GrassLandConfigInfo::Describe(Fields& fields) {
    fields.Add("areaId", areaId);
}

void FishAreaConfigInfo::Describe(Fields& fields) {
    fields.Add("areaId", areaId);
    fields.Add("targetPoint", targetPoint);
}

}  // namespace wm
