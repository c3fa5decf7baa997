/*
 * Works out the rectangle a panel clips to and passes on changes of its depth and clip offset.
 * Both setters store the value before they notify, so a listener reads the new one, and setting
 * the same value again notifies nobody.
 */
#include "engine/gui/panel.h"

#include "engine/gui/geometry.h"
#include "engine/gui/ui_root.h"
#include "engine/scene/fields.h"

namespace wm {

WM_COMPONENT(Panel);

void Panel::SetDepth(int value) {
    if (std::exchange(depth, value) != value) {
        MarkOrderChanged();
    }
}

void Panel::SetClipOffset(Vec2 value) {
    if (std::exchange(clipOffset, value) != value) {
        onClipMove();
    }
}

Rect Panel::LocalRect() const {
    if (!Clips()) {
        return TransformRect(node->WorldToLocal(), GuiSpace::ScreenRect());
    }
    // A clip size of 200 around a sum of 50 spans -50 to 150.
    const Vec2 center = clipCenter + clipOffset;
    return {center - clipSize * 0.5F, center + clipSize * 0.5F};
}

Rect Panel::WorldRect() const {
    return Clips() ? TransformRect(node->LocalToWorld(), LocalRect()) : GuiSpace::ScreenRect();
}

void Panel::Describe(Fields& fields) {
    fields.Add("depth", depth);
    fields.Add("alpha", alpha);
    fields.Add("clipping", clipping);
    fields.Add("size", clipSize);
    fields.Add("clipCenter", clipCenter);
    fields.Add("clipOffset", clipOffset);
    fields.Add("softness", softness);
}

}  // namespace wm
