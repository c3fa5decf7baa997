/*
 * Binds the scroll view and two closing buttons of the rules window, and springs the text back to
 * its start after each opening, wherever it was left.
 */
#include "activities/hunting/hunting_info_ui.h"

#include "engine/gui/controls/scroll_view.h"

namespace wm {
namespace {

constexpr float kSpringStrength = 50;

}  // namespace

WM_WINDOW(HuntingInfoUI);

void HuntingInfoUI::OnInitUICtrl() {
    scrollView = Bind<ScrollView>("DetailContainer/ScrollView");
    CloseOnClick("BgContainer/CloseButton");
    CloseOnClick("BgContainer/BlurButton");
}

void HuntingInfoUI::OnAfterOpen() {
    TBaseUI::OnAfterOpen();
    // Each opening reads from the top.
    scrollView->SpringTo({}, kSpringStrength);
}

}  // namespace wm
