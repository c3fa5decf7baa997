/*
 * Shows what a merge takes, costs and gives, and turns button clicks into requests. The left
 * container derives a MergeRecipe from the item and keeps the two together; the prices, the checks
 * and the choice of request all rest on that pair. The held count is not stored but asked from
 * ItemMgr each time. The right container keeps its list of choices hidden and lets the detail
 * container present the target of the same recipe.
 */
#include "items/craft/item_synthesis_containers.h"

#include "config/item_config.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "items/craft/fragment_switch_ui.h"
#include "items/craft/item_exchange_config.h"
#include "items/craft/item_pieces_merge_ui.h"
#include "items/currency/currency_mgr.h"
#include "items/item_mgr.h"
#include "items/rewards/sources/gain_approach_ui.h"
#include "items/rewards/tips/item_press_ui.h"
#include "ui/boxes/hints_ui.h"

namespace wm {
namespace {

constexpr std::string_view kOnceButton = "SynthesisBody/SynthesisButton";
constexpr std::string_view kAllButton = "SynthesisBody/SynthesisAllButton";
constexpr std::string_view kSwitchButton = "SynthesisBody/CommonButton";

/// Tells the player when there is too little.
bool CheckGold(std::uint64_t cost) {
    const bool hasEnough = CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Gold) >= cost;
    if (!hasEnough) {
        HintsUI::Instance().ShowByMsgId("ItemSynthesisLeftContainer_2");
    }
    return hasEnough;
}

}  // namespace

// Only the switch button is bound here; the two merge buttons get their handlers in Refresh, once
// there is a recipe.
ItemSynthesisLeftContainer::ItemSynthesisLeftContainer(Handle<Node> node)
    : UIView(std::move(node)),
      targetItem(BindNode("SynthesisBody/ItemTarget")),
      synthesisMaterial(BindNode("SynthesisBody/ItemFragment")),
      needMaterial(Bind<Label>("SynthesisBody/NeedNumber")),
      curMaterial(Bind<Label>("SynthesisBody/CurrentNumber")) {
    targetItem.SetBtnClickApproach();
    synthesisMaterial.SetBtnClickApproach();
    OnClick(kSwitchButton, [this] { OnSwitch(); });
}

// Returns before touching any member when there is no recipe, so itemConfig and recipe always
// belong to the same item. Held, ShowCost and the merge handlers depend on both, which is why they
// are set before the rest.
void ItemSynthesisLeftContainer::Refresh(const Ref<ItemConfig>& item) {
    const std::optional<MergeRecipe> found = MergeRecipe::Of(*item);
    if (!found) {
        return;
    }
    itemConfig = item;
    recipe = found;
    ShowIfPresent(kSwitchButton, !ItemSynthesisConfigMgr::GetByNewItemId(item->ID).empty());
    needMaterial->SetText(Format("/{0}", recipe->needItem));
    // The held number turns red when it is short: with 7 held and 10 needed, a red 7 stands beside
    // "/10".
    curMaterial->SetText(Format(Held() < recipe->needItem ? "[FF0000]{0}[-]" : "[000000]{0}[-]", Held()));
    synthesisMaterial.ShowRewardItem(
        MakeRef<RewardItem>(eRewardItemType::eRTT_Item, item->ID, recipe->needItem));
    targetItem.ShowRewardItem(recipe->GetTargetReward());
    ShowCost(kOnceButton, recipe->singleCostGold);
    // The second price covers the whole batch. At 10 pieces and 100 gold a merge, 35 held pieces
    // allow 3 merges, so the buttons show 100 and 300.
    ShowCost(kAllButton, recipe->singleCostGold * recipe->TimesPossible(Held()));
    Bind<Button>(kOnceButton)->SetOnClick({this, &ItemSynthesisLeftContainer::OnMergeOnce});
    Bind<Button>(kAllButton)->SetOnClick({this, &ItemSynthesisLeftContainer::OnMergeAll});
}

std::uint32_t ItemSynthesisLeftContainer::Held() const {
    return ItemMgr::Instance().GetItemNumber(itemConfig->ID);
}

// Visibility follows the price of a single merge, not the amount passed in. A batch price of 0 for
// lack of pieces therefore still shows, while a merge that is free hides label and sprite.
void ItemSynthesisLeftContainer::ShowCost(std::string_view button, std::uint64_t gold) {
    const Handle<Label> label = Bind<Label>(Format("{0}/CostLabel", button));
    label->SetText(MsgCfgTool::GetMsgCfgFormat("ItemSynthesisLeftContainer_0", gold));
    label->GetNode()->SetActive(recipe->singleCostGold > 0);
    BindNode(Format("{0}/CostSprite", button))->SetActive(recipe->singleCostGold > 0);
}

// Gold is checked before pieces, so a player short of both is told about gold. With too few
// pieces, an item without a listed source only gets a hint; otherwise this window closes and the
// one with the sources opens.
void ItemSynthesisLeftContainer::OnMergeOnce() {
    if (!CheckGold(recipe->singleCostGold)) {
        return;
    }
    if (Held() >= recipe->needItem) {
        Request(false);
    } else if (itemConfig->MainAccess.empty()) {
        HintsUI::Instance().ShowByMsgId("PetLogicTool_2");
    } else {
        ItemPiecesMergeUI::Instance().SetVisible(false);
        GainApproachUI::Instance().Show(itemConfig);
    }
}

// With too few pieces for one merge the count and the cost are 0, so the gold check does not stop
// it and the player gets the hint for the zero count instead.
void ItemSynthesisLeftContainer::OnMergeAll() {
    const std::uint32_t totalCount = recipe->TimesPossible(Held());
    if (!CheckGold(recipe->singleCostGold * totalCount)) {
        return;
    }
    if (totalCount > 0) {
        Request(true);
    } else {
        HintsUI::Instance().ShowByMsgId("ItemSynthesisLeftContainer_6");
    }
}

// Taking front() needs at least one row. Refresh shows the button only when the item has such a
// row, and the recipe test covers a click before any successful Refresh.
void ItemSynthesisLeftContainer::OnSwitch() {
    if (recipe) {
        FragmentSwitchUI::Instance().Show(ItemSynthesisConfigMgr::GetByNewItemId(itemConfig->ID).front(),
                                          recipe->needItem);
    }
}

// Each kind has its own request. Only the item and the choice between one and all are passed on,
// not the number of merges worked out here.
void ItemSynthesisLeftContainer::Request(bool isAllMerge) const {
    const ItemMgr& bag = ItemMgr::Instance();
    switch (recipe->kind) {
        case MergeRecipe::Kind::PetPieces:
            bag.PetPieceMergeReq(itemConfig->ID, isAllMerge);
            break;
        case MergeRecipe::Kind::FossilPieces:
            bag.ItemPieceMergeReq(itemConfig->ID, isAllMerge);
            break;
        case MergeRecipe::Kind::Compose:
            bag.ItemComposeReq(itemConfig->ID, isAllMerge);
            break;
    }
}

ItemSynthesisDetailContainer::ItemSynthesisDetailContainer(Handle<Node> node)
    : UIView(std::move(node)),
      targetItem(BindNode("ItemInfoContainer/ItemContainer")),
      itemName(Bind<Label>("ItemInfoContainer/NameTitleLabel/NameLabel")),
      itemNumber(Bind<Label>("ItemInfoContainer/NumberTitleLabel/NumberLabel")),
      itemDesc(Bind<Label>("ItemInfoContainer/DescContainer/DescLabel")) {
    targetItem.SetBtnClickApproach();
}

// An item without a recipe leaves the previous details in place.
void ItemSynthesisDetailContainer::RefreshCompound(const ItemConfig& item) {
    if (const std::optional<MergeRecipe> recipe = MergeRecipe::Of(item)) {
        Show(recipe->GetTargetReward());
    }
}

void ItemSynthesisDetailContainer::Refresh(std::uint32_t itemId) {
    if (ItemConfigMgr::Instance().GetConfig(itemId)) {
        Show(MakeRef<RewardItem>(eRewardItemType::eRTT_Item, itemId, 1));
    }
}

// The held number is looked up by item id, so it is left blank for other rewards: a pet's id
// belongs to another table and could match an unrelated item. Showing a reward also makes the
// container visible.
void ItemSynthesisDetailContainer::Show(const Ref<RewardItem>& reward) {
    const bool isItem = reward->rwdType == eRewardItemType::eRTT_Item;
    targetItem.ShowRewardItem(reward);
    itemName->SetText(ItemPressUI::GetRewardName(reward));
    itemNumber->SetText(isItem ? std::to_string(ItemMgr::Instance().GetItemNumber(reward->id)) : "");
    itemDesc->SetText(ItemPressUI::GetRewardDesc(reward));
    SetVisible(true);
}

ItemSynthesisSelectContainer::ItemSynthesisSelectContainer(Handle<Node> node)
    : UIView(std::move(node)), itemList(Bind<Grid>("ScrollView/Grid"), BindNode("ScrollView/ItemWidget")) {}

ItemSynthesisRightContainer::ItemSynthesisRightContainer(Handle<Node> node)
    : UIView(std::move(node)),
      selectContainer(BindNode("ItemSelectBody")),
      detailContainer(BindNode("ItemDetailBody")) {}

// The detail container needs no SetVisible here, because its Show does that.
void ItemSynthesisRightContainer::Refresh(const ItemConfig& item) {
    selectContainer.SetVisible(false);
    detailContainer.RefreshCompound(item);
}

}  // namespace wm
