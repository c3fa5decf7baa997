#pragma once

#include <functional>
#include <string>

#include "engine/base/list.h"
#include "engine/scene/node.h"
#include "support/game/window_test.h"

namespace wm::test {

/// Drags the list at `list` (a scroll view) up, a view at a time, until it shows its last place, and checks
/// after each drag, once `settle` ran, that every place within the clip holds its row, on and where the
/// grid's order puts it. `rows` are in the grid's order, `columns` to a line. Tells whether the last place
/// came into view.
bool ShowsEachRowInPlaceToTheEnd(WindowTest& test, const std::string& list, const List<Handle<Node>>& rows,
                                 int columns, const std::function<void()>& settle);

/// Drags the list at `list` (a scroll view) by `delta`, `drags` times, and before each drag has `check` look
/// at every row of its grid that runs, all but the template named `templateName`. Gives how many times a
/// dormant row was passed by.
int CheckRunningRowsWhileDragging(WindowTest& test, const std::string& list, Vec2 delta, int drags,
                                  const std::string& templateName,
                                  const std::function<void(const Node&)>& check,
                                  const std::function<void()>& settle);

}  // namespace wm::test
