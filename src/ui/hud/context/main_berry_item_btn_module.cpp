#include "ui/hud/context/main_berry_item_btn_module.h"

#include "engine/base/pending.h"
#include "items/item_mgr.h"
#include "net/net_mgr.h"
#include "protocol/world/berry.pb.h"
#include "ui/boxes/hints_ui.h"
#include "ui/hud/context/main_item_button_mgr.h"
#include "world/objects/scene_object.h"

namespace wm {
namespace {

constexpr auto kWateringCan = static_cast<eItemType>(11009);

eBerryStage StageOf(const SceneObject&) {
    Pending("BerrySoftSoilObject.GetBerrySoftSoilInfo");
    return eBerryStage::eBS_None;
}

// Of the items that the plant table lists; the choice goes to `Plant`.
void ChooseSeed() {
    Pending("BerryPlantConfigMgr.GetConfig, as the filter of SelectItemUI.ShowUI");
}

}  // namespace

MainBerryItemBtnModule::MainBerryItemBtnModule(MainItemButtonMgr& owner, Handle<Node> node)
    : IMainItemBtnModule(owner, std::move(node), eMainItemButtonType::eMIBT_Berry),
      plantButton(BindNode("PlantButton")),
      pickButton(BindNode("PickButton")),
      wateringButton(BindNode("WateringButton")) {
    OnClick("PlantButton", [] { ChooseSeed(); });
    OnClick("PickButton", [this] { Pick(); });
    OnClick("WateringButton", [this] { Water(); });
}

// This runs at each step that the player takes beside the plot, and must subscribe only once.
void MainBerryItemBtnModule::onPreOpen() {
    Refresh();
    Pending("BerryMgr.OnBerryInfoSyncAction");
}

void MainBerryItemBtnModule::onPreClose() {
    berrySoftSoilObj = nullptr;
    Pending("BerryMgr.OnBerryInfoSyncAction");
}

void MainBerryItemBtnModule::Refresh() {
    if (!mainItemBtnMgr.GetNearObject()) {
        return;
    }
    berrySoftSoilObj = mainItemBtnMgr.GetNearObject();
    const eBerryStage stage = StageOf(*berrySoftSoilObj);
    const bool isEmpty = stage == eBerryStage::eBS_None;
    const bool isRipe = stage == eBerryStage::eBS_BerryPicking;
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
    if (!ItemMgr::Instance().IsContainItemType(kWateringCan)) {
        HintsUI::Instance().ShowByMsgId("Berry_NoWateringCan");
        return;
    }
    MSG::MsgBerrySoftSoilWateringReq request;
    request.berrySoftSoilId = berrySoftSoilObj->GetID();
    NetMgr::Instance().SendMsg(MSG_BERRYSOFTSOIL_WATERING_REQ, request);
}

void MainBerryItemBtnModule::Pick() {
    MSG::MsgBerrySoftSoilPickBerryReq request;
    request.berrySoftSoilId = berrySoftSoilObj->GetID();
    NetMgr::Instance().SendMsg(MSG_BERRYSOFTSOIL_PICK_BERRY_REQ, request);
}

}  // namespace wm
