#pragma once

#include <string>

namespace wm {

/// Switches to the login stage, and begins the login once that is reached.
void StartLogin(std::string sceneName = {});

}  // namespace wm
