#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/singleton.h"
#include "engine/base/handle.h"
#include "engine/base/list.h"

namespace wm {

class BaseUI;

/// The windows whose layouts the start-up loads ahead of use, and how far it has come with them. A window
/// that is not built yet keeps its place in a list as an empty handle.
class UIInitMgr : public Singleton<UIInitMgr> {
public:
    void Init();
    bool IsInited() const { return isInited; }

    /// Loaded before login.
    const List<Handle<BaseUI>>& GetPreLoadUIList() const { return preLoadUIList; }

    /// Loaded afterwards, while the game goes on towards the world.
    const List<Handle<BaseUI>>& GetEnterGameLoadUIList() const { return enterGameLoadUIList; }

    std::uint32_t AddBackThreadLoadNumber() { return ++backThreadLoadNumber; }
    std::uint32_t GetLoadedBackThreadCfgNumber() const { return backThreadLoadNumber; }
    void SetInitUIAllLoaded() { isInitUIAllLoaded = true; }

    /// Both lists are loaded, and so are the script library's own windows.
    bool IsInitUIAllLoaded() const;

    /// Whether a bundle's name holds that of a preloaded window.
    bool IsContainUIName(std::string_view assetName) const;

private:
    List<Handle<BaseUI>> preLoadUIList;
    List<Handle<BaseUI>> enterGameLoadUIList;
    List<std::string> uiNameList;
    std::uint32_t backThreadLoadNumber = 0;
    bool isInited = false;
    bool isInitUIAllLoaded = false;
};

}  // namespace wm
