#pragma once

#include "engine/base/callback.h"

namespace wm {

struct ItemConfig;

/// Some items can only be used at one place in the world.
namespace ItemPlace {

/// Whether the item has no place, or the player stands within `reach` of it, in its scene.
bool IsInReach(const ItemConfig& item, float reach);

/// Without a player in the world, nothing happens.
void WalkThere(const ItemConfig& item, Action<> onArrived);

}  // namespace ItemPlace

}  // namespace wm
