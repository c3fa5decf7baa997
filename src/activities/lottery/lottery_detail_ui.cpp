/*
 * Switches the lottery help window between two containers: the activity's, with its dates, while
 * the listed lottery activity is open, and the everyday one otherwise. The window creates its
 * container along with the controls and refreshes it before opening; the state is read from
 * ActivityInfoMgr at that moment, and nothing here listens for later changes.
 */
#include "activities/lottery/lottery_detail_ui.h"

#include "activities/activity_type.h"
#include "activities/info/activity_info_mgr.h"
#include "core/time_tool.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "protocol/activity/activity.pb.h"

namespace wm {
namespace {

Ref<MSG::MsgActivityInfo> LotteryActivity() {
    return ActivityInfoMgr::Instance().GetMsgActivityInfo(
        static_cast<std::uint32_t>(eActivityType::eATT_Lottery));
}

}  // namespace

LotteryDetailInfoContainer::LotteryDetailInfoContainer(Handle<Node> node) : UIView(std::move(node)) {
    // Without a node the three handles stay empty, which is why Refresh and SetVisable test
    // parentGO first.
    if (!parentGO) {
        return;
    }
    activityDetailInfoGO = BindNode("ActivityContainer");
    normalDetailInfoGO = BindNode("NormalContainer");
    activityTimeLabel = Bind<Label>("ActivityContainer/TimeLabel");
}

void LotteryDetailInfoContainer::SetVisable(bool visible) {
    if (parentGO) {
        parentGO->SetActive(visible);
    }
}

void LotteryDetailInfoContainer::Refresh() {
    if (!parentGO) {
        return;
    }
    const Ref<MSG::MsgActivityInfo> activity = LotteryActivity();
    // Reads the message's own flag, so the function lock that ActivityInfoMgr::IsOpen heeds has no
    // effect here.
    const bool isOpen = activity && activity->isOpen;
    activityDetailInfoGO->SetActive(isOpen);
    normalDetailInfoGO->SetActive(!isOpen);
    // The label sits in the activity container, which is hidden otherwise.
    if (isOpen) {
        activityTimeLabel->SetText(ActivityTimeSpan());
    }
}

std::string LotteryDetailInfoContainer::ActivityTimeSpan() {
    const Ref<MSG::MsgActivityInfo> activity = LotteryActivity();
    if (!activity) {
        return {};
    }
    return Format("{0}~{1}", TimeTool::SecondsToTimeMMdd(activity->startTimestamp),
                  TimeTool::SecondsToTimeMMdd(activity->endTimestamp));
}

WM_WINDOW(LotteryDetailUI);

void LotteryDetailUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    CloseOnClick("BgContainer/CloseButton");
    CloseOnClick("BgContainer/BlurButton");
    detailInfoContainer = MakeRef<LotteryDetailInfoContainer>(BindNode("DetailInfoContainer"));
}

void LotteryDetailUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    detailInfoContainer->OnPreOpen();
}

}  // namespace wm
