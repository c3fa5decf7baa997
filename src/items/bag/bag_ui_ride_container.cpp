/*
 * Lists the player's bikes as entries of the bag and fills a panel for the selected one. `Refresh`
 * makes the entries and hands them to `ShowEntries`, which picks the selection and comes back
 * through `ShowInfo` to fill or blank the panel. The panel remembers the shown bike by its id
 * alone, and both of its buttons act on that id.
 */
#include "items/bag/bag_ui_ride_container.h"

#include "config/msg_cfg_tool.h"
#include "engine/gui/label.h"
#include "engine/gui/texture_widget.h"
#include "items/bag/bag_ui.h"
#include "items/bag/bag_ui_item_info.h"
#include "ui/boxes/message_box_ui.h"
#include "ui/ui_logic_tool_mgr.h"
#include "world/bikes/bike_mgr.h"
#include "world/model/bike_config.h"

namespace wm {
namespace {

// The ridden bike is tested first, so a skateboard being ridden offers walking like any other
// bike. The test mirrors the one in `OnUse`, and the two must agree or the caption would promise
// the wrong action.
std::string_view UseCaptionKey(const BikeConfig& bike) {
    if (bike.ID == BikeMgr::Instance().GetCurRideBikeId()) {
        return "BagUI_RideInfo_UseWalk";
    }
    return bike.RideType == eRideType::eRT_SkateBoard ? "BagUI_RideInfo_UseSkateBoard"
                                                      : "BagUI_RideInfo_UseBike";
}

}  // namespace

BagUIRideInfoWidget::BagUIRideInfoWidget(Handle<Node> node)
    : UIView(std::move(node)),
      descLabel(Bind<Label>("DescContainer/DescLabel")),
      saleLabel(Bind<Label>("SaleContainer/NumberLabel")),
      useLabel(Bind<Label>("UseButton/UseLabel")),
      preview(parentGO->GetInChildren<TextureWidget>()) {
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "UseButton", {this, &BagUIRideInfoWidget::OnUse}, MSG_RIDE_BIKE_RES);
    OnClick("SaleButton", [this] { OnSale(); });
}

void BagUIRideInfoWidget::Refresh(std::uint32_t bikeId) {
    // Blanked before the lookup, so that an id without a row leaves an empty panel and not the
    // last bike, still ready to be ridden.
    Clear();
    const Ref<BikeConfig> bike = BikeConfigMgr::Instance().GetConfig(bikeId);
    if (!bike) {
        return;
    }
    bikeCfgId = bikeId;
    useLabel->SetText(MsgCfgTool::GetMsgByMsgId(UseCaptionKey(*bike)));
    descLabel->SetText(bike->Description);
    saleLabel->SetText(std::to_string(bike->SaleNumber));
    constexpr float kBikeScale = 1.4F;
    preview.Refresh(MakeRef<CreateModelPreviewInfo>(eModelPreviewType::eMPT_Ride, bikeId), kBikeScale);
}

void BagUIRideInfoWidget::Clear() {
    // Zero stands for no bike and makes `OnUse` do nothing.
    bikeCfgId = 0;
    descLabel->SetText("");
    saleLabel->SetText("");
    preview.Clear();
}

void BagUIRideInfoWidget::OnUse() {
    if (bikeCfgId != 0) {
        const BikeMgr& bikes = BikeMgr::Instance();
        // The button is a toggle: with bike 7 shown, it asks for 7 while the player rides 3, and
        // for `kOnFoot` while the player rides 7 itself.
        bikes.RideBike(bikeCfgId == bikes.GetCurRideBikeId() ? BikeMgr::kOnFoot : bikeCfgId);
        BagUI::Instance().SetVisible(false);
    }
}

void BagUIRideInfoWidget::OnSale() {
    if (const Ref<BikeConfig> bike = BikeConfigMgr::Instance().GetConfig(bikeCfgId, false)) {
        // The answer comes later, so the callback holds the row: it sells the bike that the
        // question named, even if another has been selected since.
        MessageBoxUI::Instance().ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo,
                                              MsgCfgTool::GetMsgCfgFormat("BagUI_IsSaleBike", bike->Name),
                                              [bike] { BikeMgr::Instance().SaleBike(bike->ID); });
    }
}

BagUIRideContainer::BagUIRideContainer(Handle<Node> node)
    : BagUIList(std::move(node)), rideInfoWidget(BindNode("RideInfoContainer")) {}

void BagUIRideContainer::Refresh(bool isChangeTab, Handle<Node> nullSprite) {
    // The entries are new at each call, so a selection survives by its key and not by its pointer:
    // bike 12 has the key 2 * 100,000,000 + 12 = 200,000,012 each time.
    List<Ref<BagUIItemInfo>> listed;
    for (const std::uint32_t bikeId : BikeMgr::Instance().GetHaveBikeList()) {
        const auto entry = MakeRef<BagUIItemInfo>();
        // Needed before the key is read: under the default type `GetValue` would go through
        // `itemInfo`, which is empty for a bike.
        entry->itemType = eBagUIItemType::eBUIIT_Bike;
        entry->param1 = bikeId;
        listed.push_back(entry);
    }
    ShowEntries(listed, isChangeTab, nullSprite);
}

void BagUIRideContainer::ShowInfo(const Ref<BagUIItemInfo>& entry) {
    if (entry) {
        rideInfoWidget.Refresh(entry->param1);
    } else {
        rideInfoWidget.Clear();
    }
}

}  // namespace wm
