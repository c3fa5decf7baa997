#pragma once

#include <string>
#include <string_view>

#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "ui/framework/base_ui.h"

namespace wm {

/// Keeps every window by name, knows which are open, and runs them each frame.
class UIMgr : public Singleton<UIMgr> {
public:
    static constexpr int MODAL_WIN_DEPTH = -4000;
    static constexpr int TOP_WIN_DEPTH = -6000;
    static constexpr int CENTER_WIN_DEPTH = -8000;
    static constexpr int BOTTOM_WIN_DEPTH = -10000;

    void Init();
    void Release();
    void Run();

    /// Until the first preloads are done no window is run, so queued requests wait.
    bool Inited() const { return isInited; }
    void SetInited() { isInited = true; }

    /// The parent of every layout. Throws when no scene has one.
    Handle<Node> UiRoot();

    bool IsContainUI(const std::string& name) const { return uiDict.Contains(name); }

    /// The window of a compiled or script class, made on first request. Empty when there is no such class.
    Handle<BaseUI> GetUI(const std::string& name);

    /// The same for compiled classes only; one that is not built yet is reported as pending.
    Handle<BaseUI> GetNativeUI(const std::string& name);

    /// The names of all `WM_WINDOW` classes.
    static List<std::string> WindowClassNames();

    /// In the order they opened.
    const List<Handle<BaseUI>>& GetAllOpenUIList() const { return allOpenWindowList; }

    // For `BaseUI`.
    void AddHasOpenWindowList(BaseUI& window, WindowGroupType group);
    void DelHasOpenWindowList(BaseUI& window, WindowGroupType group);

    // The sweeps spare the countdown, the guide and the system tips.
    void CloseAllUI();
    void CloseAllUI(std::string_view containsStr);
    void CloseAllUIExceptMainUI();

    /// Hides the windows of the child-top list, which nothing fills yet.
    void CloseAllChildTopUI();

    /// While the sweep of a stage switch asks its windows to hide. The hide outdates whatever a window still
    /// had waiting.
    bool IsSweeping() const { return isSweeping; }

    Event<Handle<BaseUI>> OnOpenUIAction;

    /// Raised when the window's close tweens have ended, before its `OnAfterClose`.
    Event<Handle<BaseUI>> OnCloseUIAction;

private:
    void SortHasOpenWindowListDepth(WindowGroupType group);
    void OpenMutexWindow(BaseUI& window);
    void CloseEach(const Callback<bool(BaseUI&)>& chosen);

    Handle<Node> uiRoot;
    OrderedMap<std::string, Ref<BaseUI>> uiDict;
    List<Handle<BaseUI>> childTopUIDict;
    List<Handle<BaseUI>> allOpenWindowList;
    OrderedMap<WindowGroupType, List<Handle<BaseUI>>> openWindowsByGroup;
    List<Handle<BaseUI>> mutexWindowList;
    bool isInited = false;
    bool isSweeping = false;
};

}  // namespace wm
