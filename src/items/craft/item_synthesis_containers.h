#pragma once

#include <optional>

#include "items/craft/item_convert_ui.h"
#include "items/craft/merge_recipe.h"
#include "items/rewards/reward_item_widget.h"

namespace wm {

/// The counts and costs of a merge, and its buttons.
class ItemSynthesisLeftContainer : public UIView {
public:
    explicit ItemSynthesisLeftContainer(Handle<Node> node);

    /// Keeps what it showed for an item that cannot be merged.
    void Refresh(const Ref<ItemConfig>& item);

private:
    std::uint32_t Held() const;
    void ShowCost(std::string_view button, std::uint64_t gold);
    void OnMergeOnce();
    void OnMergeAll();
    void OnSwitch();
    void Request(bool isAllMerge) const;

    RewardItemWidget targetItem;
    RewardItemWidget synthesisMaterial;
    Handle<Label> needMaterial;
    Handle<Label> curMaterial;
    Ref<ItemConfig> itemConfig;
    std::optional<MergeRecipe> recipe;
};

/// What a merge gives: icon, name, number held and description. The layout style `merge_detail` fits it.
class ItemSynthesisDetailContainer : public UIView {
public:
    explicit ItemSynthesisDetailContainer(Handle<Node> node);

    /// Shows what the item merges into.
    void RefreshCompound(const ItemConfig& item);

    /// Shows the item itself.
    void Refresh(std::uint32_t itemId);
    void SetVisible(bool visible) { parentGO->SetActive(visible); }

private:
    void Show(const Ref<RewardItem>& reward);

    RewardItemWidget targetItem;
    Handle<Label> itemName;
    Handle<Label> itemNumber;
    Handle<Label> itemDesc;
};

/// A list of choices. The merge window keeps it hidden and empty.
class ItemSynthesisSelectContainer : public UIView {
public:
    explicit ItemSynthesisSelectContainer(Handle<Node> node);

    void SetVisible(bool visible) { parentGO->SetActive(visible); }

private:
    UIGridTemplate<int, ItemSynthesisSelectItemWidget> itemList;
};

/// The choices and what a merge gives.
class ItemSynthesisRightContainer : public UIView {
public:
    explicit ItemSynthesisRightContainer(Handle<Node> node);

    void Refresh(const ItemConfig& item);

private:
    ItemSynthesisSelectContainer selectContainer;
    ItemSynthesisDetailContainer detailContainer;
};

}  // namespace wm
