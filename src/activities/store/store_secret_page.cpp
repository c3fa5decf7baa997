#include "activities/store/store_secret_page.h"

#include "activities/store/store_goods.h"
#include "activities/store/store_item_info.h"
#include "activities/store/store_item_widget.h"
#include "activities/store/store_mgr.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "items/currency/currency_ui.h"
#include "items/trade/buy_item_ui.h"
#include "ui/framework/ui_mgr.h"

namespace wm {
namespace {

constexpr std::uint32_t kFirstTab = 1;
constexpr std::uint32_t kMostTabs = 99;
constexpr Vec3 kListStart{0, -37, 0};
constexpr float kSpringStrength = 50;

// A dialog never loaded is not on show: hiding it loads nothing.
void HideBuyDialog() {
    if (const Handle<BaseUI> dialog = UIMgr::Instance().GetUI("BuyItemUI"); dialog && dialog->Info()) {
        dialog->SetVisible(false);
    }
}

}  // namespace

StoreUISecretCategoryTabWidget::StoreUISecretCategoryTabWidget(Handle<Node> node, std::uint32_t index,
                                                               Action<std::uint32_t> onClick)
    : UIView(std::move(node)), tabIndex(index) {
    nameLabel = Bind<Label>("NameLabel");
    nameNoSelectedLabel = Bind<Label>("NameNoSelectedLabel");
    selectedSprite = BindNode("SelectedSprite");
    unSelectedSprite = BindNode("UnSelectedSprite");
    OnClick({}, [this, onClick] { onClick(tabIndex); });
}

void StoreUISecretCategoryTabWidget::SetSelected(bool selected) {
    nameLabel->GetNode()->SetActive(selected);
    selectedSprite->SetActive(selected);
    nameNoSelectedLabel->GetNode()->SetActive(!selected);
    unSelectedSprite->SetActive(!selected);
    const std::string name = MsgCfgTool::GetMsgByMsgId(Format("StoreUI_Secret_Tab_{0}", tabIndex));
    nameLabel->SetText(name);
    nameNoSelectedLabel->SetText(name);
}

StoreUISecretCategoryTabContainer::StoreUISecretCategoryTabContainer(Handle<Node> node,
                                                                     Action<std::uint32_t> onTabChange)
    : UIView(std::move(node)), onTabChange(std::move(onTabChange)) {
    for (std::uint32_t index = kFirstTab; index <= kMostTabs; ++index) {
        const Handle<Node> tab = parentGO->Find(Format("TabButton{0}", index));
        if (!tab) {
            break;
        }
        tabs.push_back(MakeRef<StoreUISecretCategoryTabWidget>(
            tab, index, Action<std::uint32_t>(this, &StoreUISecretCategoryTabContainer::ChangeTab)));
    }
}

void StoreUISecretCategoryTabContainer::ChangeTab(std::uint32_t tab) {
    tabIndex = tab;
    for (const Ref<StoreUISecretCategoryTabWidget>& widget : tabs) {
        widget->SetSelected(widget->TabIndex() == tab);
    }
    onTabChange(tab);
}

StoreUISecretCategoryModule::StoreUISecretCategoryModule(Handle<Node> node)
    : StoreUICategoryModule(std::move(node), eStoreCategoryType::eSCT_Secret) {
    itemGrid = MakeRef<Grid>(Bind<wm::Grid>("ScrollView/ItemGrid"), BindNode("ScrollView/ItemButton"));
    tabContainer = MakeRef<StoreUISecretCategoryTabContainer>(
        BindNode("ItemSplitContainer"),
        Action<std::uint32_t>(this, &StoreUISecretCategoryModule::OnTabChange));
}

void StoreUISecretCategoryModule::Open() {
    ChangeTab(kFirstTab);
    parentGO->SetActive(true);
    StoreMgr& store = StoreMgr::Instance();
    store.OnStoreItemUpdateAction.Add(this, &StoreUISecretCategoryModule::OnGoodsUpdate);
    store.OnStoreBuyItemUpdateAction.Add(this, &StoreUISecretCategoryModule::OnGoodsUpdate);
    CurrencyUI::Instance().ShowUIByOtherUI(true, eCurrencyUIType::eCUIT_Normal);
}

void StoreUISecretCategoryModule::Close() {
    parentGO->SetActive(false);
    StoreMgr::Instance().OnStoreItemUpdateAction.RemoveAll(this);
    StoreMgr::Instance().OnStoreBuyItemUpdateAction.RemoveAll(this);
}

void StoreUISecretCategoryModule::Clear() {
    parentGO->SetActive(false);
}

void StoreUISecretCategoryModule::ChangeTab(std::uint32_t tab) {
    tabContainer->ChangeTab(tab);
}

void StoreUISecretCategoryModule::OnTabChange(std::uint32_t tab) {
    const bool isTabChanged = tab != tabIndex;
    tabIndex = tab;
    Rebuild(isTabChanged);
}

void StoreUISecretCategoryModule::OnGoodsUpdate() {
    Rebuild(false);
}

void StoreUISecretCategoryModule::Rebuild(bool isTabChanged) {
    // Every sync after a purchase lands here, so the dialog closes once the server has answered.
    HideBuyDialog();
    FillCells(tabIndex);
    // A kept cell may have been renamed to another place.
    itemGrid->RePositionNow();
    if (isTabChanged) {
        itemGrid->SpringBegin(kListStart, kSpringStrength);
    }
}

void StoreUISecretCategoryModule::FillCells(std::uint32_t tab) {
    const List<Ref<IStoreItemInfo>>& goods = ListGoods(tab);
    for (int place = 0; place < goods.Count(); ++place) {
        listedCells[place]->Refresh(goods[place]);
    }
}

// Cells of goods still listed are kept, which spares re-making hundreds of them; goods listed as they were
// last time keep the cells found for them then.
const List<Ref<IStoreItemInfo>>& StoreUISecretCategoryModule::ListGoods(std::uint32_t tab) {
    const bool isAsListed = tabGoods.Refresh(tab, [this](std::uint32_t storeId) -> Ref<IStoreItemInfo> {
        const Ref<StoreItemWidget> cell = itemGrid->GetValue(storeId);
        if (!cell) {
            return nullptr;
        }
        const Ref<IStoreItemInfo>& good = cell->GetStoreItemInfo();
        // A kept cell's fixed good is the same good: its info is taken again rather than made anew.
        return dynamic_cast<const ConfigStoreItemInfo*>(good.Get()) ? good : nullptr;
    });
    const List<Ref<IStoreItemInfo>>& goods = tabGoods.Goods();
    if (isAsListed && listedCells.Count() == goods.Count()) {
        return goods;
    }
    List<std::uint32_t> storeIds;
    storeIds.reserve(goods.Count());
    for (const Ref<IStoreItemInfo>& good : goods) {
        storeIds.push_back(good->GetStoreId());
    }
    listedCells = itemGrid->MarkListed(storeIds);
    for (const std::uint32_t storeId : itemGrid->KeysLeftOut()) {
        itemGrid->Remove(storeId, false);
    }
    for (int place = 0; place < goods.Count(); ++place) {
        if (!listedCells[place]) {
            listedCells[place] = CellOf(storeIds[place]);
        }
    }
    return goods;
}

Ref<StoreItemWidget> StoreUISecretCategoryModule::CellOf(std::uint32_t storeId) {
    if (Ref<StoreItemWidget> cell = itemGrid->GetValue(storeId)) {
        return cell;
    }
    return itemGrid->Add(storeId, MakeRef<StoreItemWidget>(StoreItemWidget::SelectAction(
                                      this, &StoreUISecretCategoryModule::OnSelect)));
}

// Another tab's cells would be let go at the open, which goes to the first.
void StoreUISecretCategoryModule::PrepareCells() {
    if (parentGO->ActiveSelf() || (tabIndex != 0 && tabIndex != kFirstTab)) {
        return;
    }
    FillCells(kFirstTab);
}

void StoreUISecretCategoryModule::OnSelect(Ref<IStoreItemInfo> good) {
    BuyItemUI::Instance().ShowBuyItemModule(MakeRef<StoreBuyItemModule>(good));
}

}  // namespace wm
