#pragma once

#include "engine/base/handle.h"
#include "engine/base/list.h"

namespace wm {

class BaseUI;

/// Which windows make up the HUD, and what each does when the HUD is shown or hidden.
namespace HudRules {

/// Those that exist, in the order in which they are handled.
List<Handle<BaseUI>> Windows();
void Apply(BaseUI& window, bool hudVisible);

/// False between scenes.
bool HasScene();

/// In a gym or a repetition, where most of the HUD is put away.
bool IsInClosedRegion();
bool IsInGym();
bool IsInHuntingZone();

}  // namespace HudRules

}  // namespace wm
