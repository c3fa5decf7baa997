/*
 * Lists the items that can be used in a battle, one tab at a time, and uses the selected one.
 * Opening the window or changing the tab rebuilds the grid from ItemMgr and selects the first
 * item, which fills the detail pane. Taps on cells and tabs come back to the window through
 * callbacks, and Use acts on selectedCell, so that field has to follow each rebuild.
 */
#include "battle/ui/bag/fight_bag_ui.h"

#include "battle/fight_mgr.h"
#include "battle/fight_tool.h"
#include "battle/room/fight_room.h"
#include "battle/ui/fight_info_ui.h"
#include "config/item_config.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "items/item_mgr.h"
#include "items/use/item_use_mgr.h"
#include "protocol/pets/item.pb.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

// Has to match the tab enum, which runs from 1 to 3, and the layout's TabButton1 to TabButton3.
constexpr int kTabCount = 3;
constexpr int kLeastCells = 16;

// Both range tests lean on the order of the enumerators, so adding or moving a use type or item
// type can shift items between tabs or off them.
bool IsOnTab(const ItemConfig& item, eFightBagUITabType tab) {
    using enum eItemType;
    if (item.UseType < eItemUseType::eIUST_ForPet || item.UseType > eItemUseType::eIUST_FightUse) {
        return false;
    }
    const eItemType type = item.ItemType;
    switch (tab) {
        case eFightBagUITabType::eFBUITT_HPPP:
            return type < eIT_Heal && type != eIT_PPAddSkillMax;
        case eFightBagUITabType::eFBUITT_ResetState:
            return type == eIT_HpValueHeal || type == eIT_HpPercentHeal || type == eIT_Heal;
        case eFightBagUITabType::eFBUITT_FightItem:
            return type == eIT_ChangePetFightStatus || type == eIT_ChangeFightCampStatus;
    }
    return false;
}

List<Ref<MSG::MsgItemInfo>> ItemsOnTab(eFightBagUITabType tab) {
    return ItemMgr::Instance().GetAllItemInfo().Values().FindAll([tab](const Ref<MSG::MsgItemInfo>& item) {
        const Ref<ItemConfig> config = ItemConfigMgr::Instance().GetConfig(item->itemId);
        return config && item->overlap != 0 && IsOnTab(*config, tab);
    });
}

}  // namespace

WM_WINDOW(FightBagUI);

// The base class leaves the frame alone, so it is hidden here; FightItemCell::Refresh switches it
// on again.
void FightBagItemWidget::Clear() {
    FightItemCell::Clear();
    bgSprite->GetNode()->SetActive(false);
    SetSelected(false);
}

void FightBagItemUI::Init(Handle<Node> node) {
    IGridItemValue::Init(node);
    widget->Init(std::move(node));
}

FightBagGridContainer::FightBagGridContainer(Handle<Grid> uiGrid, Handle<Node> itemTemplate,
                                             Action<Ref<FightBagItemUI>> onTap)
    : grid(MakeRef<UIGridTemplate<std::int64_t, FightBagItemUI>>(std::move(uiGrid), std::move(itemTemplate))),
      onTap(std::move(onTap)) {}

void FightBagGridContainer::Refresh(const List<Ref<MSG::MsgItemInfo>>& items) {
    List<std::int64_t> keys;
    for (const Ref<MSG::MsgItemInfo>& item : items) {
        keys.push_back(item->itemId);
    }
    // The keys hold item ids alone, so the empty cells of the last fill are dropped too and made
    // anew below for the new count.
    grid->DeleteNoInList(keys);
    firstItem = nullptr;
    for (const Ref<MSG::MsgItemInfo>& item : items) {
        const Ref<FightBagItemUI> cell = grid->GetOrAdd(item->itemId);
        cell->GetWidget()->Refresh(item);
        // Taps look the cell up by key; a Ref captured here would let the cell hold itself through
        // its own widget.
        cell->GetWidget()->SetOnTap([this, key = item->itemId] { onTap(grid->GetValue(key)); });
        if (!firstItem) {
            firstItem = cell;
        }
    }
    // With 5 items the keys -1 to -11 bring the grid to 16 cells; with 16 or more items none is
    // added.
    for (int key = -1; grid->GetCount() < kLeastCells; --key) {
        grid->GetOrAdd(key)->Clear();
    }
    grid->ScrollToStart();
    grid->RePositionNow();
}

FightBagTabItemWidget::FightBagTabItemWidget(Handle<Node> node, Action<> onTap) : UIView(std::move(node)) {
    OnClick({}, std::move(onTap));
}

void FightBagTabItemWidget::SetSelected(bool selected) {
    ShowIfPresent("SelectedSprite", selected);
    ShowIfPresent("UnSelectedSprite", !selected);
}

FightBagTabContainer::FightBagTabContainer(const List<Handle<Node>>& buttons, eFightBagUITabType tab,
                                           Action<eFightBagUITabType> onTab)
    : onTab(std::move(onTab)) {
    for (int index = 0; index < buttons.Count(); ++index) {
        // Tabs count from 1 and buttons from 0, so the third button, index 2, stands for
        // eFBUITT_FightItem, 3.
        const auto value = static_cast<eFightBagUITabType>(index + 1);
        tabs.push_back(MakeRef<FightBagTabItemWidget>(buttons[index], [this, value] { Select(value); }));
        tabs.back()->SetSelected(value == tab);
    }
}

void FightBagTabContainer::Select(eFightBagUITabType tab) {
    for (int index = 0; index < tabs.Count(); ++index) {
        tabs[index]->SetSelected(index + 1 == static_cast<int>(tab));
    }
    // Told even when the tab was already selected; FightBagUI::OnTab ignores the repeat.
    onTab(tab);
}

void FightBagUI::OnInitUICtrl() {
    grid = MakeRef<FightBagGridContainer>(Bind<Grid>("Container/BagScrollView/Grid"),
                                          BindNode("Container/BagScrollView/ItemButton"),
                                          Action<Ref<FightBagItemUI>>{this, &FightBagUI::Select});
    detail = BindNode("Container/ItemDesContainer");
    detailIcon = MakeRef<FightBagItemWidget>();
    detailIcon->Init(BindNode("Container/ItemDesContainer/ItemButton"));
    desLabel = Bind<Label>("Container/ItemDesContainer/DesLabel");
    // Held after every tap, a refused one too, until the next command result.
    useButton = OnClick("Container/ItemDesContainer/UseButton", [this] {
        Use();
        UILogicToolMgr::Instance().AwaitReply(useButton, MSG_FIGHT_COMMAND_RESULT_SYNC);
    });
    CloseOnClick("Container/BgContainer/BlurButton");
    List<Handle<Node>> tabButtons;
    for (int number = 1; number <= kTabCount; ++number) {
        tabButtons.push_back(BindNode(Format("Container/TabContainer/TabButton{0}", number)));
    }
    // Given the remembered tab so that the marked button agrees with the grid.
    tabContainer =
        MakeRef<FightBagTabContainer>(tabButtons, tab, Action<eFightBagUITabType>{this, &FightBagUI::OnTab});
}

void FightBagUI::OnPreOpen() {
    BaseUI::OnPreOpen();
    Refresh();
}

void FightBagUI::OnTab(eFightBagUITabType value) {
    if (value != tab) {
        tab = value;
        Refresh();
    }
}

void FightBagUI::Refresh() {
    // Hidden first, so a tab without items shows no stale description; Select brings it back.
    detail->SetActive(false);
    grid->Refresh(ItemsOnTab(tab));
    const Ref<FightBagItemUI> first = grid->GetFristItem();
    if (!first) {
        // Without this, Use could still spend an item of the previous tab.
        selectedCell = nullptr;
        return;
    }
    if (selectedCell) {
        selectedCell->GetWidget()->SetSelected(false);
    }
    Select(first);
}

void FightBagUI::Select(const Ref<FightBagItemUI>& cell) {
    // The old mark goes before the new one is set, so tapping the selected cell again leaves it
    // marked.
    if (selectedCell) {
        selectedCell->GetWidget()->SetSelected(false);
    }
    selectedCell = cell;
    cell->GetWidget()->SetSelected(true);
    if (const Ref<ItemConfig>& config = cell->GetWidget()->GetItemConfig()) {
        detailIcon->Refresh(cell->GetWidget()->GetItemInfo());
        desLabel->SetText(config->Description);
        detail->SetActive(true);
    }
}

void FightBagUI::Use() {
    const Ref<FightRoom> room = FightMgr::Instance().GetFightRoom();
    if (!room) {
        return;
    }
    // Asked before the PvP test so that the arena gets its own text.
    if (room->GetFightRoomType() == eFightRoomType::eFRT_Arena) {
        FightInfoUI::Instance().AddTextByMsgCfg("FightBagUI_ArenaCantUseItem");
        return;
    }
    if (FightTool::IsPvpType(room)) {
        FightInfoUI::Instance().AddTextByMsgCfg("FightBagUI_PvpLeagueCantUseItem");
        return;
    }
    if (selectedCell && selectedCell->GetWidget()->GetItemInfo()) {
        ItemUseMgr::Instance().UseItem(selectedCell->GetWidget()->GetItemInfo()->itemId);
    }
    // A refusal above leaves the window open; from here it closes even when nothing was selected.
    SetVisible(false);
}

}  // namespace wm
