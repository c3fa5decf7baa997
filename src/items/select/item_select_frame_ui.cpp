/*
 * Lets the player pick one held item from a grid, with its details beside it and, in one of the
 * two modes, a count. Each ShowUI overload stores its own callback, clears the other's and goes
 * through Open, which resets the selection, fills the cells and selects the first item. From then
 * on selected and selectCount hold the state: taps change the first, the count steps change the
 * second, and both refresh the labels. Confirming or cancelling calls back first and closes
 * afterwards, because OnPreClose drops the callbacks.
 */
#include "items/select/item_select_frame_ui.h"

#include <algorithm>

#include "config/item_config.h"
#include "config/msg_cfg_tool.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "items/item_mgr.h"
#include "items/rewards/reward_item_widget.h"
#include "items/widgets/count_steps.h"

namespace wm {
namespace {

// The grid shows at least this many cells: 3 items give 3 filled and 17 empty ones, while 25 items
// give 25 filled ones.
constexpr int kLeastCells = 20;

}  // namespace

void ItemSelectFrameGridItem::Init(Handle<Node> node) {
    ItemChoiceCell::Init(std::move(node));
    // Replaces the release action with one that does nothing, so lifting the finger leaves the tip
    // open.
    rwdItemWidget->SetItemReleaseAction([] {});
}

// Clear drops the item and the tick but not the touch setting, which is switched off here and back
// on by the next Refresh. The name begins with a letter, so as text it sorts after the numeric
// names of filled cells.
void ItemSelectFrameGridItem::Empty() {
    Clear();
    rwdItemWidget->SetEnableClicked(false);
    SetName("Empty");
    SetVisible(true);
}

WM_WINDOW(ItemSelectFrameUI);

// Children with neither prefix keep their state.
void ItemSelectFrameUI::SetTabYesNo(Handle<Node> tab, bool yes) {
    for (const Handle<Node>& child : tab->Children()) {
        if (child->Name().starts_with("Yes")) {
            child->SetActive(yes);
        } else if (child->Name().starts_with("No")) {
            child->SetActive(!yes);
        }
    }
}

void ItemSelectFrameUI::ShowUI(Action<Ref<ItemConfig>> select, Action<> cancel, Filter filter) {
    onSelect = std::move(select);
    // The callbacks must be settled before Open, which takes the mode from onSelectMutil: the
    // count picker shows only if it is set.
    onSelectMutil = nullptr;
    Open(std::move(cancel), filter);
}

void ItemSelectFrameUI::ShowUI(Action<std::uint32_t, std::uint32_t> select, Action<> cancel,
                               std::uint32_t need, Filter filter) {
    onSelect = nullptr;
    onSelectMutil = std::move(select);
    needCount = need;
    Open(std::move(cancel), filter);
}

void ItemSelectFrameUI::Open(Action<> cancel, const Filter& filter) {
    if (!CheckLoadResource()) {
        return;
    }
    onCancel = std::move(cancel);
    selectCount = 1;
    selected = nullptr;
    countPicker->SetVisible(static_cast<bool>(onSelectMutil));

    List<Ref<ItemConfig>> items = HeldItems(filter);
    items.Sort(
        [](const auto& a, const auto& b) { return std::tie(a->Rank, a->ID) > std::tie(b->Rank, b->ID); });
    FillCells(items);
    Bind<ScrollView>("ItemContainer/NewScrollView")->ResetPosition();
    // With items, selecting the first cell also fills the details. Without them nothing is
    // selected, and ShowDetail is called directly to blank what an earlier opening left.
    if (items.empty()) {
        ShowDetail();
    } else {
        onSelectItemWidget(*gridItemList.front());
    }
    SetVisible(true);
}

void ItemSelectFrameUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    uiGrid = Bind<Grid>("ItemContainer/NewScrollView/Grid");
    cellTemplate = BindNode("ItemContainer/NewScrollView/RwdItemWidget");
    gridItemList.clear();
    detailIcon = MakeRef<RewardItemWidget>(BindNode("DetailContainer/RwdItemWidget"));
    nameLabel = Bind<Label>("DetailContainer/ItemNameLabel");
    numberLabel = Bind<Label>("DetailContainer/ItemNumLabel");
    descLabel = Bind<Label>("DetailContainer/DescribeLabel");
    countPicker = MakeRef<CountSteps>(BindNode("NumContainer/BuyCntContainer"),
                                      Action<int>(this, &ItemSelectFrameUI::CalcCount));
    countLabel = Bind<Label>("NumContainer/BuyCntContainer/BuyCntLabel");
    OnClick("DetailContainer/SelectButton", [this] { OnConfirm(); });
    OnClick("BgContainer/BlurButton", [this] { Cancel(); });
    OnClick("BgContainer/CloseButton", [this] { Cancel(); });
}

void ItemSelectFrameUI::OnPreClose() {
    TBaseUI::OnPreClose();
    onSelect = nullptr;
    onSelectMutil = nullptr;
    onCancel = nullptr;
    selectCount = 1;
}

void ItemSelectFrameUI::FillCells(const List<Ref<ItemConfig>>& items) {
    // Cells are added but never removed. After openings with 3, 25 and again 3 items there are 25
    // cells, of which the last 22 are emptied by the loop below.
    while (gridItemList.Count() < std::max(items.Count(), kLeastCells)) {
        gridItemList.push_back(MakeRef<ItemSelectFrameGridItem>());
        gridItemList.back()->Init(cellTemplate->Clone(uiGrid->GetNode()));
    }
    for (int index = 0; index < gridItemList.Count(); ++index) {
        if (items.HasIndex(index)) {
            gridItemList[index]->Refresh(items[index], ItemMgr::Instance().GetItemNumber(items[index]->ID),
                                         {this, &ItemSelectFrameUI::onSelectItemWidget});
        } else {
            gridItemList[index]->Empty();
        }
    }
    uiGrid->RequestReposition();
}

void ItemSelectFrameUI::onSelectItemWidget(ItemChoiceCell& cell) {
    selected = cell.GetItemConfig();
    for (const Ref<ItemSelectFrameGridItem>& each : gridItemList) {
        // Matches by item, and an empty cell has a null config, so it never equals the selected
        // one.
        each->SetCheck(each->GetItemConfig() == selected);
    }
    // The count stays, even above what there is of this item, until the next step up.
    ShowDetail();
}

void ItemSelectFrameUI::ShowDetail() {
    // Written before the check for a selection, so that the count reset by Open shows even when
    // there is no item.
    countLabel->SetText(std::to_string(selectCount));
    if (!selected) {
        detailIcon->Clear();
        for (const Handle<Label>& label : {nameLabel, numberLabel, descLabel}) {
            label->SetText("");
        }
        return;
    }
    const std::uint32_t held = ItemMgr::Instance().GetItemNumber(selected->ID);
    detailIcon->ShowRewardItem(MakeRef<RewardItem>(eRewardItemType::eRTT_Item, selected->ID, held));
    detailIcon->SetNumberVisible(false);
    nameLabel->SetText(selected->Name);
    numberLabel->SetText(MsgCfgTool::GetMsgCfgFormat("ItemSelectFrameUI_0", held));
    descLabel->SetText(selected->Description);
}

// Steps up are capped by both the need and the held number, steps down stop at 1, and a step of 0
// takes the downward branch and leaves the count as it is.
void ItemSelectFrameUI::CalcCount(int step) {
    if (!selected) {
        return;
    }
    if (step > 0) {
        // With 8 held and a need of 5, a step of 10 from 3 ends at 5. If the count is 7 from an
        // earlier item and only 4 of this one are held, a step of 1 brings it down to 4.
        const std::uint32_t limit =
            std::min(needCount, std::max(ItemMgr::Instance().GetItemNumber(selected->ID), 1U));
        // The sum is taken in 64 bits, so a large step cannot wrap round before the limit applies.
        selectCount =
            static_cast<std::uint32_t>(std::min<std::int64_t>(std::int64_t{selectCount} + step, limit));
    } else {
        const auto down = static_cast<std::uint32_t>(-step);
        // The comparison comes first because the unsigned subtraction would wrap: 10 down from 5
        // gives 1. Exactly 5 down from 5 gives 0, which max raises to 1.
        selectCount = down > selectCount ? 1 : std::max(selectCount - down, 1U);
    }
    countLabel->SetText(std::to_string(selectCount));
}

// Confirming with nothing selected counts as cancelling, so the caller still hears back.
void ItemSelectFrameUI::OnConfirm() {
    if (!selected) {
        Cancel();
        return;
    }
    // At most one of these two callbacks is set, since each ShowUI clears the other.
    onSelect(selected);
    onSelectMutil(selected->ID, selectCount);
    SetVisible(false);
}

void ItemSelectFrameUI::Cancel() {
    onCancel();
    SetVisible(false);
}

}  // namespace wm
