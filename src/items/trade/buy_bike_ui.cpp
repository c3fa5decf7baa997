#include "items/trade/buy_bike_ui.h"

#include "engine/base/pending.h"
#include "engine/gui/controls/scroll_view.h"
#include "items/currency/currency_mgr.h"
#include "net/net_mgr.h"
#include "protocol/world/bike.pb.h"
#include "ui/boxes/hints_ui.h"
#include "ui/boxes/message_box_ui.h"
#include "ui/hud/main_ui_back_widget.h"
#include "ui/ui_context_mgr.h"
#include "ui/ui_logic_tool_mgr.h"
#include "world/model/bike_config.h"

namespace wm {
namespace {

constexpr std::uint32_t kFirstBike = 1;

bool IsOnSale(const BikeConfig& bike) {
    Pending("ActivityInfoMgr.IsOpenAtyNumber");
    return bike.IsSell && bike.AtyTypeOpen == 0;
}

bool IsOwned(const BikeConfig&) {
    Pending("BikeMgr.IsHaveBike");
    return false;
}

void Buy(const BikeConfig& bike) {
    if (CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond) < bike.CostDiamond) {
        HintsUI::Instance().ShowByMsgId("LackDiamond");
    } else if (IsOwned(bike)) {
        HintsUI::Instance().ShowByMsgId("BuyBikeUI_HadBuy");
    } else {
        MSG::MsgBuyBikeReq request;
        request.buyCfgId = bike.ID;
        NetMgr::Instance().SendMsg(MSG_BUY_BIKE_REQ, request);
    }
}

}  // namespace

WM_WINDOW(BuyBikeUI);

void BuyBikeUI::Refresh(std::uint32_t bikeId) {
    bikeCfgId = bikeId;
    Pending("BikeInfoContainer.Refresh");
    Pending("BikeGridItem.SetSelected");
}

void BuyBikeUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    backWidget = MakeRef<MainUIBackWidget>(BindNode("BackContainer"), this);
    Pending("BikeInfoContainer.BikeInfoContainer ShowBikeContainer");
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "BuyButton", {this, &BuyBikeUI::OnBuy}, MSG_BUY_BIKE_RES);
}

void BuyBikeUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    UIContextMgr::Instance().Push(this);
    backWidget->PreOpen();
    Pending("BikeMgr.OnInfoUpdateAction");
    Pending("BikeInfoContainer.Clear");
    bikeCfgId = 0;
    updateHandle(true);
}

void BuyBikeUI::OnAfterOpen() {
    TBaseUI::OnAfterOpen();
    backWidget->RightOpen(true);
}

void BuyBikeUI::OnPreClose() {
    TBaseUI::OnPreClose();
    backWidget->PreClose();
    Pending("BikeInfoContainer.Clear");
    Pending("BikeMgr.OnInfoUpdateAction");
}

void BuyBikeUI::updateHandle(bool scrollBack) {
    for (const Ref<BikeConfig>& bike : BikeConfigMgr::Instance().config.Values()) {
        if (IsOnSale(*bike)) {
            Pending("BikeGridItem.Refresh in a UIGridTemplate over BikeContainer/BikeItemScrollView/Grid");
        }
    }
    if (scrollBack) {
        Bind<ScrollView>("BikeContainer/BikeItemScrollView")->ResetPosition();
    }
    if (bikeCfgId == 0) {
        Refresh(kFirstBike);
    }
}

void BuyBikeUI::OnBuy() {
    if (const Ref<BikeConfig> bike = BikeConfigMgr::Instance().GetConfig(bikeCfgId)) {
        MessageBoxUI::Instance().ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo,
                                              MsgCfgTool::GetMsgCfgFormat("BuyBikeUI_ConfirmBuy", bike->Name),
                                              [bike] { Buy(*bike); });
    }
}

}  // namespace wm
