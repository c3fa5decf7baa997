#pragma once

#include <optional>

#include "engine/gui/widget.h"

namespace wm {

/// Sizes and moves a widget so that it covers `area` of its parent's space.
void PlaceWidget(Widget& widget, const Rect& area);

/// The rectangle of the node's own clipping panel or widget, in its space; empty when neither has an area.
/// That of a scroll view is its home.
std::optional<Rect> OwnRect(const Node& node);

/// `OwnRect` less the padding on each side.
Rect InnerRect(const Node& node, Vec2 padding);

/// Moves a node within its parent's plane.
void SetLocalXY(Node& node, Vec2 position);

/// A movement in the GUI's world, in the units of the node's space.
Vec2 ToLocalDelta(const Node& node, Vec2 worldDelta);

/// Brings the anchors, flows and waiting grids and tables on and below the node up to date now, for code that
/// is about to measure them. Children that are switched off are left out.
void RefreshLayout(Node& node);
void RefreshChildLayouts(Node& node);

}  // namespace wm
