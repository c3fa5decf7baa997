/*
 * Keeps a list of the enabled lights in the order they were enabled, whose last entry is the
 * current one, and names the settings for the scene's fields. When the current light is disabled,
 * the one enabled before it takes over.
 */
#include "engine/render/lighting.h"

#include "engine/scene/fields.h"

namespace wm {
namespace {

// The list is never deleted, so it can still be used while other statics are destroyed at exit.
List<Handle<Lighting>>& Active() {
    static auto& active = *new List<Handle<Lighting>>;
    return active;
}

}  // namespace

WM_COMPONENT(Lighting);

Handle<Lighting> Lighting::Current() {
    return Active().empty() ? nullptr : Active().back();
}

void Lighting::Describe(Fields& fields) {
    fields.Add("sunAngles", settings.sunAngles);
    fields.Add("sunColor", settings.sunColor);
    fields.Add("skyAmbient", settings.skyAmbient);
    fields.Add("groundAmbient", settings.groundAmbient);
    fields.Add("rimColor", settings.rimColor);
    fields.Add("zenithColor", settings.zenithColor);
    fields.Add("horizonColor", settings.horizonColor);
    fields.Add("fogStart", settings.fogStart);
    fields.Add("fogEnd", settings.fogEnd);
    fields.Add("wind", settings.wind);
}

void Lighting::OnEnable() {
    Active().push_back(this);
}

void Lighting::OnDisable() {
    Active().Remove(this);
}

}  // namespace wm
