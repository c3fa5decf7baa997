/*
 * Taps the egg shortcut twice: first while the way to the nursery is unknown, which brings only a
 * hint, and then after the map entry is opened, when a confirmation leads to the flight and the
 * nursery scene.
 */
#include "support/game/journey.h"
#include "world/movement/walk_fly_mgr.h"
#include "world/movement/walk_mgr.h"
#include "world/stage/scene_config.h"

namespace wm {
namespace {

using test::Journey;

constexpr char kNurseryEntry[] = "3020";

// There may be no scene configuration yet, for instance during a change of scene, and that counts
// as not there.
bool IsInNursery() {
    const Ref<SceneConfig> scene = WalkMgr::Instance().GetSceneConfig();
    return scene && scene->ID == WalkFlyMgr::kEggSceneId;
}

// The shortcut to the nursery is closed until its way is found, and then flies there.
TEST_F(Journey, Nursery) {
    EnterWorld();
    // The egg button may already be in reach from the last use. The main button is tapped only
    // when it is not, as a needless tap could fold the shortcuts away.
    const auto tapEggShortcut = [this] {
        WaitUntil("the shortcuts", [this] { return CanTap("ShortcutUI/ShortcutButton"); });
        if (!CanTap("ShortcutUI/EggButton")) {
            Tap("ShortcutUI/ShortcutButton");
        }
        WaitUntil("the egg shortcut", [this] { return CanTap("ShortcutUI/EggButton"); });
        Tap("ShortcutUI/EggButton");
    };
    tapEggShortcut();
    WaitForText("You have not found the way to the nursery yet.");

    // The same tap now has to end differently, so the opened entry is the only thing changed
    // between the two tries.
    Gm(Format("openmap {0}", kNurseryEntry));
    RunFor(1);
    tapEggShortcut();
    WaitFor("MessageBoxUI");
    Tap("MessageBoxUI/YesButton");
    WaitUntil("the nursery", [] { return IsInNursery(); });
    WaitFor("WalkJoystick");
    RunFor(2);
    Shot("nursery");
}

}  // namespace
}  // namespace wm
