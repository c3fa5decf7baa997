/*
 * Copies the widget's width and height to the node's x and y scale, with z at 0, whenever they
 * differ from those last applied.
 */
#include "ui/widgets/ui_scale.h"

#include "engine/gui/widget.h"
#include "engine/scene/fields.h"

namespace wm {

WM_COMPONENT(UIScale);

void UIScale::Describe(Fields& fields) {
    fields.Add("target", target);
}

void UIScale::Update() {
    if (target && target->Size() != mScale) {
        mScale = target->Size();
        node->SetLocalScale(Vec3(mScale, 0));
    }
}

}  // namespace wm
