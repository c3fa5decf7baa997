#pragma once

#include <string>

#include "world/game_stage.h"

namespace wm {

/// Tells the player that a scene could not be loaded, and leads back to the login.
void OnSceneFailure(eGameStage target, const std::string& sceneName);

}  // namespace wm
