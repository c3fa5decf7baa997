#pragma once

#include "core/polygon.h"
#include "world/camera/smooth_follow.h"

namespace wm {

/// An area with a view of its own. Its corners are its `ChangeCameraViewPolygonPoint` children.
class ChangeCameraViewPolygon : public Component, public CameraView {
public:
    ChangeCameraViewPolygon();

    bool Contains(Vec3 position) const { return polygon.Contains(GroundPoint(position)); }

    void Describe(Fields& fields) override { DescribeView(fields); }
    void Awake() override;

private:
    Polygon polygon;
};

class ChangeCameraViewPolygonPoint : public Component {};

/// Gives the follow camera the view of the area that its target is in; outside all areas, that of the child
/// "CommonCamraView".
class ChangeCameraViewControl : public Component {
public:
    /// Makes the next check apply its view, even an unchanged one.
    void SetCurChangeViewPolygonNull() { curChangeViewPolygon = nullptr; }

    void Describe(Fields& fields) override;
    void Awake() override;
    void FixedUpdate() override;

    Handle<SmoothFollow> smoothFollow;

private:
    Handle<ChangeCameraViewPolygon> ViewAt(Vec3 position) const;

    Handle<ChangeCameraViewPolygon> originCameraView;
    List<Handle<ChangeCameraViewPolygon>> changeViewPolygon;
    Handle<ChangeCameraViewPolygon> curChangeViewPolygon;
    Handle<ChangeCameraViewPolygon> lastChangeViewPolygon;
    bool isInited = false;
};

}  // namespace wm
