#include "ui/framework/ui_mgr.h"

#include "core/debug_log.h"
#include "core/edition.h"
#include "engine/base/clock.h"
#include "engine/base/pending.h"
#include "engine/scene/prefab.h"
#include "ui/framework/launch_windows.h"
#include "ui/framework/window_host.h"

namespace wm {
namespace {

constexpr int kDepthStep = 10;
constexpr double kReleaseSweepSeconds = 5;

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
    closedSince.clear();
    nextReleaseSweep = 0;
}

void UIMgr::Run() {
    if (!isInited) {
        return;
    }
    for (const auto& [name, window] : uiDict) {
        Guard(name, [&] { window->Run(); });
    }
    if (Time::UnscaledNow() >= nextReleaseSweep) {
        nextReleaseSweep = Time::UnscaledNow() + kReleaseSweepSeconds;
        ReleaseLongClosed();
    }
}

// A long game opens most windows once; without this every layout it ever opened stays in memory.
void UIMgr::ReleaseLongClosed() {
    const double now = Time::UnscaledNow();
    int closedCount = 0;
    double earliest = now;
    std::size_t bytes = 0;
    for (const auto& [name, window] : uiDict) {
        if (MayRelease(name, *window)) {
            if (!closedSince.Contains(name)) {
                closedSince.Set(name, {now, LayoutBytes(*window)});
            }
            const Closed& closed = closedSince.At(name);
            earliest = std::min(earliest, closed.since);
            bytes += closed.bytes;
            ++closedCount;
        }
    }
    // The window closed first goes whenever any goes by its lifetime, so most sweeps see at once that none
    // does, and allocate nothing.
    const bool isWithinBudget = bytes <= kClosedBudgetBytes;
    if (closedCount <= kKeptClosedWindows || (now - earliest <= kClosedLifetimeSeconds && isWithinBudget)) {
        return;
    }
    List<std::string> closed;
    for (const auto& [name, window] : uiDict) {
        if (MayRelease(name, *window)) {
            closed.push_back(name);
        }
    }
    closed.Sort([this](const std::string& a, const std::string& b) {
        return closedSince.At(a).since > closedSince.At(b).since;
    });
    std::size_t kept = 0;
    for (int index = 0; index < closed.Count(); ++index) {
        const Closed& window = closedSince.At(closed[index]);
        const bool isLongClosed = now - window.since > kClosedLifetimeSeconds;
        const bool isPastBudget = kept + window.bytes > kClosedBudgetBytes;
        if (index >= kKeptClosedWindows && (isLongClosed || isPastBudget)) {
            ReleaseWindow(closed[index]);
        } else {
            kept += window.bytes;
        }
    }
}

std::size_t UIMgr::LayoutBytes(BaseUI& window) {
    std::size_t nodes = 0;
    if (const Handle<Node> root = window.GetSceneNode()) {
        root->Visit([&](Node&) { ++nodes; });
    }
    return nodes * Prefab::kBytesANode;
}

// Script windows and those of the launch scene cannot be made again as they were first.
bool UIMgr::MayRelease(const std::string& name, BaseUI& window) const {
    return window.GetSceneNode() && !window.IsVisible() && !window.IsUIAnimating() &&
           WindowClasses().Contains(name) && !IsInLaunchScene(name) && !SurvivesSweeps(name) &&
           WindowHost::MayReleaseClosed(window);
}

void UIMgr::ReleaseWindow(const std::string& name) {
    const Ref<BaseUI> window = uiDict.At(name);
    uiDict.Remove(name);
    closedSince.Remove(name);
    mutexWindowList.Remove(window);
    Guard(name, [&] { window->Release(); });
}

// The entry is made at the open, so that a close, which may come in a game at rest, allocates nothing.
void UIMgr::NoteOpen(const BaseUI& window) {
    for (const auto& [name, known] : uiDict) {
        if (known.Get() == &window && !closedSince.Contains(name)) {
            closedSince.Set(name, {Time::UnscaledNow(), 0});
        }
    }
}

void UIMgr::NoteClosed(const BaseUI& window) {
    for (const auto& [name, known] : uiDict) {
        if (known.Get() == &window) {
            closedSince.Set(name, {Time::UnscaledNow(), LayoutBytes(*known)});
        }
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
    NoteOpen(window);
    AddOnce(openWindowsByGroup[group], window);
    AddOnce(allOpenWindowList, window);
    SortHasOpenWindowListDepth(group);
    OpenMutexWindow(window);
    Guard("OnOpenUIAction", [&] { OnOpenUIAction(&window); });
}

void UIMgr::DelHasOpenWindowList(BaseUI& window, WindowGroupType group) {
    allOpenWindowList.Remove(&window);
    openWindowsByGroup[group].Remove(&window);
    NoteClosed(window);
    Guard("OnCloseUIAction", [&] { OnCloseUIAction(&window); });
}

void UIMgr::SortHasOpenWindowListDepth(WindowGroupType group) {
    const List<Handle<BaseUI>>& windows = openWindowsByGroup[group];
    const auto base = BaseDepth(group);
    for (int index = 0; base && index < windows.Count(); ++index) {
        windows[index]->SetDepth(*base + kDepthStep * index);
    }
}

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
    const bool outerSweep = std::exchange(isSweeping, true);
    for (const std::string& name : uiDict.Keys()) {
        Guard(name, [&] {
            BaseUI& window = *uiDict.At(name);
            if (!SurvivesSweeps(name) && chosen(window)) {
                window.SetVisible(false);
            }
        });
    }
    isSweeping = outerSweep;
}

void UIMgr::CloseAllUI() {
    // A hidden window too may have an open waiting, behind its closing animation or for the next frame; the
    // hide cancels it. One with nothing waiting drops the hide at once.
    CloseEach([](BaseUI&) { return true; });
}

void UIMgr::CloseAllUI(std::string_view containsStr) {
    CloseEach([containsStr](BaseUI& window) {
        return window.GetSceneNode() && Contains(window.GetSceneNode()->Name(), containsStr);
    });
}

void UIMgr::CloseAllUIExceptMainUI() {
    CloseEach([](BaseUI& window) { return !WindowHost::IsMainSceneUI(window); });
}

}  // namespace wm
