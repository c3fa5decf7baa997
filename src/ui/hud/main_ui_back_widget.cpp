/*
 * Keeps full-screen windows exclusive and manages the background and currency bar they share. The
 * window list, the last opened window and the full-screen flag are static, so all widgets act on
 * one common state. PreOpen hides the other listed windows and claims that state, AfterOpen puts
 * up the bars, and PreClose gives both back unless another window has taken over.
 */
#include "ui/hud/main_ui_back_widget.h"

#include "core/edition.h"
#include "items/currency/currency_ui.h"
#include "ui/hud/background_ui.h"
#include "world/movement/auto_walk_mgr.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

void StopAutoWalk() {
    if (!AutoWalkMgr::Instance().IsAutoWalk()) {
        return;
    }
    // There may be no player object; the auto-walk is cleared even then.
    if (const Ref<PlayerObject>& player = PlayerMgr::Instance().GetPlayerObject()) {
        player->StopWalk();
    }
    AutoWalkMgr::Instance().Clear(true);
}

}  // namespace

MainUIBackWidget::MainUIBackWidget(Handle<Node> container, Handle<BaseUI> baseUI, eCurrencyUIType eCUIType)
    : UIView(std::move(container)), baseUI(baseUI), eCUIType(eCUIType) {
    // The animation settings are changed on the window's own info, and the window joins the shared
    // list, so the next full-screen window will hide it.
    const Handle<BaseUIInfo> info = baseUI->Info();
    info->openAnimTypeMask = UIAnimType::None;
    info->closeAnimTypeMask = UIAnimType::None;
    info->MoveOutAnimTypeMask = UIAnimType::None;
    AddMutexBack(baseUI);
    OnClick("BackButton", [this] { OnBack(); });
}

void MainUIBackWidget::PreOpenHanle(Handle<BaseUI> window) {
    for (const Handle<BaseUI>& other : mutexBaseUIList) {
        if (other && other != window && other->IsVisible()) {
            other->SetVisible(false);
        }
    }
    // Only now, since hiding the others clears the flag.
    isOpenFullScreenUI = true;
    lastOpened = window;
    if (!Edition::IsVest()) {
        StopAutoWalk();
    }
}

void MainUIBackWidget::AddMutexBack(Handle<BaseUI> window) {
    if (!mutexBaseUIList.Contains(window)) {
        mutexBaseUIList.push_back(window);
    }
}

void MainUIBackWidget::AfterOpen(bool showCurrency) {
    BackgroundUI::Instance().SetActive(true);
    if (showCurrency) {
        CurrencyUI::Instance().ShowUIByOtherUI(true, eCUIType);
    } else {
        CurrencyUI::Instance().SetVisible(false);
    }
}

void MainUIBackWidget::RightOpen(bool showCurrency) {
    if (showCurrency) {
        // The position is set before AfterOpen makes the bar visible.
        CurrencyUI::Instance().SetRightPosition();
    }
    AfterOpen(showCurrency);
}

void MainUIBackWidget::PreClose() {
    // A close that had to wait comes after the next window has taken over the flag and the bars.
    if (lastOpened && lastOpened != baseUI && lastOpened->IsVisible()) {
        return;
    }
    isOpenFullScreenUI = false;
    BackgroundUI::Instance().SetActive(false);
    CurrencyUI::Instance().ShowUIByOtherUI(false, eCurrencyUIType::eCUIT_Normal);
}

void MainUIBackWidget::OnBack() {
    baseUI->SetVisible(false);
    onBackButtonAction();
}

}  // namespace wm
