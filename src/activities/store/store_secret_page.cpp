#include "activities/store/store_secret_page.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "activities/store/store_goods.h"
#include "activities/store/store_item_info.h"
#include "activities/store/store_item_widget.h"
#include "activities/store/store_mgr.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/label.h"
#include "engine/gui/panel.h"
#include "items/currency/currency_ui.h"
#include "items/trade/buy_item_ui.h"
#include "ui/framework/cells_in_reach.h"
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

// The grid sorts its cells by name as text. A store id shows its last good, and of two goods of one value
// the first listed comes first.
List<int> InGridOrder(const List<Ref<IStoreItemInfo>>& goods, const List<std::uint32_t>& sortValues) {
    std::unordered_map<std::uint32_t, int> lastOf;
    for (int place = 0; place < goods.Count(); ++place) {
        lastOf[goods[place]->GetStoreId()] = place;
    }
    std::vector<std::pair<std::string, int>> order;
    order.reserve(lastOf.size());
    for (int place = 0; place < goods.Count(); ++place) {
        if (lastOf.at(goods[place]->GetStoreId()) == place) {
            order.emplace_back(std::to_string(sortValues[place]), place);
        }
    }
    std::ranges::sort(order);
    List<int> places;
    places.reserve(order.size());
    for (const auto& [name, place] : order) {
        places.push_back(place);
    }
    return places;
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
    StartTask(FollowView(), &lifetime);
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

// Only the goods that the view can come to have cells: the rest are given theirs as the view nears them,
// which spares a long tab refreshing hundreds of cells nobody sees at its open.
void StoreUISecretCategoryModule::FillCells(std::uint32_t tab) {
    const int withCells = ListGoods(tab);
    const ScrollView& view = *itemGrid->GetScrollView();
    built = 0;
    BuildCells(
        std::max({withCells, GoodsInReach(view.HomeRect()), GoodsInReach(view.GetPanel()->LocalRect())}));
}

// Cells of goods still listed are kept, which spares re-making hundreds of them; goods listed and sorted as
// they were last time keep the cells found for them then.
int StoreUISecretCategoryModule::ListGoods(std::uint32_t tab) {
    const bool isAsListed = tabGoods.Refresh(tab, [this](std::uint32_t storeId) -> Ref<IStoreItemInfo> {
        const Ref<StoreItemWidget> cell = itemGrid->GetValue(storeId);
        if (!cell) {
            return nullptr;
        }
        const Ref<IStoreItemInfo>& good = cell->GetStoreItemInfo();
        // A kept cell's fixed good is the same good: its info is taken again rather than made anew.
        return dynamic_cast<const ConfigStoreItemInfo*>(good.Get()) ? good : nullptr;
    });
    if (IsOrderAsListed(isAsListed)) {
        return built;
    }
    const List<Ref<IStoreItemInfo>>& goods = tabGoods.Goods();
    sorted = InGridOrder(goods, sortValues);
    List<std::uint32_t> storeIds;
    storeIds.reserve(sorted.Count());
    for (const int place : sorted) {
        storeIds.push_back(goods[place]->GetStoreId());
    }
    const List<Ref<StoreItemWidget>> cells = itemGrid->MarkListed(storeIds);
    for (const std::uint32_t storeId : itemGrid->KeysLeftOut()) {
        itemGrid->Remove(storeId, false);
    }
    // Goods with cells stay a run from the first, so that no cell stands in another's place.
    int withCells = 0;
    for (int place = 0; place < cells.Count(); ++place) {
        if (cells[place]) {
            withCells = place + 1;
        }
    }
    return withCells;
}

bool StoreUISecretCategoryModule::IsOrderAsListed(bool isAsListed) {
    const List<Ref<IStoreItemInfo>>& goods = tabGoods.Goods();
    bool isSame = isAsListed && sortValues.Count() == goods.Count();
    const int fresh = isSame ? tabGoods.SlotCount() : goods.Count();
    sortValues.resize(static_cast<std::size_t>(goods.Count()));
    for (int place = 0; place < fresh; ++place) {
        const std::uint32_t value = StoreItemWidget::SortValueOf(*goods[place]);
        isSame = isSame && value == sortValues[place];
        sortValues[place] = value;
    }
    return isSame;
}

int StoreUISecretCategoryModule::GoodsInReach(const Rect& clip) const {
    return std::min(CellsWithinAView(*itemGrid->GetUIGrid(), clip), sorted.Count());
}

void StoreUISecretCategoryModule::BuildCells(int count) {
    const List<Ref<IStoreItemInfo>>& goods = tabGoods.Goods();
    for (; built < std::min(count, sorted.Count()); ++built) {
        const Ref<IStoreItemInfo>& good = goods[sorted[built]];
        CellOf(good->GetStoreId())->Refresh(good);
    }
}

Task StoreUISecretCategoryModule::FollowView() {
    while (true) {
        co_await NextFrame();
        if (built < sorted.Count() && parentGO->ActiveInHierarchy()) {
            BuildCells(GoodsInReach(itemGrid->GetScrollView()->GetPanel()->LocalRect()));
        }
    }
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
