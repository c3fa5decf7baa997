#pragma once

#include "ui/framework/base_ui.h"
#include "ui/hud/currency_ui_type.h"

namespace wm {

/// Makes its window a full-screen one: alone on the screen, not animated, with a "BackButton", the border
/// background and the currency bar. The window calls `PreOpen`, `AfterOpen` and `PreClose` from its hooks.
class MainUIBackWidget : public UIView {
public:
    MainUIBackWidget(Handle<Node> container, Handle<BaseUI> baseUI,
                     eCurrencyUIType eCUIType = eCurrencyUIType::eCUIT_Normal);

    /// `PreOpen` for a window without a back bar.
    static void PreOpenHanle(Handle<BaseUI> window);

    /// Has a window without a back bar hidden whenever a full-screen one opens.
    static void AddMutexBack(Handle<BaseUI> window);
    static bool IsOpenFullScreenUI() { return isOpenFullScreenUI; }

    void PreOpen() { PreOpenHanle(baseUI); }
    void AfterOpen(bool showCurrency = true);

    /// `AfterOpen` with the currency bar at the right.
    void RightOpen(bool showCurrency = true);
    void PreClose();

    /// Runs after the back button has asked the window to hide.
    void SetBackButtonAction(Action<> action) { onBackButtonAction = std::move(action); }
    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    bool IsVisible() const { return parentGO->ActiveSelf(); }

private:
    void OnBack();

    static inline List<Handle<BaseUI>> mutexBaseUIList;
    static inline Handle<BaseUI> lastOpened;
    static inline bool isOpenFullScreenUI = false;

    Handle<BaseUI> baseUI;
    eCurrencyUIType eCUIType;
    Action<> onBackButtonAction;
};

}  // namespace wm
