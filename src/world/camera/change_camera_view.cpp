/*
 * Changes the follow camera's view as its target crosses areas on the ground. Each area builds its
 * polygon from its corner children when it wakes. The control looks up the target's position in
 * every fixed step and hands over a view only when the area has changed.
 */
#include "world/camera/change_camera_view.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace wm {
namespace {

// So many frames of following are done at once, for the camera to start in its place.
constexpr int kSettlingSteps = 100;

constexpr CameraView kDefaultView{.distance = 10, .height = 5, .rotationDamping = 1, .heightDamping = 1};

}  // namespace

WM_COMPONENT(ChangeCameraViewPolygon);
WM_COMPONENT(ChangeCameraViewPolygonPoint);
WM_COMPONENT(ChangeCameraViewControl);

ChangeCameraViewPolygon::ChangeCameraViewPolygon() : CameraView(kDefaultView) {}

void ChangeCameraViewPolygon::Awake() {
    // The corners are joined in the order in which the children come, so that order shapes the
    // outline.
    for (const auto& corner : node->GetAllInChildren<ChangeCameraViewPolygonPoint>()) {
        polygon.vertices.push_back(GroundPoint(corner->GetNode()->Position()));
    }
}

void ChangeCameraViewControl::Describe(Fields& fields) {
    fields.Add("smoothFollow", smoothFollow);
}

void ChangeCameraViewControl::Awake() {
    originCameraView = node->Get<ChangeCameraViewPolygon>("CommonCamraView");
    changeViewPolygon = node->GetAllInChildren<ChangeCameraViewPolygon>();
    // The common view is the fallback in `ViewAt`, so it must not take part in the search of the
    // areas.
    changeViewPolygon.Remove(originCameraView);
}

void ChangeCameraViewControl::FixedUpdate() {
    if (!smoothFollow || !smoothFollow->GetTarget()) {
        return;
    }
    const Handle<ChangeCameraViewPolygon> view = ViewAt(smoothFollow->GetTarget()->Position());
    if (view && view != curChangeViewPolygon) {
        smoothFollow->SetView(*view);
        lastChangeViewPolygon = std::exchange(curChangeViewPolygon, view);
    }
    // Reached only once there is a target, and after its view is set, so the settling steps
    // already use the right view.
    if (!std::exchange(isInited, true)) {
        for (int step = 0; step < kSettlingSteps; ++step) {
            smoothFollow->LateUpdate();
        }
    }
}

Handle<ChangeCameraViewPolygon> ChangeCameraViewControl::ViewAt(Vec3 position) const {
    const auto contains = [&](const auto& view) { return view && view->Contains(position); };
    // The current area is asked first. Where two overlap, the view stays until the target leaves
    // the current one, instead of jumping to whichever is listed first.
    if (contains(curChangeViewPolygon)) {
        return curChangeViewPolygon;
    }
    const Handle<ChangeCameraViewPolygon> first = changeViewPolygon.Find(contains);
    return first ? first : originCameraView;
}

}  // namespace wm
