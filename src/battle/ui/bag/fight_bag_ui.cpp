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

constexpr int kTabCount = 3;
constexpr int kLeastCells = 16;

std::string TabPath(int number) {
    return Format("Container/TabContainer/TabButton{0}", number);
}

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

void FightBagItemWidget::Clear() {
    FightItemCell::Clear();
    bgSprite->GetNode()->SetActive(false);
    SetSelected(false);
}

void FightBagUI::OnInitUICtrl() {
    grid = MakeRef<UIGridTemplate<std::int64_t, FightBagItemWidget>>(
        Bind<Grid>("Container/BagScrollView/Grid"), BindNode("Container/BagScrollView/ItemButton"));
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
    for (int number = 1; number <= kTabCount; ++number) {
        OnClick(TabPath(number), [this, number] { SelectTab(static_cast<eFightBagUITabType>(number)); });
    }
}

void FightBagUI::OnPreOpen() {
    BaseUI::OnPreOpen();
    Refresh();
}

void FightBagUI::SelectTab(eFightBagUITabType value) {
    if (value != tab) {
        tab = value;
        Refresh();
    }
}

void FightBagUI::Refresh() {
    RefreshTabs();
    detail->SetActive(false);
    selected = nullptr;

    const List<Ref<MSG::MsgItemInfo>> items = ItemsOnTab(tab);
    grid->RemoveAll();
    for (const Ref<MSG::MsgItemInfo>& item : items) {
        const Ref<FightBagItemWidget> cell = grid->GetOrAdd(item->itemId);
        cell->Refresh(item);
        cell->SetOnTap([this, key = item->itemId] { Select(key); });
    }
    for (int key = -1; grid->GetCount() < kLeastCells; --key) {
        grid->GetOrAdd(key)->Clear();
    }
    grid->ScrollToStart();
    if (!items.empty()) {
        Select(items.front()->itemId);
    }
}

void FightBagUI::RefreshTabs() {
    for (int number = 1; number <= kTabCount; ++number) {
        const bool isSelected = number == static_cast<int>(tab);
        ShowIfPresent(TabPath(number) + "/SelectedSprite", isSelected);
        ShowIfPresent(TabPath(number) + "/UnSelectedSprite", !isSelected);
    }
}

void FightBagUI::Select(std::int64_t key) {
    const Ref<FightBagItemWidget> chosen = grid->GetValue(key);
    for (const Ref<FightBagItemWidget>& cell : grid->GetValues()) {
        cell->SetSelected(cell == chosen);
    }
    selected = chosen->GetItemConfig();
    detailIcon->Refresh(chosen->GetItemInfo());
    desLabel->SetText(selected->Description);
    detail->SetActive(true);
}

void FightBagUI::Use() {
    const Ref<FightRoom> room = FightMgr::Instance().GetFightRoom();
    if (!room) {
        return;
    }
    if (room->GetFightRoomType() == eFightRoomType::eFRT_Arena) {
        FightInfoUI::Instance().AddTextByMsgCfg("FightBagUI_ArenaCantUseItem");
        return;
    }
    if (FightTool::IsPvpType(room)) {
        FightInfoUI::Instance().AddTextByMsgCfg("FightBagUI_PvpLeagueCantUseItem");
        return;
    }
    if (selected) {
        ItemUseMgr::Instance().UseItem(selected->ID);
    }
    SetVisible(false);
}

}  // namespace wm
