#pragma once

namespace wm::GameCheckTool {

/// True when the player *may* leave the current scene for another activity. A hint says so when not.
bool CheckInCantLeaveScene();

}  // namespace wm::GameCheckTool
