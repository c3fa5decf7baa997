/*
 * Registers two scene components and describes ConveyPolygon by its scene id and three positions,
 * with "postion" spelled like its member.
 */
#include "world/movement/convey_polygon.h"

#include "engine/scene/fields.h"

namespace wm {

WM_COMPONENT(ConveyPolygon);
WM_COMPONENT(ConveyPolygonPoint);

void ConveyPolygon::Describe(Fields& fields) {
    fields.Add("sceneId", sceneId);
    fields.Add("postion", postion);
    fields.Add("backPosition", backPosition);
    fields.Add("centerPosition", centerPosition);
}

}  // namespace wm
