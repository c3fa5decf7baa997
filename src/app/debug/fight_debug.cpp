#include "app/debug/game_debug_module.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/log.h"

namespace wm {

/// The battle's page of the developers' panel.
class FightDebug : public IGameDebugModule {
protected:
    void DrawFuncGUI() override {
        DebugFunc(MsgCfgTool::GetMessage("FightDebug_0"), [] { Log::Info("Fight1"); });
    }
};

WM_COMPONENT(FightDebug);

}  // namespace wm
