/*
 * Turns the distance from CenterPoint into one ratio per frame, 0 at the centre and 1 at
 * StandardDistance, and blends height, scale and colour by it.
 */
#include "ui/widgets/auto_scaler.h"

#include "engine/gui/widget.h"
#include "engine/scene/fields.h"

namespace wm {

WM_COMPONENT(AutoScaler);

void AutoScaler::Describe(Fields& fields) {
    fields.Add("changeColor", changeColor);
    fields.Add("blackColor", blackColor);
    fields.Add("CenterPoint", CenterPoint);
    fields.Add("MaxScale", MaxScale);
    fields.Add("MinScale", MinScale);
    fields.Add("MaxHeight", MaxHeight);
    fields.Add("StandardDistance", StandardDistance);
}

void AutoScaler::Start() {
    // Without colour changes the list stays empty, and OnChangeColor has nothing to do.
    if (changeColor) {
        widgetList = node->GetAllInChildren<Widget>();
    }
}

void AutoScaler::LateUpdate() {
    // Taken once, before the node is moved, so that the three steps agree. StandardDistance must
    // not be zero. With the default fields, a ratio of 0.5 gives height 25 and scale 0.85.
    const float distanceRatio = glm::distance(node->LocalPosition(), CenterPoint) / StandardDistance;
    OnChangePosition(distanceRatio);
    OnChangeScale(distanceRatio);
    OnChangeColor(distanceRatio);
}

void AutoScaler::OnChangePosition(float distanceRatio) {
    Vec3 position = node->LocalPosition();
    position.y = Lerp(0, MaxHeight, distanceRatio);
    node->SetLocalPosition(position);
}

void AutoScaler::OnChangeScale(float distanceRatio) {
    node->SetLocalScale(Vec3(Lerp(MaxScale, MinScale, distanceRatio)));
}

void AutoScaler::OnChangeColor(float distanceRatio) {
    for (const Handle<Widget>& widget : widgetList) {
        if (widget) {
            widget->SetColor(Lerp(Color(), blackColor, distanceRatio));
        }
    }
}

}  // namespace wm
