#pragma once

#include "engine/base/math.h"

namespace wm {

/// Where a walk up to a townsperson stops: at `stop`, the point on the player's way `distance` short of them,
/// unless that puts one of the two in front of the other as the camera sees them; then the stop turns about
/// the townsperson, at the same distance, until a body's width lies between the two on screen, to the side
/// the player comes from.
Vec3 StopBesideOnScreen(Vec3 stop, Vec3 npc, float distance);

}  // namespace wm
