/*
 * Lists the bikes on sale, shows the selected one and buys it after a confirmation. Opening resets
 * the selection, fills the grid from the bike table and selects the first bike; later updates from
 * BikeMgr refill the grid but keep the scroll position and selection. The buy button asks first,
 * and funds and ownership are checked once the player has agreed.
 */
#include "items/trade/buy_bike_ui.h"

#include "activities/activity_type.h"
#include "activities/info/activity_info_mgr.h"
#include "items/currency/currency_mgr.h"
#include "net/net_mgr.h"
#include "protocol/world/bike.pb.h"
#include "ui/boxes/hints_ui.h"
#include "ui/boxes/message_box_ui.h"
#include "ui/hud/main_ui_back_widget.h"
#include "ui/ui_context_mgr.h"
#include "ui/ui_logic_tool_mgr.h"
#include "world/bikes/bike_mgr.h"
#include "world/model/bike_config.h"

namespace wm {
namespace {

constexpr std::uint32_t kFirstBike = 1;

bool IsOnSale(const BikeConfig& bike) {
    if (!bike.IsSell) {
        return false;
    }
    // An AtyTypeOpen of 0 ties the bike to no activity. Otherwise it is listed only while the
    // activity of that type and number is open.
    return bike.AtyTypeOpen == 0 || ActivityInfoMgr::Instance().IsOpenAtyNumber(
                                        static_cast<eActivityType>(bike.AtyTypeOpen), bike.AtyNumberOpen);
}

// Runs from the message box, so it uses the diamonds and bikes held at that moment. Funds are
// checked first: at a cost of 300, 299 diamonds give the hint and 300 go on to the ownership
// check.
void Buy(const BikeConfig& bike) {
    if (CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond) < bike.CostDiamond) {
        HintsUI::Instance().ShowByMsgId("LackDiamond");
    } else if (BikeMgr::Instance().IsHaveBike(bike.ID)) {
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
    bikeInfoContainer->Refresh(bikeId);
    for (const Ref<BikeGridItem>& cell : bikeGridDict->GetValues()) {
        cell->SetSelected(cell->GetBikeCfgId() == bikeId);
    }
}

void BuyBikeUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    backWidget = MakeRef<MainUIBackWidget>(BindNode("BackContainer"), this);
    bikeInfoContainer = MakeRef<BikeInfoContainer>(BindNode("ShowBikeContainer"));
    bikeGridDict = MakeRef<BikeGrid>(Bind<Grid>("BikeContainer/BikeItemScrollView/Grid"),
                                     BindNode("BikeContainer/BikeItemScrollView/ItemWidget"));
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "BuyButton", {this, &BuyBikeUI::OnBuy}, MSG_BUY_BIKE_RES);
}

void BuyBikeUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    UIContextMgr::Instance().Push(this);
    backWidget->PreOpen();
    BikeMgr::Instance().OnInfoUpdateAction.Add(this, &BuyBikeUI::OnInfoUpdateAction);
    bikeInfoContainer->Clear();
    // Has to be 0 before updateHandle, which selects the first bike only when none is selected.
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
    bikeInfoContainer->Clear();
    // Without this, BikeMgr's updates would go on filling the grid of a closed window.
    BikeMgr::Instance().OnInfoUpdateAction.RemoveAll(this);
}

void BuyBikeUI::updateHandle(bool scrollBack) {
    for (const Ref<BikeConfig>& bike : BikeConfigMgr::Instance().config.Values()) {
        if (IsOnSale(*bike)) {
            // GetOrAdd reuses the cell of a bike already listed, so repeated updates add no
            // duplicates.
            bikeGridDict->GetOrAdd(bike->ID)->Refresh(bike->ID);
        }
    }
    if (scrollBack) {
        bikeGridDict->ScrollToStart();
    }
    if (bikeCfgId == 0) {
        Refresh(kFirstBike);
    }
}

void BuyBikeUI::OnBuy() {
    if (const Ref<BikeConfig> bike = BikeConfigMgr::Instance().GetConfig(bikeCfgId)) {
        // The lambda holds its own reference to the row, so the bike named in the question is the
        // one bought, even if the selection changes meanwhile.
        MessageBoxUI::Instance().ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo,
                                              MsgCfgTool::GetMsgCfgFormat("BuyBikeUI_ConfirmBuy", bike->Name),
                                              [bike] { Buy(*bike); });
    }
}

}  // namespace wm
