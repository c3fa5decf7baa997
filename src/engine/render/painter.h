#pragma once

namespace wm {

class DrawList;

/// Issues draw calls to the current target. Only in a pass.
namespace Painter {

/// Under the software driver, a view's triangles go to it in parts of at least this many, as the view is
/// drawn: it holds what it has been given until then, and a crowd's frame held tens of megabytes.
constexpr int kTrianglesPerHandOver = 32768;

void Paint(const DrawList& list);

/// Runs the program in use over the whole viewport.
void CoverViewport();

}  // namespace Painter

}  // namespace wm
