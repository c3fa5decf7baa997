/*
 * Lets scripts call PlaySFX by name alone, without a finish callback.
 */
#include "engine/script/script_class.h"
#include "world/effects/sound_mgr.h"

namespace wm {

WM_SCRIPT_CLASS(SoundMgr) {
    type.Method("PlaySFX", [](SoundMgr& sounds, const std::string& name) { sounds.PlaySFX(name); });
}

}  // namespace wm
