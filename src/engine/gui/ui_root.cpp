/*
 * Converts between screen pixels and the GUI's units, and keeps a root's scale in step with the
 * screen's shape. Both directions scale by the screen's height alone, so a unit is equally long
 * across and up. A root with Fit::Whole takes its scale when it is created, enabled or the screen
 * is resized.
 */
#include "engine/gui/ui_root.h"

#include "engine/gui/draw/gui_order.h"
#include "engine/platform/screen.h"
#include "engine/scene/fields.h"
#include "engine/scene/layers.h"

namespace wm {

WM_COMPONENT(UIRoot);

Rect GuiSpace::ScreenRect() {
    return {FromScreen({}), FromScreen(Screen::Size())};
}

Rect GuiSpace::SafeRect() {
    return {FromScreen(Screen::SafeArea().min), FromScreen(Screen::SafeArea().max)};
}

float GuiSpace::PixelsPerUnit() {
    return Screen::Size().y / kDesignHeight;
}

Vec2 GuiSpace::FromScreen(Vec2 pixels) {
    // On a 1280 by 720 screen the corner (1280, 720) is (640, 360) from the centre, times 1080 /
    // 720: (960, 540).
    return (pixels - Screen::Size() * 0.5F) * kDesignHeight / Screen::Size().y;
}

Vec2 GuiSpace::ToScreen(Vec2 world) {
    return world * Screen::Size().y / kDesignHeight + Screen::Size() * 0.5F;
}

float GuiSpace::FitScale() {
    // A 4:3 screen gives 1.333 / 1.778 = 0.75; one wider than the design stays at 1.
    return std::min(Screen::Aspect() / (kDesignWidth / kDesignHeight), 1.0F);
}

Handle<UIRoot> UIRoot::Create(std::string name, Fit fit) {
    const Handle<Node> rootNode = Node::Create(std::move(name));
    rootNode->SetLayer(Layers::kUI);
    const Handle<UIRoot> root = rootNode->Add<UIRoot>();
    root->fit = fit;
    // Whatever Add runs sees `fit` still at Height, so the scale is applied again once it is set.
    root->ApplyFit();
    return root;
}

void UIRoot::SetBehindScene(bool value) {
    behindScene = value;
    MarkOrderChanged();
}

void UIRoot::Describe(Fields& fields) {
    Panel::Describe(fields);
    fields.Add("fit", fit);
    fields.Add("behindScene", behindScene);
}

void UIRoot::Awake() {
    GuiOrder::AddRoot(this);
    Screen::OnResized().Add(this, &UIRoot::ApplyFit);
}

void UIRoot::OnEnable() {
    ApplyFit();
}

void UIRoot::ApplyFit() {
    // With Fit::Height the node's scale is left as it is, not put back to 1.
    if (fit == Fit::Whole) {
        node->SetLocalScale(Vec3(GuiSpace::FitScale()));
    }
}

}  // namespace wm
