/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen. The
 * conversions to and from the world share `HalfExtentAt`, which gives the size of the view at a
 * distance, and screen points pass through viewport points on the way. `Light` chooses the light
 * that a camera draws by.
 */
#include "engine/render/camera.h"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/platform/screen.h"
#include "engine/render/render_target.h"
#include "engine/scene/fields.h"
#include "engine/scene/layers.h"
#include "engine/scene/node.h"

namespace wm {
namespace {

// From the upper left, behind the viewer.
const Vec2 kStudioSunAngles{38, 32};

// Allocated and not freed, so that a camera disabled while the program exits still finds the list.
List<Handle<Camera>>& Active() {
    static auto& active = *new List<Handle<Camera>>;
    return active;
}

}  // namespace

WM_COMPONENT(Camera);
WM_COMPONENT(BlurOptimized);
WM_COMPONENT(MotionBlurEffects);

void ParseField(std::string_view text, const FieldContext&, CullingMask& value) {
    value.bits = Layers::ParseMask(text);
}

Handle<Camera> Camera::Main() {
    Handle<Camera> main;
    for (const Handle<Camera>& camera : Active()) {
        if (camera->node->Tag() == kMainTag) {
            main = camera;
        }
    }
    return main;
}

const List<Handle<Camera>>& Camera::All() {
    return Active();
}

Camera::Camera() : cullingMask{Layers::ParseMask("* -UI -BackgroundUI")} {}

Vec2 Camera::PixelSize() const {
    // At least one pixel each way, which keeps `Aspect` and `ScreenToViewportPoint` from dividing
    // by zero.
    return glm::max(targetTexture ? targetTexture->Size() : Screen::Size(), Vec2(1));
}

float Camera::Aspect() const {
    return PixelSize().x / PixelSize().y;
}

Mat4 Camera::ProjectionMatrix() const {
    if (orthographic) {
        // An orthographic view is equally large at any distance, so 0 serves here.
        const Vec2 half = HalfExtentAt(0);
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClipPlane, farClipPlane);
}

Vec2 Camera::HalfExtentAt(float distance) const {
    // With a field of view of 40 degrees, a distance of 10 gives 10 * tan(20°), about 3.64.
    const float height = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
    return {height * Aspect(), height};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 local = glm::inverse(node->Rotation()) * (world - node->Position());
    const Vec2 half = HalfExtentAt(local.z);
    // Level with a perspective eye the view has no size, hence the test for 0. Behind it `half` is
    // negative and the point comes out mirrored, so callers need to look at z as well.
    return {half.y == 0 ? Vec2() : Vec2(local) / half * 0.5F + 0.5F, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    // Undoes `WorldToViewportPoint`: 0.5 becomes 0, the middle of the view, and 1 becomes its
    // right or top edge.
    const Vec3 local((Vec2(viewport) * 2.0F - 1.0F) * HalfExtentAt(viewport.z), viewport.z);
    return node->Position() + node->Rotation() * local;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    return screen / Vec3(PixelSize(), 1);
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
    return viewport * Vec3(PixelSize(), 1);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 start = ScreenToWorldPoint({screen, nearClipPlane});
    // Two points under the same pixel give the direction, which suits both projections: in an
    // orthographic view they differ in depth alone.
    return {start, Normalized(ScreenToWorldPoint({screen, farClipPlane}) - start)};
}

LightSettings Camera::Light() const {
    if (lighting) {
        return lighting->settings;
    }
    if (clear == CameraClear::Sky) {
        return Lighting::Current() ? Lighting::Current()->settings : LightSettings();
    }
    LightSettings studio;
    // The sun turns with the camera's heading, so it lights the picture from the same side
    // wherever the camera faces.
    studio.sunAngles = kStudioSunAngles + Vec2(0, node->EulerAngles().y);
    // The fog begins where drawing ends: with the default far plane, from 300 to 600.
    studio.fogStart = farClipPlane;
    studio.fogEnd = 2 * farClipPlane;
    return studio;
}

void Camera::Describe(Fields& fields) {
    fields.Add("orthographic", orthographic);
    fields.Add("orthographicSize", orthographicSize);
    fields.Add("fieldOfView", fieldOfView);
    fields.Add("near", nearClipPlane);
    fields.Add("far", farClipPlane);
    fields.Add("depth", depth);
    fields.Add("cullingMask", cullingMask);
    fields.Add("clear", clear);
    fields.Add("backgroundColor", backgroundColor);
    fields.Add("lighting", lighting);
}

void Camera::OnEnable() {
    // Added at the end, since `Main` takes the last match in this list.
    Active().push_back(this);
}

void Camera::OnDisable() {
    Active().Remove(this);
}

void BlurOptimized::Describe(Fields& fields) {
    fields.Add("blurSize", blurSize);
}

void MotionBlurEffects::Describe(Fields& fields) {
    fields.Add("intensity", intensity);
}

}  // namespace wm
