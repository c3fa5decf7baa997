#pragma once

#include <cstdint>

#include "config/config_registry.h"
#include "core/singleton.h"

namespace wm {

/// The two lists of tables that are loaded at start, and how far the second has come. Despite the names, all
/// loading happens on the main thread.
class ConfigInitMgr : public Singleton<ConfigInitMgr> {
public:
    /// The lists must outlive the manager.
    void Init(ConfigLists lists) {
        preLoadCfgActionList = lists.preLoad;
        backThreadCfgActionList = lists.others;
    }

    std::span<const ConfigListEntry> GetPreLoadCfgActionList() const { return preLoadCfgActionList; }
    std::span<const ConfigListEntry> GetBackThreadCfgActionList() const { return backThreadCfgActionList; }

    /// True once the second list and the script library's own tables are loaded.
    bool IsBackThreadLoadedFinished() const;
    void SetBackThreadLoadedFinished() { isBackThreadFinished = true; }

    std::uint32_t AddBackThreadLoadNumber() { return ++backThreadLoadNumber; }
    std::uint32_t GetLoadedBackThreadCfgNumber() const { return backThreadLoadNumber; }

    /// Loads the rune table again, the first time only.
    void LoadMostCostTimeCfg();

private:
    std::span<const ConfigListEntry> preLoadCfgActionList;
    std::span<const ConfigListEntry> backThreadCfgActionList;
    bool isBackThreadFinished = false;
    std::uint32_t backThreadLoadNumber = 0;
    bool isLoadMostCostTimeCfg = false;
};

}  // namespace wm
