#pragma once

namespace wm {

class DrawList;

/// Issues draw calls to the current target. Only in a pass.
namespace Painter {

void Paint(const DrawList& list);

/// Runs the program in use over the whole viewport.
void CoverViewport();

}  // namespace Painter

}  // namespace wm
