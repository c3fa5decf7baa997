#include "engine/tween/widget_tweens.h"

#include "engine/gui/panel.h"
#include "engine/gui/widget.h"
#include "engine/scene/fields.h"

namespace wm {

WM_COMPONENT(TweenAlpha);
WM_COMPONENT(TweenColor);
WM_COMPONENT(TweenSize);

void TweenAlpha::Describe(Fields& fields) {
    Tweener::Describe(fields);
    fields.Add("from", from);
    fields.Add("to", to);
}

void TweenAlpha::Apply(float share) {
    const float alpha = Lerp(from, to, share);
    if (const Handle<Panel> panel = node->Get<Panel>()) {
        panel->SetAlpha(alpha);
    } else {
        node->GetOrAdd<Widget>()->SetAlpha(alpha);
    }
}

void TweenColor::Describe(Fields& fields) {
    Tweener::Describe(fields);
    fields.Add("from", from);
    fields.Add("to", to);
}

void TweenColor::Apply(float share) {
    if (const Handle<Widget> widget = node->GetInChildren<Widget>()) {
        widget->SetColor(Lerp(from, to, share));
    }
}

void TweenSize::Describe(Fields& fields) {
    Tweener::Describe(fields);
    fields.Add("from", from);
    fields.Add("to", to);
}

void TweenSize::Apply(float share) {
    if (const Handle<Widget> widget = node->Get<Widget>()) {
        widget->SetSize(glm::max(glm::mix(from, to, share), Vec2(0)));
    }
}

}  // namespace wm
