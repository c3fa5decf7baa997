#include "activities/hunting/hunting_activity_info_ui.h"

#include "engine/base/pending.h"

namespace wm {

WM_WINDOW(HuntingActivityInfoUI);

void HuntingActivityInfoUI::OnInitUICtrl() {
    CloseOnClick("BgContainer/CloseButton");
    CloseOnClick("BgContainer/BlurButton");
    // The detail text of the activity type eATT_Hunting, shown in the activity description box.
    OnClick("ADDescButton", [] { Pending("ActivityInfoMgr.ActivityDetailInfoReq"); });
}

}  // namespace wm
