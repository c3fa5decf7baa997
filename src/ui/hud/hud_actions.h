#pragma once

#include <string>
#include <string_view>

namespace wm {

/// What the HUD's buttons have in common.
namespace HudActions {

bool HasTeamPet();

/// The same, and a player who has none is told to get a first pet.
bool CheckHasTeamPet();

/// Shows the window of that class; nothing when this client has none.
void OpenWindow(const std::string& className);

/// The same for a window of the script library, which it opens by its "Show".
void OpenScriptWindow(std::string_view name);

}  // namespace HudActions

}  // namespace wm
