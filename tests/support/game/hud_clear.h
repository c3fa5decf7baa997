#pragma once

#include <string>

#include "engine/base/handle.h"

namespace wm {
class Node;
class SceneObject;
}  // namespace wm

namespace wm::test {

/// The first two controls on the screen that lie over each other, as "A over B"; empty when none do. A
/// control is whatever takes touches, with the captions beneath it. One inside another, and one of a window's
/// controls on that window's own panel, are meant to be so; what lies behind a window's shade is left out.
/// Touches count as well as pictures: a control that another one, unseen or in sight, keeps from being
/// touched where it is seen is listed as "A takes the touches of B".
std::string OverlappingControls();

/// The first of the townsfolk's names that a window covers or the screen's edge cuts; empty when none is.
std::string HiddenNamePlate();

/// The first two names over heads, the townsfolk's and the players', that run into each other on screen, as
/// "A on B"; empty when none do.
std::string OverlappingNamePlates();

/// The first picture or text of another window drawn over one of the window's own, as "A over B"; empty
/// when none is. Full-screen shades, which only dim what is behind them, do not count.
std::string WhatLiesOver(Handle<Node> window);

/// What of the window lies over the object's body on screen; empty when nothing does. The window's shade,
/// which only dims the world, does not count.
std::string WhatHides(const SceneObject& object, Handle<Node> window);

}  // namespace wm::test
