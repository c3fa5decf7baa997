/*
 * Offers one of three actions for the berry plot beside the player and sends the matching request
 * over the network. `Refresh` takes the plot from `mainItemBtnMgr`, reads its stage and switches
 * the buttons; it runs at opening and at each berry sync until the module closes. A press changes
 * neither the plot nor the buttons here, so they stay as they are until `Refresh` runs again.
 */
#include "ui/hud/context/main_berry_item_btn_module.h"

#include "config/item_config.h"
#include "items/item_mgr.h"
#include "items/select/select_item_ui.h"
#include "net/net_mgr.h"
#include "protocol/world/berry.pb.h"
#include "ui/boxes/hints_ui.h"
#include "ui/hud/context/main_item_button_mgr.h"
#include "world/field/berries/berry_config.h"
#include "world/field/berries/berry_mgr.h"
#include "world/field/berries/berry_soft_soil_object.h"
#include "world/field/berries/berry_stage.h"
#include "world/objects/scene_object.h"

namespace wm {
namespace {

constexpr auto kWateringCan = static_cast<eItemType>(11009);

// A plot with no growth state yet is empty.
eBerryStage StageOf(const Ref<SceneObject>& plot) {
    const auto berryPlot = plot.As<BerrySoftSoilObject>();
    // An object of another kind has no state either, and so counts as empty.
    const auto& state = berryPlot ? berryPlot->GetBerrySoftSoilInfo() : nullptr;
    return state ? static_cast<eBerryStage>(state->berryStage) : eBerryStage::eBS_None;
}

// The chooser's filter: an item can be planted when the berry plant config has an entry under its
// id.
bool IsPlantable(const Ref<ItemConfig>& item) {
    return item && BerryPlantConfigMgr::Instance().IsContain(item->ID);
}

}  // namespace

MainBerryItemBtnModule::MainBerryItemBtnModule(MainItemButtonMgr& owner, Handle<Node> node)
    : IMainItemBtnModule(owner, std::move(node), eMainItemButtonType::eMIBT_Berry),
      plantButton(BindNode("PlantButton")),
      pickButton(BindNode("PickButton")),
      wateringButton(BindNode("WateringButton")) {
    // `OnClick` looks the same paths up again because it needs the `Button` on each node; the
    // handles bound above serve only to switch the nodes on and off.
    OnClick("PlantButton", [this] { ChooseSeed(); });
    OnClick("PickButton", [this] { Pick(); });
    OnClick("WateringButton", [this] { Water(); });
}

// This runs at each step that the player takes beside the plot, and must subscribe only once.
void MainBerryItemBtnModule::onPreOpen() {
    Refresh();
    BerryMgr::Instance().OnBerryInfoSyncAction.Remove(this, &MainBerryItemBtnModule::Refresh);
    BerryMgr::Instance().OnBerryInfoSyncAction.Add(this, &MainBerryItemBtnModule::Refresh);
}

void MainBerryItemBtnModule::onPreClose() {
    // A seed that is chosen after the module has closed then finds no plot, and `Plant` sends
    // nothing.
    berrySoftSoilObj = nullptr;
    BerryMgr::Instance().OnBerryInfoSyncAction.Remove(this, &MainBerryItemBtnModule::Refresh);
}

// The choice goes to `Plant`.
void MainBerryItemBtnModule::ChooseSeed() {
    SelectItemUI::Instance().ShowUI(IsPlantable, {this, &MainBerryItemBtnModule::PlantItem});
}

void MainBerryItemBtnModule::PlantItem(Ref<ItemConfig> item) {
    if (item) {
        Plant(item->ID);
    }
}

void MainBerryItemBtnModule::Refresh() {
    // With no object near, the last plot and its buttons stay as they were.
    if (!mainItemBtnMgr.GetNearObject()) {
        return;
    }
    berrySoftSoilObj = mainItemBtnMgr.GetNearObject();
    const eBerryStage stage = StageOf(berrySoftSoilObj);
    const bool isEmpty = stage == eBerryStage::eBS_None;
    const bool isRipe = stage == eBerryStage::eBS_BerryPicking;
    // Exactly one button shows: planting on an empty plot, picking at `eBS_BerryPicking`, and
    // watering at every other stage.
    plantButton->SetActive(isEmpty);
    pickButton->SetActive(isRipe);
    wateringButton->SetActive(!isEmpty && !isRipe);
}

void MainBerryItemBtnModule::Plant(std::uint32_t itemCfgId) {
    if (!berrySoftSoilObj) {
        return;
    }
    MSG::MsgBerrySoftSoilPlantReq request;
    request.berrySoftSoilId = berrySoftSoilObj->GetID();
    request.itemCfgId = itemCfgId;
    NetMgr::Instance().SendMsg(MSG_BERRYSOFTSOIL_PLANT_REQ, request);
}

void MainBerryItemBtnModule::Water() {
    // Without a can the player gets a hint, and no request goes out.
    if (!ItemMgr::Instance().IsContainItemType(kWateringCan)) {
        HintsUI::Instance().ShowByMsgId("Berry_NoWateringCan");
        return;
    }
    MSG::MsgBerrySoftSoilWateringReq request;
    request.berrySoftSoilId = berrySoftSoilObj->GetID();
    NetMgr::Instance().SendMsg(MSG_BERRYSOFTSOIL_WATERING_REQ, request);
}

void MainBerryItemBtnModule::Pick() {
    // The request names just the plot; which berries it yields is not stated here.
    MSG::MsgBerrySoftSoilPickBerryReq request;
    request.berrySoftSoilId = berrySoftSoilObj->GetID();
    NetMgr::Instance().SendMsg(MSG_BERRYSOFTSOIL_PICK_BERRY_REQ, request);
}

}  // namespace wm
