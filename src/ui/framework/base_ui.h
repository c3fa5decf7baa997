#pragma once

#include <limits>
#include <string>

#include "engine/base/list.h"
#include "engine/base/task.h"
#include "engine/gui/picture_widget.h"
#include "ui/framework/base_ui_info.h"
#include "ui/framework/ui_view.h"

namespace wm {

class BlurOptimized;
class Panel;

/// A window: one object for the whole run, with one layout under "UI Root" that is loaded on first use.
/// Requests to show and hide it are carried out one after another. An override of a hook calls its base.
class BaseUI : public UIView {
public:
    static constexpr int kNoDepth = std::numeric_limits<int>::min();

    void LoadResource();

    /// Loads the layout, hidden, if need be. False, with an error in the log, when there is none.
    bool CheckLoadResource();

    /// Only a request that is carried out at once plays the position animation.
    void SetVisible(bool visible, bool playPositionAnim = false);

    /// From the first step of opening to the first step of closing.
    bool IsVisible() const { return isHasOpen; }
    bool IsUIAnimating() const { return isUIAnimating; }

    /// The window's number among the open ones of its group. Drawing goes by the depth of its panel.
    int Depth() const { return depth; }
    void SetDepth(int value) { depth = value; }

    /// Empty until the layout is loaded.
    Handle<BaseUIInfo> Info() const { return baseUIInfo; }

    /// Covers the window against taps, while it plays a show.
    void SetMark(bool active);
    int GetDeepestDepth() const;

    /// The name of the layout; by default that of the class.
    virtual std::string ResourceName();

    /// Of the pop-ups that wait to be shown, the highest goes first.
    virtual int GetOpenPrority() { return 0; }

    /// Once, after the start-up has preloaded the window.
    virtual void Init() {}
    virtual void Release();
    virtual void Run();

protected:
    // After each load of the layout, in this order.
    virtual void OnAdapterScreen();
    virtual void OnInitUICtrl() {}
    virtual void InitLocalLanguage() {}

    /// Subscribe and fill here. The layout is still inactive.
    virtual void OnPreOpen();
    virtual void OnAfterOpen();

    /// Unsubscribe here.
    virtual void OnPreClose() {}
    virtual void OnAfterClose();

    /// Makes the button at `path` hide the window.
    void CloseOnClick(std::string_view path);

    /// For a window that fills its parts right after asking to open, the first time: their pictures start
    /// unpacking now, rather than at the end of the frame, which a window's first frame takes long to reach.
    void PrepareFilledPictures();

    void DoOpen(bool playPositionAnim);
    void DoClose(bool playPositionAnim);

    Handle<BaseUIInfo> baseUIInfo;
    Handle<Panel> uiPanel;

private:
    Handle<Node> InstantiateLayout(const std::string& name);
    void OnResourceLoaded();
    void CallHook(void (BaseUI::*hook)());
    Task OpenTask(UIAnimType mask);
    Task CloseTask(UIAnimType mask);
    void ResetAnimDuration(UIAnimType mask, Action<> onFinished, bool forward);
    void AfterAnimaOpen();
    void AfterAnimaClose();
    void OnClickEmptyCloseWindow();
    void FinishRequest();

    // Made once: a window opens and closes at any time, also in a game at rest.
    const Action<> afterAnimaOpen{this, &BaseUI::AfterAnimaOpen};
    const Action<> afterAnimaClose{this, &BaseUI::AfterAnimaClose};

    Handle<Node> markObject;
    Handle<BlurOptimized> cameraBlur;
    List<bool> uiVisibleStateList;
    std::string layoutName;
    int depth = kNoDepth;
    bool isHasOpen = false;
    bool isUIAnimating = false;
    /// Once it has been opened.
    bool hasShown = false;
    /// What its last open found to prepare, so that the next walks only what changed while it was closed.
    PictureWidget::Kept pictures;
};

bool RegisterWindowClass(std::string_view name, Ref<BaseUI> (*create)());

/// The window of that class, made if need be, with its layout loaded once the preloads are done. Empty, with
/// nothing loaded, when what is registered under the class's name is of another class.
Handle<BaseUI> ObtainWindow(const std::type_info& windowClass, bool (*isOfClass)(BaseUI&));

/// The base of each window class `T`, which also needs a line `WM_WINDOW(T);` in its source file.
template <class T>
class TBaseUI : public BaseUI {
public:
    /// Throws when there is no such window.
    static T& Instance() {
        static Handle<BaseUI> instance;
        if (!instance) {
            instance =
                ObtainWindow(typeid(T), [](BaseUI& window) { return dynamic_cast<T*>(&window) != nullptr; });
        }
        return *instance.template As<T>();
    }
};

#define WM_WINDOW(Class)                                    \
    [[maybe_unused]] static const bool k##Class##IsWindow = \
        RegisterWindowClass(#Class, []() -> Ref<BaseUI> { return MakeRef<Class>(); })

}  // namespace wm
