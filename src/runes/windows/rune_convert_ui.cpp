/*
 * Lists the bag's runes in a chosen order, lets the player tick several and converts them
 * together. `refreshRuneItem` rebuilds the grid on opening, on a new order and after a conversion,
 * which also drops the ticks. Each tick makes `refreshDuskItem` add up the yield from scratch. The
 * ticks live in the cells alone: totals and request both read them through `GetPickedIndexes`.
 * Converting asks for confirmation first and then sends the picked bag indexes.
 */
#include "runes/windows/rune_convert_ui.h"

#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "engine/gui/sprite.h"
#include "items/rewards/reward_item_widget.h"
#include "net/net_mgr.h"
#include "protocol/pets/rune_bag.pb.h"
#include "runes/rune_config.h"
#include "runes/rune_mgr.h"
#include "runes/widgets/rune_press_ui.h"
#include "runes/widgets/rune_widget.h"
#include "runes/windows/rune_reinforce_ui.h"
#include "ui/boxes/hints_ui.h"
#include "ui/boxes/message_box_ui.h"
#include "ui/framework/ui_grid_template.h"
#include "ui/ui_tool.h"

namespace wm {
namespace {

using enum eRuneConvertSortType;

// Buttons "SortButton1" to "SortButton3" carry the same numbers as the enum values, so a new order
// needs its button, its enum value and this count changed together.
constexpr int kSortCount = 3;
constexpr int kFirstDigit = 10'000'000;
// The second part of a sort key is at most 19 times this, 1,900,000, and so cannot reach into the
// first part.
constexpr int kSecondDigits = 100'000;
constexpr float kSpringStrength = 50;
constexpr Vec3 kListStart{0, -26, 0};

/// The bag records of the picks, without those that have left the bag.
List<Ref<MSG::MsgRuneDataInfo>> PickedRunes(const List<std::uint32_t>& indexes) {
    List<Ref<MSG::MsgRuneDataInfo>> runes;
    for (const std::uint32_t index : indexes) {
        if (const Ref<MSG::MsgRuneDataInfo> rune = RuneMgr::Instance().GetRuneByIndex(index)) {
            runes.push_back(rune);
        }
    }
    return runes;
}

}  // namespace

WM_WINDOW(RuneConvertUI);

RuneConvertSortContainer::RuneConvertSortContainer(Handle<Node> node, Action<eRuneConvertSortType> onSort)
    : UIView(std::move(node)), onSortAction(std::move(onSort)) {
    for (int number = 1; number <= kSortCount; ++number) {
        const auto chosen = static_cast<eRuneConvertSortType>(number);
        OnClick(Format("SortButton{0}", number), [this, chosen] {
            // Choosing the current order again just closes the list; a rebuild would cost the
            // player the ticks.
            if (chosen != sortType) {
                // Stored before the action runs, because the window reads the order back through
                // `GetSortType` and ignores the argument.
                sortType = chosen;
                onSortAction(chosen);
            }
            SetVisible(false);
        });
    }
}

// Gives a smaller key to a higher value of the chosen property, so the best come first in
// ascending order. Rarity 4, star 5 and type 3 sorted by rarity give 60,000,000 + 900,000 + 7 =
// 60,900,007; sorted by star, 50,900,007.
int RuneConvertGridItem::SortKey(const MSG::MsgRuneDataInfo& rune, eRuneConvertSortType sort) {
    // Each part is clamped to its digits, so that the names keep their width.
    const int rarity = std::clamp(static_cast<int>(rune.rarity), 0, 9);
    const int star = std::clamp(static_cast<int>(rune.star), 0, 9);
    const int type = std::clamp(static_cast<int>(rune.runeType), 0, 9);
    int first = 0;
    switch (sort) {
        case eRCST_Rarity:
            first = (10 - rarity) * kFirstDigit;
            break;
        case eRCST_Type:
            first = (10 - type) * kFirstDigit;
            break;
        case eRCST_Star:
            first = (10 - star) * kFirstDigit;
            break;
    }
    // Rarity minus star lies between -9 and 9; adding 10 keeps this part positive, from 1 to 19.
    // The type comes last and decides between runes that are otherwise equal.
    return first + (rarity - star + 10) * kSecondDigits + 10 - type;
}

void RuneConvertGridItem::Init(Handle<Node> node) {
    IGridItemValue::Init(std::move(node));
    runeWidget = MakeRef<RuneWidget>(
        parentGO, Action<Ref<MSG::MsgRuneDataInfo>>{this, &RuneConvertGridItem::onRuneWidgetClicked}, false);
    // Takes the place of the handler `RuneWidget` sets up itself, so one long press does not open
    // the tip twice.
    runeWidget->SetButtonLongPress({this, &RuneConvertGridItem::OnLongPress});
    runeWidget->SetButtonRelease(&RunePressUI::Hide);
    checkWidget = BindNode("CheckContainer");
    // The parts that `Clear` switches off and `Refresh` switches on again, while the cell's own
    // node is left to the grid base class.
    runeParts = {BindNode("RuneSprite"), BindNode("StarSprite"), BindNode("LvLabel")};
}

void RuneConvertGridItem::Clear() {
    IGridItemValue::Clear();
    index = 0;
    for (const Handle<Node>& part : runeParts) {
        part->SetActive(false);
    }
}

void RuneConvertGridItem::Refresh(const Ref<MSG::MsgRuneDataInfo>& rune, std::uint32_t bagIndex,
                                  eRuneConvertSortType sort) {
    for (const Handle<Node>& part : runeParts) {
        part->SetActive(true);
    }
    runeWidget->Refresh(rune);
    // A cell starts unticked, whatever the node showed before.
    checkWidget->SetActive(false);
    index = bagIndex;
    // The name holds the sort key. Runes alike in rarity, star and type share it, so a cell is
    // identified by `index`, not by name.
    SetName(Format("{0}", SortKey(*rune, sort)));
}

bool RuneConvertGridItem::IsCheck() const {
    // The tick mark's active state is the pick itself; there is no separate flag to keep in step.
    return checkWidget->ActiveSelf();
}

void RuneConvertGridItem::OnLongPress() {
    const Ref<MSG::MsgRuneDataInfo>& rune = runeWidget->GetRuneData();
    // A cell without a rune has no tip to show.
    if (!rune) {
        return;
    }
    RunePressUI& tip = RunePressUI::Instance();
    tip.Show(rune);
    tip.SetPoition(UITool::GetUIRootPos(parentGO->Position()), parentGO->Get<Sprite>("RuneSprite")->Size().x);
}

// Refuses the rune open in the reinforce window and any locked rune, each with a hint. The tests
// come before the toggle, so a refused click leaves the tick as it was.
void RuneConvertGridItem::onRuneWidgetClicked(const Ref<MSG::MsgRuneDataInfo>& rune) {
    if (RuneReinforceUI::Instance().GetRuneDataInfo() == rune) {
        return HintsUI::Instance().ShowByMsgId("RuneConvertUI_RuneInReinforceUI");
    }
    if (rune->isLock) {
        return HintsUI::Instance().ShowString(MsgCfgTool::GetMessage("RuneConvertGridItem_0"));
    }
    checkWidget->SetActive(!checkWidget->ActiveSelf());
    // Told after the toggle, so that totals worked out in the callback already count this change.
    if (onRuneItemAction) {
        onRuneItemAction(IsCheck());
    }
}

void RuneConvertUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    sortLabel = Bind<Label>("RuneContainer/SortTitleLabel/SortButton/SortLabel");
    sortContainer =
        MakeRef<RuneConvertSortContainer>(BindNode("RuneContainer/SortTitleLabel/Container"),
                                          Action<eRuneConvertSortType>{this, &RuneConvertUI::OnSort});
    // The list of orders stays closed until the sort button opens it; a choice closes it again.
    sortContainer->SetVisible(false);
    OnClick("RuneContainer/SortTitleLabel/SortButton", [this] { sortContainer->SetVisible(true); });
    runeNumberLabel = Bind<Label>("RuneContainer/RuneNumberLabel");
    runeGrid = MakeRef<UIGridTemplate<std::uint32_t, RuneConvertGridItem>>(
        Bind<Grid>("RuneContainer/RuneScrollView/Grid"), BindNode("RuneContainer/RuneScrollView/RuneButton"));
    rwdItem1Widget = MakeRef<RewardItemWidget>(BindNode("ConvertItemContainer/DuskItemWidget"));
    rwdItem2Widget = MakeRef<RewardItemWidget>(BindNode("ConvertItemContainer/DuskPiecesItemWidget"));
    OnClick("ConvertButton", [this] { OnConvert(); });
    CloseOnClick("BgContainer/BlurButton");
    CloseOnClick("BgContainer/CloseButton");
}

void RuneConvertUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    // Added on opening and removed in `OnPreClose`, so reopening does not pile up handlers.
    RuneMgr::Instance().OnRuneConvertResAction.Add(this, &RuneConvertUI::OnConvertRes);
    refreshRuneItem();
}

void RuneConvertUI::OnPreClose() {
    TBaseUI::OnPreClose();
    RuneMgr::Instance().OnRuneConvertResAction.RemoveAll(this);
}

void RuneConvertUI::refreshRuneItem() {
    const eRuneConvertSortType sort = sortContainer->GetSortType();
    sortLabel->SetText(
        MsgCfgTool::GetMsgByMsgId(Format("RuneConvertUI_SortType{0}", static_cast<std::uint32_t>(sort))));
    runeGrid->RemoveAll();
    const RuneMgr::RuneBag& bag = RuneMgr::Instance().GetAllRuneData();
    // Counts the whole bag, including runes that a click would refuse.
    runeNumberLabel->SetText(Format("{0}", bag.size()));
    for (const auto& [index, entry] : bag) {
        // The bag index serves as grid key and, through `Refresh`, as what the request names
        // later.
        const Ref<RuneConvertGridItem> cell = runeGrid->Add(index, MakeRef<RuneConvertGridItem>());
        // The new state is ignored, because the totals are worked out again from all cells.
        cell->SetOnPick([this](bool) { refreshDuskItem(); });
        cell->Refresh(entry->runeData, index, sort);
    }
    runeGrid->RePositionNow();
    runeGrid->SpringBegin(kListStart, kSpringStrength);
    // No cell is ticked after a rebuild, so this hides the yield icons of the earlier picks.
    refreshDuskItem();
}

List<std::uint32_t> RuneConvertUI::GetPickedIndexes() const {
    List<std::uint32_t> picked;
    for (const Ref<RuneConvertGridItem>& cell : runeGrid->GetValues()) {
        if (cell->IsCheck()) {
            picked.push_back(cell->GetIndex());
        }
    }
    return picked;
}

void RuneConvertUI::refreshDuskItem() {
    // Ordered by item id, so the lower id gets the first icon whichever rune was ticked first.
    OrderedMap<std::uint32_t, std::uint32_t> totals;
    for (const Ref<MSG::MsgRuneDataInfo>& rune : PickedRunes(GetPickedIndexes())) {
        const Ref<RuneConvertConfig> row =
            RuneConvertConfigTool::GetRuneConvertCfg(rune->star, rune->rarity, rune->lv);
        // A rune without a config row adds nothing to the totals, but it stays picked and goes
        // into the request.
        if (!row) {
            continue;
        }
        // Ids and amounts are parallel lists, read up to the end of the shorter one: three ids
        // with two amounts count two items.
        for (int place = 0; place < row->ItemId.Count() && row->ItemNumber.HasIndex(place); ++place) {
            // A new id starts at 0, so two runes giving 5 and 7 of one item make 12.
            totals[row->ItemId[place]] += row->ItemNumber[place];
        }
    }
    // Both are hidden first, so a yield of one item leaves the second icon hidden and no picks
    // leave neither showing.
    rwdItem1Widget->SetVisible(false);
    rwdItem2Widget->SetVisible(false);
    const List<Ref<RewardItemWidget>> icons = {rwdItem1Widget, rwdItem2Widget};
    int shown = 0;
    for (const auto& [itemId, total] : totals) {
        // There are two icons, so further item ids are left out of the display.
        if (shown == icons.Count()) {
            break;
        }
        icons[shown]->ShowRewardItem(MakeRef<RewardItem>(eRewardItemType::eRTT_Item, itemId, total));
        icons[shown++]->SetVisible(true);
    }
}

void RuneConvertUI::OnSort(eRuneConvertSortType) {
    refreshRuneItem();
}

void RuneConvertUI::OnConvert() {
    const List<std::uint32_t> picked = GetPickedIndexes();
    // Without a pick there is a hint, and no confirmation box opens.
    if (picked.empty()) {
        return HintsUI::Instance().ShowByMsgId("RuneConvertUI_NoSelectRune");
    }
    const auto request = MakeRef<MSG::MsgRuneConvertReq>();
    // The picks are fixed before the box opens, so what is sent matches the count the player
    // confirms. The lambda shares ownership of the request, which keeps it alive after this method
    // has returned.
    request->runeIndex = picked;
    MessageBoxUI::Instance().ShowMsgBoxUI(
        eMessageBoxType::eMBT_YesNo,
        MsgCfgTool::GetMsgCfgFormat("RuneConvertUI_ConfirmConvert", picked.Count()),
        [request] { NetMgr::Instance().SendMsg(MSG_RUNE_CONVERT_REQ, request); });
}

// The reply's content is not read: the grid is rebuilt from the bag that `RuneMgr` holds.
void RuneConvertUI::OnConvertRes(Ref<MSG::MsgRuneConvertRes>) {
    refreshRuneItem();
}

}  // namespace wm
