#pragma once

#include "app/debug/game_debug_module.h"

namespace wm {

/// The page that stores the log switch.
class LogDebug : public IGameDebugModule {
protected:
    void DrawFuncGUI() override;
};

}  // namespace wm
