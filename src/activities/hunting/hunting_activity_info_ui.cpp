/*
 * Wires the window's two closing buttons and a description button, which asks for the hunting
 * activity's text and passes it to the description window once the answer comes.
 */
#include "activities/hunting/hunting_activity_info_ui.h"

#include "activities/activity_type.h"
#include "activities/info/activity_desc_ui.h"
#include "activities/info/activity_info_mgr.h"

namespace wm {

WM_WINDOW(HuntingActivityInfoUI);

void HuntingActivityInfoUI::OnInitUICtrl() {
    CloseOnClick("BgContainer/CloseButton");
    CloseOnClick("BgContainer/BlurButton");
    OnClick("ADDescButton", [] {
        ActivityInfoMgr::Instance().ActivityDetailInfoReq(
            eActivityType::eATT_Hunting,
            [](const std::string& text) { ActivityDescUI::Instance().Show(text); });
    });
}

}  // namespace wm
