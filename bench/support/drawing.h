#pragma once

namespace wm::bench {

/// From now on, for the rest of the process, every frame is drawn and presented as the game draws it in play:
/// into an unseen window of the screen's size, with pictures unpacked on the workers. Call it before anything
/// has been drawn, since a process has one window and its pictures live in that window's context.
void DrawAsPlay();

}  // namespace wm::bench
