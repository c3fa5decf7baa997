#include "items/trade/buy_item_success_ui.h"

#include "engine/base/pending.h"
#include "engine/gui/texture_widget.h"
#include "net/net_mgr.h"
#include "protocol/world/stylish.pb.h"
#include "social/fashion/stylish_config.h"
#include "social/fashion/stylish_store_config.h"
#include "world/model/bike_config.h"

namespace wm {

BuyItemSuccContainer::BuyItemSuccContainer(Handle<Node> node)
    : UIView(std::move(node)), preview(parentGO->GetInChildren<TextureWidget>()) {
    OnClick("CloseButton", [] { BuyItemSuccessUI::Instance().SetVisible(false); });
    OnClick("WearButton", [this] {
        BuyItemSuccessUI::Instance().SetVisible(false);
        Wear();
    });
}

void BuyItemSuccContainer::SetVisible(bool visible) {
    parentGO->SetActive(visible);
    if (!visible) {
        preview.Clear();
    }
}

void BuyItemSuccRideContainer::Show(std::uint32_t bikeId) {
    preview.Clear();
    if (BikeConfigMgr::Instance().GetConfig(bikeId)) {
        bikeCfgId = bikeId;
        constexpr float kBikeScale = 1.4F;
        preview.Refresh(MakeRef<CreateModelPreviewInfo>(eModelPreviewType::eMPT_Ride, bikeId), kBikeScale);
        SetVisible(true);
    }
}

void BuyItemSuccRideContainer::Wear() {
    if (bikeCfgId != 0) {
        Pending("BikeMgr.RideBike");
    }
}

void BuyItemSuccStylishContainer::Show(std::uint32_t stylishId) {
    if (StylishConfigMgr::Instance().GetConfig(stylishId)) {
        stylishCfgId = stylishId;
        Pending(
            "ModelPreview.ModelPreview ePMT_Stylish into StylishTexture, scale 2.5, turning, camera by slot");
        SetVisible(true);
    }
}

void BuyItemSuccStylishContainer::Wear() {
    MSG::MsgWearStylishChangeReq request;
    request.stylishCfgId = stylishCfgId;
    NetMgr::Instance().SendMsg(MSG_WEARSTYLISH_CHANGE_REQ, request);
}

WM_WINDOW(BuyItemSuccessUI);

void BuyItemSuccessUI::Init() {
    Pending("BikeMgr.OnBuyBikeAction");
    Pending("StylishMgr.OnBuyStylishAction");
}

void BuyItemSuccessUI::Release() {
    Pending("BikeMgr.OnBuyBikeAction");
    Pending("StylishMgr.OnBuyStylishAction");
    TBaseUI::Release();
}

void BuyItemSuccessUI::OnBuyBikeAction(std::uint32_t bikeId) {
    if (CheckLoadResource()) {
        buySuccRideContainer->Show(bikeId);
        SetVisible(true);
    }
}

void BuyItemSuccessUI::OnBuyStylishAction(int errorCode, std::uint32_t storeId) {
    if (errorCode != 0 || !CheckLoadResource()) {
        return;
    }
    if (const Ref<StylishStoreConfig> offer = StylishStoreConfigMgr::Instance().GetConfig(storeId)) {
        buySuccStylishContainer->Show(offer->StylishId);
        SetVisible(true);
    }
}

void BuyItemSuccessUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    buySuccStylishContainer = MakeRef<BuyItemSuccStylishContainer>(BindNode("StylishContainer"));
    buySuccRideContainer = MakeRef<BuyItemSuccRideContainer>(BindNode("BikeContainer"));
    CloseOnClick("BlurButton");
    HideContainers();
}

void BuyItemSuccessUI::OnPreClose() {
    TBaseUI::OnPreClose();
    HideContainers();
}

void BuyItemSuccessUI::HideContainers() {
    buySuccStylishContainer->SetVisible(false);
    buySuccRideContainer->SetVisible(false);
}

}  // namespace wm
