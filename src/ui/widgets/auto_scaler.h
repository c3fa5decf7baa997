#pragma once

#include "engine/base/list.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace wm {

class Widget;

/// Raises, shrinks and darkens its node the farther that is from a centre, as in a carousel.
class AutoScaler : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void LateUpdate() override;

private:
    void OnChangePosition(float distanceRatio);
    void OnChangeScale(float distanceRatio);
    void OnChangeColor(float distanceRatio);

    bool changeColor = true;
    Color blackColor{0.5F, 0.5F, 0.5F, 1};
    Vec3 CenterPoint;
    float MaxScale = 1;
    float MinScale = 0.7F;
    float MaxHeight = 50;
    float StandardDistance = 500;
    List<Handle<Widget>> widgetList;
};

}  // namespace wm
