/*
 * Wraps RewardItemWidget in list cells: a bare icon, an icon with a name and a sort key, and a
 * tickable cell that shows either an icon or a rune. Init has to run before Refresh, because it
 * creates the icon and finds the nodes that Refresh writes to. The tickable cell keeps the item,
 * its number and the caller's action, which its click and long press use later.
 */
#include "items/rewards/reward_cells.h"

#include "config/item_config.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "items/rewards/tips/item_press_ui.h"
#include "runes/widgets/rune_widget.h"

namespace wm {
namespace {

constexpr std::int64_t kPetItemPlace = 100'000'000;
constexpr std::int64_t kItemPlace = 600'000'000;
constexpr std::int64_t kPlacesPerRank = 10'000'000;
constexpr std::int64_t kLastPlace = 900'000'000;

Ref<ItemConfig> ItemOf(const RewardItem& reward) {
    return reward.rwdType == eRewardItemType::eRTT_Item ? ItemConfigMgr::Instance().GetConfig(reward.id)
                                                        : nullptr;
}

std::int64_t PlaceOf(const RewardItem& reward, const Ref<ItemConfig>& item) {
    if (item) {
        // An item of rank 4 and ID 1234 gets 600000000 - 40000000 + 1234 = 560001234, and rank 5
        // gives 550001234, which sorts earlier. IDs must stay below 10000000, or ranks would
        // overlap. An item without a config row goes to the last place.
        return kItemPlace - static_cast<int>(item->Rank) * kPlacesPerRank + item->ID;
    }
    return reward.rwdType == eRewardItemType::eRTT_PetItem ? kPetItemPlace : kLastPlace;
}

}  // namespace

void RewardItemGridWidget::Init(Handle<Node> node) {
    ListCell::Init(std::move(node));
    rwdItemWidget = MakeRef<RewardItemWidget>(parentGO);
}

void RewardItemGridWidget::Refresh(const Ref<RewardItem>& reward) {
    // A null reward keeps the icon already shown.
    if (reward) {
        rwdItemWidget->ShowRewardItem(reward);
    }
}

void RewardUIItemWidget::Init(Handle<Node> node) {
    RewardItemGridWidget::Init(std::move(node));
    nameLabel = Bind<Label>("NameLabel");
}

void RewardUIItemWidget::Refresh(const Ref<RewardItem>& reward) {
    // Unlike the base method, this one needs a reward that is not null, since the name and the
    // place are read from it.
    RewardItemGridWidget::Refresh(reward);
    const Ref<ItemConfig> item = ItemOf(*reward);
    // Only an item is named under its icon.
    nameLabel->GetNode()->SetActive(static_cast<bool>(item));
    nameLabel->SetText(item ? item->Name : "");
    SetName(std::to_string(PlaceOf(*reward, item)));
}

void RewardGridItem::Init(Handle<Node> node) {
    ListCell::Init(std::move(node));
    rwdItemWidget = MakeRef<RewardItemWidget>(BindNode("RwdItemWidget"));
    // The icon has a button of its own; turning its touch off leaves clicks and long presses to
    // the cell.
    rwdItemWidget->SetEnableClicked(false);
    runeGO = BindNode("RuneItemWidget");
    checkSprite = BindNode("CheckSprite");
    SetCheck(false);
    const Handle<Button> button = OnClick({}, [this] { Select(); });
    // Clearing first keeps earlier listeners of the button from firing beside the new ones.
    button->onLongPress.Clear();
    button->onLongPress.Add(this, &RewardGridItem::Explain);
    button->onRelease.Clear();
    button->onRelease.Add(this, Action<>(&ItemPressUI::Hide));
}

void RewardGridItem::Refresh(const Ref<ItemConfig>& item, std::uint32_t number, SelectAction onSelect) {
    if (item && number != 0) {
        Refresh(MakeRef<RewardItem>(eRewardItemType::eRTT_Item, item->ID, number), std::move(onSelect));
    }
}

void RewardGridItem::Refresh(const Ref<MSG::MsgRuneDataInfo>& rune, std::uint32_t number,
                             SelectAction onSelect) {
    showWidget(false, true);
    if (!runeWidget) {
        runeWidget = RuneWidget::ButtonIn(runeGO);
    }
    runeWidget->Refresh(rune);
    itemNum = number;
    onSelectItemAction = std::move(onSelect);
}

void RewardGridItem::Refresh(const Ref<RewardItem>& reward, SelectAction onSelect) {
    if (!reward) {
        return;
    }
    showWidget(true, false);
    rwdItemWidget->ShowRewardItem(reward);
    SetCheck(false);
    // This is null for a reward that is not an item, and then click and long press do nothing.
    itemCfg = ItemOf(*reward);
    itemNum = reward->number;
    onSelectItemAction = std::move(onSelect);
}

void RewardGridItem::Clear() {
    // Without a config the emptied cell ignores presses, so the old action is not called.
    itemCfg = nullptr;
    showWidget(false, false);
    rwdItemWidget->Clear();
    SetCheck(false);
}

void RewardGridItem::showWidget(bool icon, bool rune) {
    rwdItemWidget->SetVisible(icon);
    runeGO->SetActive(rune);
}

void RewardGridItem::Select() {
    if (itemCfg) {
        onSelectItemAction(*this);
    }
}

void RewardGridItem::Explain() {
    if (itemCfg && itemNum != 0) {
        // The cell does not keep the reward it was given, so the tip gets a new one built from the
        // config and the number.
        ItemPressUI::Instance().ShowBeside(
            MakeRef<RewardItem>(eRewardItemType::eRTT_Item, itemCfg->ID, itemNum), parentGO);
    }
}

}  // namespace wm
