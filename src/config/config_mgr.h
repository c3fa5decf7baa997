#pragma once

#include "config/config_registry.h"
#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/task.h"

namespace wm {

/// Loads the tables at start, one a frame, so that the loading screen keeps drawing.
class ConfigMgr : public Singleton<ConfigMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    /// Loads the first list, and then sets the second going.
    Task LoadingConfig(ConfigLists lists);

    /// How many tables of the first list are in, and how many it has.
    Event<int, int> OnLoadConfigAction;

    /// The first list is in and the script library's modules are ready. The second list may still be loading.
    Event<> OnLoadAllConfigFinishedAction;

private:
    void OnNewABUpdate() {}

    Task startLoadBackThreadLoadConfig();
    Task hotAppLoadFinishedHandle();
};

}  // namespace wm
