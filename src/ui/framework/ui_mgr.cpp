/*
 * Makes windows on first request, keeps them by name in `uiDict`, and orders the open ones by
 * depth. `GetUI` takes a class from the registry that `RegisterWindowClass` fills, or else asks
 * `WindowHost` for a script window. An opening window enters the open lists through
 * `AddHasOpenWindowList` and leaves them through `DelHasOpenWindowList`, but stays in `uiDict`, so
 * the next request gets the same object. The closing sweeps share `CloseEach`, and `Run` does
 * nothing until `SetInited` has been called.
 */
#include "ui/framework/ui_mgr.h"

#include "core/debug_log.h"
#include "core/edition.h"
#include "engine/base/pending.h"
#include "ui/framework/window_host.h"

namespace wm {
namespace {

constexpr int kDepthStep = 10;

// A function-local static is built at its first use, so a class can register from another file's
// static initializer, in whatever order those run.
auto& WindowClasses() {
    static OrderedMap<std::string, Ref<BaseUI> (*)()> classes;
    return classes;
}

std::optional<int> BaseDepth(WindowGroupType group) {
    switch (group) {
        case WindowGroupType::Top:
            return UIMgr::TOP_WIN_DEPTH;
        case WindowGroupType::Center:
            return UIMgr::CENTER_WIN_DEPTH;
        case WindowGroupType::Bottom:
            return UIMgr::BOTTOM_WIN_DEPTH;
        case WindowGroupType::Modal:
            return UIMgr::MODAL_WIN_DEPTH;
    }
    return std::nullopt;
}

bool SurvivesSweeps(std::string_view name) {
    return name == "TimeCountUI" || name == "GuideUI" || name == "SystemTipsUI";
}

void AddOnce(List<Handle<BaseUI>>& windows, BaseUI& window) {
    if (!windows.Contains(&window)) {
        windows.push_back(&window);
    }
}

}  // namespace

bool RegisterWindowClass(std::string_view name, Ref<BaseUI> (*create)()) {
    return WindowClasses().TryAdd(std::string(name), create);
}

List<std::string> UIMgr::WindowClassNames() {
    return WindowClasses().Keys();
}

void UIMgr::Init() {
    if (!Edition::IsVest()) {
        WindowHost::InitPreloads();
    }
}

void UIMgr::Release() {
    for (const auto& [name, window] : uiDict) {
        Guard(name, [&] { window->Release(); });
    }
    uiDict.clear();
    allOpenWindowList.clear();
    openWindowsByGroup.clear();
    mutexWindowList.clear();
}

void UIMgr::Run() {
    if (!isInited) {
        return;
    }
    for (const auto& [name, window] : uiDict) {
        Guard(name, [&] { window->Run(); });
    }
}

Handle<Node> UIMgr::UiRoot() {
    if (!uiRoot) {
        uiRoot = Node::FindInScenes("UI Root");
    }
    if (!uiRoot) {
        throw Error("No scene has a \"UI Root\"");
    }
    return uiRoot;
}

// The plain name is tried first, then the prefixed ones, so "BagUI" would also find a window kept
// as "Hot.BagUI". A new window is kept under the plain name. A failure is not kept, so each later
// request tries and logs again.
Handle<BaseUI> UIMgr::GetUI(const std::string& name) {
    for (const char* prefix : {"", "Hot.", "TRVX."}) {
        if (const Ref<BaseUI> known = uiDict.Get(prefix + name)) {
            return known;
        }
    }
    const auto create = WindowClasses().Get(name);
    const Ref<BaseUI> window = create ? create() : WindowHost::CreateScriptWindow(name);
    if (window) {
        uiDict.Set(name, window);
    } else {
        DebugLog::LogErrorFormat("There is no window class {0}", name);
    }
    return window;
}

Handle<BaseUI> UIMgr::GetNativeUI(const std::string& name) {
    if (!WindowClasses().Contains(name)) {
        Pending(name);
        return nullptr;
    }
    return GetUI(name);
}

void UIMgr::AddHasOpenWindowList(BaseUI& window, WindowGroupType group) {
    AddOnce(openWindowsByGroup[group], window);
    AddOnce(allOpenWindowList, window);
    // The window must be in its group's list by now, as this gives it its depth.
    SortHasOpenWindowListDepth(group);
    OpenMutexWindow(window);
    Guard("OnOpenUIAction", [&] { OnOpenUIAction(&window); });
}

// The windows left in the group keep their depths until the next open numbers them afresh.
void UIMgr::DelHasOpenWindowList(BaseUI& window, WindowGroupType group) {
    allOpenWindowList.Remove(&window);
    openWindowsByGroup[group].Remove(&window);
    Guard("OnCloseUIAction", [&] { OnCloseUIAction(&window); });
}

void UIMgr::SortHasOpenWindowListDepth(WindowGroupType group) {
    const List<Handle<BaseUI>>& windows = openWindowsByGroup[group];
    const auto base = BaseDepth(group);
    for (int index = 0; base && index < windows.Count(); ++index) {
        // A later window gets a higher depth: the third of the Top group gets -6000 + 10 * 2 =
        // -5980. The bases lie 2000 apart, so the 201st window of a group would reach the next
        // base.
        windows[index]->SetDepth(*base + kDepthStep * index);
    }
}

// Whichever window opens, the listed ones hide, but only a window with `isRepel` joins the list.
// Closing does not take it out again, hence the test for visibility.
void UIMgr::OpenMutexWindow(BaseUI& window) {
    for (const Handle<BaseUI> other : mutexWindowList) {
        if (other != &window && other->IsVisible()) {
            other->SetVisible(false);
        }
    }
    if (window.Info()->isRepel) {
        AddOnce(mutexWindowList, window);
    }
}

void UIMgr::CloseEach(const Callback<bool(BaseUI&)>& chosen) {
    for (const std::string& name : uiDict.Keys()) {
        Guard(name, [&] {
            BaseUI& window = *uiDict.At(name);
            if (!SurvivesSweeps(name) && chosen(window)) {
                window.SetVisible(false);
            }
        });
    }
}

void UIMgr::CloseAllUI() {
    // A hidden window too may have an open waiting, behind its closing animation or for the next frame, which
    // would come up over the next stage, the login among them; the hide cancels it. One with nothing waiting
    // drops the hide at once.
    const bool outerSweep = std::exchange(isSweeping, true);
    CloseEach([](BaseUI&) { return true; });
    // Putting back the former value, not false, keeps the flag up for an outer sweep when one runs
    // inside another.
    isSweeping = outerSweep;
}

void UIMgr::CloseAllUI(std::string_view containsStr) {
    // Matches the name of the scene node, not the key in `uiDict`; a window without a node is
    // passed over.
    CloseEach([containsStr](BaseUI& window) {
        return window.GetSceneNode() && Contains(window.GetSceneNode()->Name(), containsStr);
    });
}

void UIMgr::CloseAllUIExceptMainUI() {
    CloseEach([](BaseUI& window) { return !WindowHost::IsMainSceneUI(window); });
}

void UIMgr::CloseAllChildTopUI() {
    for (const Handle<BaseUI>& window : childTopUIDict) {
        window->SetVisible(false);
    }
}

}  // namespace wm
