#include "items/bag/bag_ui.h"

#include "core/edition.h"
#include "items/bag/bag_ui_item_container.h"
#include "items/bag/bag_ui_item_info.h"
#include "items/bag/bag_ui_ride_container.h"
#include "items/item_mgr.h"
#include "items/trade/item_sale_ui.h"
#include "quests/functions/function_token_mgr.h"
#include "ui/boxes/hints_ui.h"
#include "ui/hud/main_ui_back_widget.h"
#include "ui/redpoint_mgr.h"
#include "ui/trvx_ui_tool.h"
#include "ui/widgets/common_tab_container.h"
#include "world/bikes/bike_mgr.h"
#include "world/model/bike_config.h"

namespace wm {
namespace {

using enum eBagItemCategory;

constexpr float kTabSpacing = 150;

eBagItemCategory CategoryOfTab(int tab) {
    return static_cast<eBagItemCategory>(tab + 1);
}

bool IsOffered(eBagItemCategory category) {
    if (Edition::IsVest()) {
        return category == Consumables || category == Material || category == Fragment;
    }
    return category != TM ||
           FunctionTokenMgr::Instance().IsOpenSysFunc(eFunctionTokenType::eFTT_SkillMachine);
}

}  // namespace

WM_WINDOW(BagUI);

std::string BagUI::ResourceName() {
    return TRVXUITool::GetResourceName(*this);
}

void BagUI::ShowUIByTabType(eBagUITabType tab) {
    if (IsVisible() || !CheckLoadResource()) {
        return;
    }
    itemContainer->ClearItemInfo();
    rideContainer->ClearItemInfo();
    tabContainer->Select(static_cast<int>(tab) - 1, true);
    SetVisible(true);
}

void BagUI::SelectItemInfo(Ref<BagUIItemInfo> entry) {
    if (!entry) {
        return;
    }
    if (entry->itemType == eBagUIItemType::eBUIIT_Bike) {
        rideContainer->ShowItem(entry);
    } else {
        itemContainer->ShowItem(entry);
    }
}

void BagUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    nullSprite = BindNode("BackContainer/NullSprite");
    backWidget = MakeRef<MainUIBackWidget>(BindNode("BackContainer"), this);
    tabContainer =
        MakeRef<CommonTabContainer>(BindNode("TabContainer"), Action<int>(this, &BagUI::switchTabContanier));
    itemContainer = MakeRef<BagUIItemContainer>(BindNode("ItemContainer"));
    rideContainer = MakeRef<BagUIRideContainer>(BindNode("RideContainer"));
}

void BagUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    ItemMgr::Instance().OnItemSyncAction.Add(this, &BagUI::OnItemSyncAction);
    BikeMgr::Instance().OnInfoUpdateAction.Add(this, &BagUI::OnBikeInfoUpdateAction);
    BikeMgr::Instance().OnSaleBikeAction.Add(this, &BagUI::OnSaleBikeAction);
    FunctionTokenMgr::Instance().OnSystemFunctionUpdateAction.Add(this, &BagUI::OnSystemFunctionUpdateAction);
    RedpointMgr::Instance().OnChangeStateAction.Add(this, &BagUI::OnChangeStateAction);
    backWidget->PreOpen();
    OnSystemFunctionUpdateAction();
}

void BagUI::OnAfterOpen() {
    TBaseUI::OnAfterOpen();
    backWidget->RightOpen(true);
}

void BagUI::OnPreClose() {
    TBaseUI::OnPreClose();
    ItemMgr::Instance().OnItemSyncAction.RemoveAll(this);
    BikeMgr::Instance().OnInfoUpdateAction.RemoveAll(this);
    BikeMgr::Instance().OnSaleBikeAction.RemoveAll(this);
    FunctionTokenMgr::Instance().OnSystemFunctionUpdateAction.RemoveAll(this);
    RedpointMgr::Instance().OnChangeStateAction.RemoveAll(this);
    backWidget->PreClose();
    ItemSaleUI::Instance().SetVisible(false);
}

void BagUI::switchTabContanier(int tab) {
    const bool isChangeTab = CategoryOfTab(tab) != tabType;
    tabType = CategoryOfTab(tab);
    rideContainer->SetVisible(false);
    itemContainer->SetVisible(true);
    itemContainer->Update(tabType, isChangeTab, nullSprite);
}

void BagUI::OnItemSyncAction() {
    if (itemContainer->IsVisible()) {
        itemContainer->Update(tabType, false, nullSprite);
    }
}

void BagUI::OnBikeInfoUpdateAction() {
    if (rideContainer->IsVisible()) {
        rideContainer->Refresh(false, nullSprite);
    }
}

void BagUI::OnSaleBikeAction(std::uint32_t bikeId) {
    if (const Ref<BikeConfig> bike = BikeConfigMgr::Instance().GetConfig(bikeId)) {
        HintsUI::Instance().ShowByFormatMsgId("BagUI_SaleBikeSuceess", bike->Name);
    }
}

void BagUI::OnSystemFunctionUpdateAction() {
    float y = 0;
    tabContainer->RefreshWithTabButton([&y](int tab, Ref<CommonTabButton> button) {
        const bool isOffered = IsOffered(CategoryOfTab(tab));
        button->SetVisible(isOffered);
        if (isOffered && !Edition::IsVest()) {
            button->GetSceneNode()->SetLocalPosition({0, y, 0});
            y -= kTabSpacing;
        }
    });
    if (!Edition::IsVest()) {
        UpdateFragmentRedpoint();
    }
}

void BagUI::OnChangeStateAction(eRedpointType type, bool) {
    itemContainer->OnChangeStateAction(type);
    UpdateFragmentRedpoint();
}

void BagUI::UpdateFragmentRedpoint() {
    const bool isLit = RedpointMgr::Instance().GetValue(eRedpointType::FragmentSynthesizable);
    tabContainer->GetTabButton(static_cast<int>(Fragment) - 1)->SetRedpoint(isLit);
}

}  // namespace wm
