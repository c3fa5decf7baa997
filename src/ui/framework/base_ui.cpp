#include "ui/framework/base_ui.h"

#include "assets/local_asset_mgr.h"
#include "core/co_delegator.h"
#include "core/debug_log.h"
#include "core/edition.h"
#include "engine/gui/event_listener.h"
#include "engine/gui/picture_widget.h"
#include "engine/gui/ui_root.h"
#include "engine/gui/widget.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/layers.h"
#include "engine/scene/prefab.h"
#include "engine/tween/tweener.h"
#include "ui/framework/launch_windows.h"
#include "ui/framework/layouts_ahead.h"
#include "ui/framework/ui_mgr.h"
#include "ui/framework/window_host.h"

namespace wm {
namespace {

constexpr std::string_view kLoadingWindow = "LoadingUI";

// For a layout that gives its root no depth of its own.
int DefaultPanelDepth(WindowGroupType group) {
    constexpr int kBottom = 100;
    constexpr int kCenter = 200;
    constexpr int kTop = 300;
    constexpr int kModal = 400;
    switch (group) {
        case WindowGroupType::Bottom:
            return kBottom;
        case WindowGroupType::Top:
            return kTop;
        case WindowGroupType::Modal:
            return kModal;
        default:
            return kCenter;
    }
}

Handle<Node> AddBuiltIn(std::string_view path, std::string_view name, Handle<Node> parent) {
    const Ref<Prefab> prefab = LocalAssetMgr::Instance().LoadResource<Prefab>(path, name);
    return prefab ? prefab->Instantiate(std::move(parent)) : nullptr;
}

bool BlursMainCamera(const Handle<BaseUI>& window) {
    return window && window->Info() && window->Info()->isBlurMainCamera;
}

// The request being carried out stays, first in the queue.
void DropWaitingRequests(List<bool>& requests, bool oneIsUnderway) {
    const int kept = oneIsUnderway ? 1 : 0;
    while (requests.Count() > kept) {
        requests.pop_back();
    }
}

}  // namespace

Handle<BaseUI> ObtainWindow(const std::type_info& windowClass, bool (*isOfClass)(BaseUI&)) {
    const Handle<BaseUI> window = UIMgr::Instance().GetUI(TypeName(windowClass));
    if (!window || !isOfClass(*window)) {
        return nullptr;
    }
    if (WindowHost::ArePreloadsDone()) {
        window->CheckLoadResource();
    }
    return window;
}

std::string BaseUI::ResourceName() {
    return TypeName(typeid(*this));
}

void BaseUI::LoadResource() {
    if (parentGO) {
        return;
    }
    const std::string name = ResourceName();
    const Handle<Node> placed = IsInLaunchScene(name) ? UIMgr::Instance().UiRoot()->Find(name) : nullptr;
    // A layout read ahead let go of its bundle then.
    const bool isFromBundle = !placed && !LayoutsAhead::Instance().IsHeld(name);
    parentGO = placed ? placed : InstantiateLayout(name);
    if (!parentGO) {
        return;
    }
    layoutName = name;
    isHasOpen = name == kLoadingWindow;
    if (isHasOpen) {
        WindowHost::ShowBorderBackground();
    }
    parentGO->SetName(name);
    parentGO->SetActive(isHasOpen);
    OnResourceLoaded();
    if (isFromBundle) {
        WindowHost::UnloadLayoutBundle("ui/" + ToLower(name));
    }
}

Handle<Node> BaseUI::InstantiateLayout(const std::string& name) {
    Ref<Prefab> layout = LayoutsAhead::Instance().Take(name);
    if (!layout) {
        layout = LocalAssetMgr::Instance().LoadUIForOneWindow(name);
    }
    const Handle<Node> root = layout ? Prefab::Place(std::move(layout), UIMgr::Instance().UiRoot()) : nullptr;
    if (!Contains(name, kLoadingWindow) && !Edition::IsVest()) {
        WindowHost::CountLoadedLayout("ui/" + ToLower(name));
    }
    return root;
}

void BaseUI::OnResourceLoaded() {
    uiPanel = parentGO->GetOrAdd<Panel>();
    baseUIInfo = parentGO->GetOrAdd<BaseUIInfo>();
    baseUIInfo->InitBaseInfo();
    if (uiPanel->Depth() == 0) {
        uiPanel->SetDepth(DefaultPanelDepth(baseUIInfo->groupType));
    }
    if (baseUIInfo->groupType == WindowGroupType::Modal && baseUIInfo->IsHasModal) {
        AddBuiltIn("Prefab/Component", "ModalMask", parentGO);
    }
    if (baseUIInfo->isCloseOnBlur) {
        if (const Handle<Node> blur = AddBuiltIn("Prefab/Component", "CloseOnBlur", parentGO)) {
            EventListener::Of(blur)->onClick.Add(this, &BaseUI::OnClickEmptyCloseWindow);
        }
    }
    parentGO->SetLayerRecursively(Layers::kUI);
    OnAdapterScreen();
    Screen::OnResized().Add(parentGO.Get(), {this, &BaseUI::OnAdapterScreen});
    OnInitUICtrl();
    InitLocalLanguage();
    if (baseUIInfo->isRepelSeceneUI) {
        WindowHost::AddSceneRepelUI(*this);
    }
}

bool BaseUI::CheckLoadResource() {
    if (parentGO) {
        return true;
    }
    LoadResource();
    if (!parentGO) {
        DebugLog::LogError(ResourceName());
        return false;
    }
    parentGO->SetActive(false);
    return true;
}

void BaseUI::SetVisible(bool visible, bool playPositionAnim) {
    if (!CheckLoadResource()) {
        return;
    }
    // A sweep's hide must not let an open that waits come after it.
    if (!visible && UIMgr::Instance().IsSweeping()) {
        DropWaitingRequests(uiVisibleStateList, isUIAnimating);
    }
    uiVisibleStateList.push_back(visible);
    if (uiVisibleStateList.Count() > 1 || isUIAnimating) {
        return;
    }
    if (visible) {
        DoOpen(playPositionAnim);
    } else {
        DoClose(playPositionAnim);
    }
}

void BaseUI::Run() {
    if (uiVisibleStateList.empty() || isUIAnimating) {
        return;
    }
    if (uiVisibleStateList.front() == IsVisible()) {
        uiVisibleStateList.RemoveAt(0);
    } else if (uiVisibleStateList.front()) {
        DoOpen(false);
    } else {
        DoClose(false);
    }
}

void BaseUI::DoOpen(bool playPositionAnim) {
    // The HUD asks its windows to show every second: one already open needs no task.
    if (isHasOpen) {
        FinishRequest();
        return;
    }
    const UIAnimType mask = playPositionAnim ? baseUIInfo->MoveOutAnimTypeMask : baseUIInfo->openAnimTypeMask;
    isUIAnimating = true;
    CoDelegator::Coroutine(OpenTask(mask), parentGO.Get());
}

void BaseUI::DoClose(bool playPositionAnim) {
    if (!isHasOpen) {
        FinishRequest();
        return;
    }
    const UIAnimType mask =
        playPositionAnim ? baseUIInfo->MoveOutAnimTypeMask : baseUIInfo->closeAnimTypeMask;
    isUIAnimating = true;
    CoDelegator::Coroutine(CloseTask(mask), parentGO.Get());
}

// A hook that fails must not leave the window stuck half-way, where it could never be closed. The name is the
// one kept at load: working it out from the class would allocate on every open and close.
void BaseUI::CallHook(void (BaseUI::*hook)()) {
    Guard(layoutName, [&] { (this->*hook)(); });
}

void BaseUI::PrepareFilledPictures() {
    if (isHasOpen && !hasShown) {
        Guard(layoutName, [this] { pictures.Prepare(*parentGO); });
    }
}

Task BaseUI::OpenTask(UIAnimType mask) {
    if (isHasOpen) {
        FinishRequest();
        co_return;
    }
    if (baseUIInfo->isPlaySoundSFX && !WindowHost::IsInLaunchStage()) {
        WindowHost::PlaySound("SFX_UI_OPEN");
    }
    CallHook(&BaseUI::OnPreOpen);
    // Its pictures unpack while the frames before its first one run.
    Guard(layoutName, [this] { pictures.Prepare(*parentGO); });
    isHasOpen = true;
    // Of the windows whose panels have one depth, the latest is drawn on top.
    parentGO->SetSiblingIndex(parentGO->Parent()->ChildCount());
    UIMgr::Instance().AddHasOpenWindowList(*this, baseUIInfo->groupType);
    co_await EndOfFrame();
    // What the request's caller filled in after it (a list's rows, their icons) unpacks beside the rest, not
    // a frame behind: on later opens those pictures are mostly in the driver already.
    if (!std::exchange(hasShown, true)) {
        Guard(layoutName, [this] { pictures.Prepare(*parentGO); });
    }
    if (mask == UIAnimType::None) {
        co_await EndOfFrame();
    }
    parentGO->SetActive(true);
    ResetAnimDuration(mask, afterAnimaOpen, true);
}

Task BaseUI::CloseTask(UIAnimType mask) {
    if (!isHasOpen) {
        FinishRequest();
        co_return;
    }
    CallHook(&BaseUI::OnPreClose);
    // Walked as the window stands when last seen, after the frames that laid it out: its next open then walks
    // only what changed while it was closed.
    Guard(layoutName, [this] { pictures.Prepare(*parentGO); });
    isHasOpen = false;
    if (mask == UIAnimType::None) {
        co_await EndOfFrame();
    }
    ResetAnimDuration(mask, afterAnimaClose, false);
}

void BaseUI::ResetAnimDuration(UIAnimType mask, Action<> onFinished, bool forward) {
    const BaseUIInfo::Tweens tweens = baseUIInfo->SelectTweens(mask);
    Handle<Tweener> longest;
    for (const Handle<Tweener>& tween : tweens) {
        if (tween && (!longest || tween->duration > longest->duration)) {
            longest = tween;
        }
    }
    if (!longest) {
        onFinished();
        return;
    }
    longest->AddOnFinishedOnce(std::move(onFinished));
    for (const Handle<Tweener>& tween : tweens) {
        if (tween) {
            tween->Play(forward);
        }
    }
}

void BaseUI::AfterAnimaOpen() {
    CallHook(&BaseUI::OnAdapterScreen);
    uiPanel->SetAlpha(1);
    CallHook(&BaseUI::OnAfterOpen);
}

void BaseUI::AfterAnimaClose() {
    parentGO->SetActive(false);
    UIMgr::Instance().DelHasOpenWindowList(*this, baseUIInfo->groupType);
    CallHook(&BaseUI::OnAfterClose);
}

void BaseUI::OnClickEmptyCloseWindow() {
    // A tap while it opens closes it. A second tap while it closes would end the close early, and an open
    // that waits could start under it, to be hidden when the fading close ends.
    if (isHasOpen) {
        DoClose(false);
    }
}

void BaseUI::CloseOnClick(std::string_view path) {
    OnClick(path, [this] { SetVisible(false); });
}

void BaseUI::FinishRequest() {
    isUIAnimating = false;
    if (!uiVisibleStateList.empty()) {
        uiVisibleStateList.RemoveAt(0);
    }
}

void BaseUI::OnAdapterScreen() {
    if (!parentGO) {
        return;
    }
    parentGO->SetLocalScale(Vec3(GuiSpace::FitScale()));
}

void BaseUI::OnPreOpen() {
    if (const Handle<Camera> camera = baseUIInfo->isBlurMainCamera ? Camera::Main() : nullptr) {
        cameraBlur = camera->GetNode()->GetOrAdd<BlurOptimized>();
        cameraBlur->SetEnabled(true);
    }
    SetMark(false);
}

void BaseUI::OnAfterOpen() {
    FinishRequest();
    if (!Edition::IsVest()) {
        WindowHost::ReportOpened(parentGO->Name());
    }
}

void BaseUI::OnAfterClose() {
    if (cameraBlur && !UIMgr::Instance().GetAllOpenUIList().Any(BlursMainCamera)) {
        cameraBlur->SetEnabled(false);
    }
    FinishRequest();
}

void BaseUI::Release() {
    if (parentGO) {
        parentGO->Destroy();
    }
    parentGO = nullptr;
    baseUIInfo = nullptr;
    uiPanel = nullptr;
    markObject = nullptr;
    cameraBlur = nullptr;
    depth = kNoDepth;
    isHasOpen = false;
}

void BaseUI::SetMark(bool active) {
    if (active && !markObject) {
        markObject = AddBuiltIn("Prefab", "MarkObject", parentGO);
    }
    if (!markObject) {
        return;
    }
    markObject->SetActive(active);
    if (active) {
        markObject->Get<Widget>()->SetDepth(GetDeepestDepth());
    }
}

int BaseUI::GetDeepestDepth() const {
    int deepest = 0;
    if (parentGO) {
        for (const Handle<Widget>& widget : parentGO->GetAllInChildren<Widget>()) {
            deepest = std::max(deepest, widget->DepthInPanel());
        }
    }
    return deepest;
}

}  // namespace wm
