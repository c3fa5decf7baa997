/*
 * Congratulates the player on a new bike or outfit piece with a turning or still model and a
 * button to use it at once. BikeMgr and StylishBagMgr events open the window: the handler fills
 * the matching container, which remembers the id, and then shows the window. Closing hides both
 * containers and clears their previews, while the remembered ids stay for the wear button.
 */
#include "items/trade/buy_item_success_ui.h"

#include "engine/gui/texture_widget.h"
#include "net/net_mgr.h"
#include "protocol/world/stylish.pb.h"
#include "social/fashion/stylish_bag_mgr.h"
#include "social/fashion/stylish_config.h"
#include "social/fashion/stylish_store_config.h"
#include "world/bikes/bike_mgr.h"
#include "world/model/bike_config.h"

namespace wm {
namespace {

using enum eStylishType;

constexpr float kOutfitScale = 2.5F;
constexpr float kTopScale = 2;
constexpr Vec3 kOutfitSpin{0, -40, 0};
constexpr float kCameraZ = -2;

// Hair is seen from where the camera already stands.
constexpr std::pair<eStylishType, float> kCameraHeights[] = {
    {eST_Hat, 4.5F},   {eST_Accessory, 4.5F}, {eST_Face, 3.2F},   {eST_Body, 2.2F},  {eST_Bag, 2.3F},
    {eST_Watch, 2.3F}, {eST_Leg, 1.2F},       {eST_Shorts, 1.2F}, {eST_Socks, 1.1F}, {eST_Shoe, 0.4F}};

// Aims the camera at the part of the body where the piece is worn. A hat puts it at height 4.5 and
// a shoe at 0.4, while a slot not in the table leaves it where it is. Body pieces also get their
// own scale of 2 in place of 2.5.
void FrameSlot(ModelBasePreview& stage, eStylishType slot) {
    for (const auto& [type, height] : kCameraHeights) {
        if (type == slot) {
            stage.SetCameraLocalPosition({0, height, kCameraZ});
        }
    }
    if (slot == eST_Body) {
        stage.SetScale(kTopScale);
    }
}

}  // namespace

BuyItemSuccContainer::BuyItemSuccContainer(Handle<Node> node)
    : UIView(std::move(node)), preview(parentGO->GetInChildren<TextureWidget>()) {
    OnClick("CloseButton", [] { BuyItemSuccessUI::Instance().SetVisible(false); });
    OnClick("WearButton", [this] {
        // Closing first is fine for Wear, because hiding a container clears the preview but not
        // its id.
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
    // The id is stored only for a bike in the table, so Wear can take 0 to mean that none has been
    // shown.
    if (BikeConfigMgr::Instance().GetConfig(bikeId)) {
        bikeCfgId = bikeId;
        constexpr float kBikeScale = 1.4F;
        preview.Refresh(MakeRef<CreateModelPreviewInfo>(eModelPreviewType::eMPT_Ride, bikeId), kBikeScale);
        SetVisible(true);
    }
}

void BuyItemSuccRideContainer::Wear() {
    if (bikeCfgId != 0) {
        BikeMgr::Instance().RideBike(bikeCfgId);
    }
}

void BuyItemSuccStylishContainer::Show(std::uint32_t stylishId) {
    const Ref<StylishConfig> piece = StylishConfigMgr::Instance().GetConfig(stylishId);
    if (!piece) {
        return;
    }
    stylishCfgId = stylishId;
    preview.Refresh(MakeRef<CreateModelPreviewInfo>(
                        eModelPreviewType::ePMT_Stylish, static_cast<std::uint32_t>(piece->SexType),
                        static_cast<std::uint32_t>(piece->StylishType), piece->Param),
                    kOutfitScale, [slot = piece->StylishType](ModelBasePreview& stage) {
                        stage.AddAutoRatate(kOutfitSpin);
                        FrameSlot(stage, slot);
                    });
    SetVisible(true);
}

void BuyItemSuccStylishContainer::Wear() {
    MSG::MsgWearStylishChangeReq request;
    request.stylishCfgId = stylishCfgId;
    NetMgr::Instance().SendMsg(MSG_WEARSTYLISH_CHANGE_REQ, request);
}

WM_WINDOW(BuyItemSuccessUI);

void BuyItemSuccessUI::Init() {
    // Subscribed from Init and not on opening, because these events are what open the window.
    BikeMgr::Instance().OnBuyBikeAction.Add(this, &BuyItemSuccessUI::OnBuyBikeAction);
    StylishBagMgr::Instance().OnBuyStylishAction.Add(
        this, [this](std::uint32_t errorCode, std::uint32_t storeId) {
            OnBuyStylishAction(static_cast<int>(errorCode), storeId);
        });
}

void BuyItemSuccessUI::Release() {
    BikeMgr::Instance().OnBuyBikeAction.RemoveAll(this);
    StylishBagMgr::Instance().OnBuyStylishAction.RemoveAll(this);
    TBaseUI::Release();
}

void BuyItemSuccessUI::OnBuyBikeAction(std::uint32_t bikeId) {
    // The containers are made in OnInitUICtrl, so the window's resource has to be there before
    // they are used.
    if (CheckLoadResource()) {
        buySuccRideContainer->Show(bikeId);
        SetVisible(true);
    }
}

void BuyItemSuccessUI::OnBuyStylishAction(int errorCode, std::uint32_t storeId) {
    if (errorCode != 0 || !CheckLoadResource()) {
        return;
    }
    // The event carries the store row's id, not the piece's. If row 12 sells piece 305, the
    // container is given 305.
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
    // Has to follow the creation of both containers. Starting with both hidden lets Show reveal
    // just the one that was bought.
    HideContainers();
}

void BuyItemSuccessUI::OnPreClose() {
    TBaseUI::OnPreClose();
    // Otherwise a bike shown earlier would still be active beside an outfit piece bought next.
    HideContainers();
}

void BuyItemSuccessUI::HideContainers() {
    buySuccStylishContainer->SetVisible(false);
    buySuccRideContainer->SetVisible(false);
}

}  // namespace wm
