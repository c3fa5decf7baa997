/*
 * Moves the node in screen space on every update, so it follows a change of the screen's size or
 * of the camera without being told.
 */
#include "ui/widgets/logo_adapter.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace wm {

WM_COMPONENT(LogoAdapter);

void LogoAdapter::Describe(Fields& fields) {
    fields.Add("logoObject", logoObject);
    fields.Add("logoCamera", logoCamera);
    fields.Add("ratioX", ratioX);
    fields.Add("ratioY", ratioY);
}

void LogoAdapter::Update() {
    if (!logoObject || !logoCamera) {
        return;
    }
    // A screen point needs a depth to become a world point, and the node's own is kept. On a 1000
    // by 800 screen the default ratios give (250, 600).
    const float depth = logoCamera->WorldToScreenPoint(logoObject->Position()).z;
    logoObject->SetPosition(
        logoCamera->ScreenToWorldPoint(Vec3(Screen::Size() * Vec2(ratioX, ratioY), depth)));
}

}  // namespace wm
