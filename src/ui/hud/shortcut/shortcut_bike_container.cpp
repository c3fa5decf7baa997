/*
 * Lets the player pick an owned bike or get off the current one. Clicks only send requests through
 * BikeMgr; the buttons change when its info update calls refresh, which reads the riding state
 * anew.
 */
#include "ui/hud/shortcut/shortcut_bike_container.h"

#include "engine/gui/controls/button.h"
#include "ui/ui_logic_tool_mgr.h"
#include "world/bikes/bike_mgr.h"
#include "world/model/bike_config.h"

namespace wm {

void ShortcutBikeGridItem::Init(Handle<Node> node) {
    RankedItemCell::Init(std::move(node));
    // The config is read at the click, not captured here, so a cell refreshed for another bike
    // rides the new one.
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        Bind<Button>(), {this, [this] { BikeMgr::Instance().RideBike(bikeCfg->ID); }}, MSG_RIDE_BIKE_RES);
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
        Show(BikeMgr::Instance().GetHaveBikeList());
    }
}

ShortcutBikeContainer::ShortcutBikeContainer(Handle<Node> node)
    : UIView(std::move(node)),
      rideButton(BindNode("RideButton")),
      walkButton(BindNode("WalkButton")),
      bikeSelectContainer(BindNode("BikeItemContainer")) {
    OnClick("RideButton", [this] { bikeSelectContainer.SetVisible(!bikeSelectContainer.IsVisible()); });
    OnClick("WalkButton", [] { BikeMgr::Instance().RideBike(BikeMgr::kOnFoot); });
}

void ShortcutBikeContainer::OnPreOpen() {
    // Updates are heard only while open, so whatever changed before that has to be read here.
    refresh();
    BikeMgr::Instance().OnInfoUpdateAction.Add(this, &ShortcutBikeContainer::refresh);
}

void ShortcutBikeContainer::OnPreClose() {
    BikeMgr::Instance().OnInfoUpdateAction.RemoveAll(this);
}

void ShortcutBikeContainer::refresh() {
    const bool isRiding = BikeMgr::Instance().GetCurRideBikeId() != BikeMgr::kOnFoot;
    walkButton->SetActive(isRiding);
    rideButton->SetActive(!isRiding);
    // Any info update folds the choice away, including the one that follows a successful choice.
    bikeSelectContainer.SetVisible(false);
}

}  // namespace wm
