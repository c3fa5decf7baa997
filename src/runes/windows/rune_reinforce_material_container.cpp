/*
 * Fills the material side of the rune reinforce window: the dust and gold price of the next level,
 * its rate, and one optional odds item. The choice goes through a pop-up that hands an item id
 * back by callback; the outer container checks it again, shows it and keeps it until the window
 * reads it for a request. Prices are asked of the window itself, so its current rune must be set
 * before this part is refreshed.
 */
#include "runes/windows/rune_reinforce_material_container.h"

#include "config/item_config.h"
#include "engine/base/checked.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "items/item_mgr.h"
#include "items/rewards/reward_item_widget.h"
#include "items/rewards/sources/gain_apporch_reward_item_widget.h"
#include "protocol/pets/rune_info.pb.h"
#include "runes/rune_config.h"
#include "runes/rune_enums.h"
#include "runes/windows/rune_reinforce_ui.h"

namespace wm {
namespace {

using enum eRewardItemType;

// The position picks the node: the first id goes to RwdItemWidget1, so a further id needs a
// further numbered node.
constexpr std::uint32_t kOddsItems[] = {kRuneStarPieceId, kRuneCometShardId};
// rune_reinforce_ui.cpp has its own constant of this name and value; the two must change together.
constexpr std::uint32_t kTopLevel = 15;
constexpr std::string_view kLeft = "LeftContainer/";
constexpr std::string_view kOdds = "RightContainer/AddOddsContainer/";

std::string Path(std::string_view root, std::string_view name) {
    return std::string(root) + std::string(name);
}

}  // namespace

RuneReinforceAddOddsItemContainer::RuneReinforceAddOddsItemContainer(Handle<Node> node,
                                                                     Action<std::uint32_t> onItemClicked)
    : UIView(std::move(node)), onItemClickedAction(std::move(onItemClicked)) {
    for (int number = 1; number <= static_cast<int>(std::size(kOddsItems)); ++number) {
        const auto icon = MakeRef<RewardItemWidget>(BindNode(Format("RwdItemWidget{0}", number)));
        const std::uint32_t itemId = kOddsItems[number - 1];
        // The id is captured by value because the click comes after the loop variable is gone.
        icon->SetBtnClick([this, itemId] { OnItemClicked(itemId); });
        rwdItemWidgetList.push_back(icon);
    }
    OnClick("BlurButton", [this] { SetVisible(false); });
}

void RuneReinforceAddOddsItemContainer::SetVisible(bool visible) {
    parentGO->SetActive(visible);
    Refresh();
}

void RuneReinforceAddOddsItemContainer::Refresh() {
    for (int index = 0; index < rwdItemWidgetList.Count(); ++index) {
        const std::uint32_t itemId = kOddsItems[index];
        rwdItemWidgetList[index]->ShowRewardItem(MakeRef<RewardItem>(eRTT_Item, itemId, 1));
        rwdItemWidgetList[index]->SetNumberString(Format("{0}", ItemMgr::Instance().GetItemNumber(itemId)));
    }
}

void RuneReinforceAddOddsItemContainer::OnItemClicked(std::uint32_t itemId) {
    // An item the player has none of leaves the pop-up open and the earlier choice as it was.
    if (ItemMgr::Instance().GetItemNumber(itemId) == 0) {
        return;
    }
    onItemClickedAction(itemId);
    SetVisible(false);
}

RuneReinforceMaterialContainer::RuneReinforceMaterialContainer(Handle<Node> node) : UIView(std::move(node)) {
    addOddsItemContainer = MakeRef<RuneReinforceAddOddsItemContainer>(
        BindNode("AddOddsItemContainer"),
        Action<std::uint32_t>{this, &RuneReinforceMaterialContainer::onAddRuneOddsItemClicked});
    dustRwdItemWidget = MakeRef<GainApporchRewardItemWidget>(BindNode(Path(kLeft, "DustRwdItemWidget")));
    goldRwdItemWidget = MakeRef<RewardItemWidget>(BindNode(Path(kLeft, "GoldRwdItemWidget")));
    powerUpRateLabel = Bind<Label>(Path(kLeft, "PowerUpRateLabel"));
    addOddsButton =
        OnClick(Path(kOdds, "AddButton"), [this] { addOddsItemContainer->SetVisible(true); })->GetNode();
    addOddsItemRwdItemWidget = MakeRef<RewardItemWidget>(BindNode(Path(kOdds, "RwdItemWidget")));
    addOddsItemRwdItemWidget->SetBtnClick([this] { clearAddOdds(); });
    OnClick(Path(kOdds, "RwdItemWidget/CloseButton"), [this] { clearAddOdds(); });
    addOddsLabel = Bind<Label>("RightContainer/AddOddsLabel");
}

RuneReinforceMaterialContainer::~RuneReinforceMaterialContainer() = default;

void RuneReinforceMaterialContainer::OnPreOpen() {
    // An odds item chosen in an earlier opening must not carry over to this one.
    clearAddOdds();
    dustRwdItemWidget->RegisterAutoRefresh();
}

void RuneReinforceMaterialContainer::OnPreClose() {
    dustRwdItemWidget->UnregisterAutoRefresh();
}

void RuneReinforceMaterialContainer::RefreshRune(const Ref<MSG::MsgRuneDataInfo>& rune) {
    if (!rune || rune->lv >= kTopLevel) {
        return;
    }
    // Rows are keyed by the level to reach: a rune at level 3 reads row 4. Without a row, the old
    // texts and the odds choice stay.
    const Ref<RunePowerUpConfig> row = RunePowerUpConfigMgr::Instance().GetConfig(rune->lv + 1, false);
    if (!row) {
        return;
    }
    // A refresh that gets this far drops the chosen odds item, so the player has to pick it again
    // for the next request.
    clearAddOdds();
    const RuneReinforceUI& window = RuneReinforceUI::Instance();
    dustRwdItemWidget->ShowItem(kRuneStarDustId, window.GetCostDuskNumber());
    goldRwdItemWidget->ShowRewardItem(MakeRef<RewardItem>(eRTT_Gold, 0, window.GetCostGold()));
    const float rate = row->Rate * 100;
    // The fraction becomes a whole percentage, cut and not rounded: 0.125 gives 12.5 and shows
    // 12%.
    powerUpRateLabel->SetText(Format("{0}%", Truncate<std::uint32_t>(rate)));
}

void RuneReinforceMaterialContainer::clearAddOdds() {
    addOddsButton->SetActive(true);
    addOddsItemRwdItemWidget->SetVisible(false);
    addOddsLabel->SetText("");
    // Zero stands for no odds item, and the next request then carries it as it is.
    addOddsItemId = 0;
}

void RuneReinforceMaterialContainer::onAddRuneOddsItemClicked(std::uint32_t itemId) {
    const std::uint32_t held = ItemMgr::Instance().GetItemNumber(itemId);
    const Ref<ItemConfig> row = ItemConfigMgr::Instance().GetConfig(itemId, false);
    // Both checks come before the first change, so a refusal keeps the earlier choice whole.
    if (held == 0 || !row) {
        return;
    }
    addOddsButton->SetActive(false);
    addOddsItemRwdItemWidget->ShowRewardItem(MakeRef<RewardItem>(eRTT_Item, itemId, held));
    addOddsItemRwdItemWidget->SetVisible(true);
    // Param1 counts as a percentage already, unlike Rate, so it is not multiplied: 5.9 shows +5%.
    addOddsLabel->SetText(Format("+{0}%", Truncate<std::uint32_t>(row->Param1)));
    addOddsItemId = itemId;
}

}  // namespace wm
