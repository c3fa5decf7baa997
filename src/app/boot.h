#pragma once

/// The beginning of the game, once the configuration is in force and the saved settings are open.
namespace wm::Boot {

/// Sets up what it takes to show a message box, and loads the first scene.
void Start();

/// Makes the node "SDKMgr", unless it exists.
void RequireSdkChooser();

}  // namespace wm::Boot
