#include "ui/hud/shortcut/shortcut_bike_container.h"

#include "engine/base/pending.h"
#include "engine/gui/controls/button.h"
#include "ui/ui_logic_tool_mgr.h"
#include "world/model/bike_config.h"

namespace wm {
namespace {

constexpr std::uint32_t kOnFoot = 0;

std::uint32_t RiddenBike() {
    Pending("BikeMgr.GetCurRideBikeId");
    return kOnFoot;
}

List<std::uint32_t> OwnedBikes() {
    Pending("BikeMgr.GetHaveBikeList");
    return {};
}

void Ride(std::uint32_t /*bikeId*/) {
    Pending("BikeMgr.RideBike");
}

}  // namespace

void ShortcutBikeGridItem::Init(Handle<Node> node) {
    RankedItemCell::Init(std::move(node));
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        Bind<Button>(), {this, [this] { Ride(bikeCfg->ID); }}, MSG_RIDE_BIKE_RES);
}

void ShortcutBikeGridItem::Refresh(std::uint32_t bikeId) {
    bikeCfg = BikeConfigMgr::Instance().GetConfig(bikeId);
    if (bikeCfg) {
        Show(bikeCfg->ID, bikeCfg->Rank, bikeCfg->Atlas, bikeCfg->Name);
    }
}

void ShortcutBikeSelectContainer::SetVisible(bool visible) {
    HudPart::SetVisible(visible);
    if (visible) {
        Show(OwnedBikes());
    }
}

ShortcutBikeContainer::ShortcutBikeContainer(Handle<Node> node)
    : UIView(std::move(node)),
      rideButton(BindNode("RideButton")),
      walkButton(BindNode("WalkButton")),
      bikeSelectContainer(BindNode("BikeItemContainer")) {
    OnClick("RideButton", [this] { bikeSelectContainer.SetVisible(!bikeSelectContainer.IsVisible()); });
    OnClick("WalkButton", [] { Ride(kOnFoot); });
}

void ShortcutBikeContainer::OnPreOpen() {
    refresh();
    Pending("BikeMgr.OnInfoUpdateAction refreshes");
}

void ShortcutBikeContainer::OnPreClose() {
    Pending("BikeMgr.OnInfoUpdateAction");
}

void ShortcutBikeContainer::refresh() {
    const bool isRiding = RiddenBike() != kOnFoot;
    walkButton->SetActive(isRiding);
    rideButton->SetActive(!isRiding);
    bikeSelectContainer.SetVisible(false);
}

}  // namespace wm
