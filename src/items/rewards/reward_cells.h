#pragma once

#include "items/rewards/reward_item_widget.h"
#include "ui/framework/list_cell.h"

namespace wm {

class RuneWidget;

/// A list cell that is just an icon.
class RewardItemGridWidget : public ListCell {
public:
    void Init(Handle<Node> node) override;
    void Refresh(const Ref<RewardItem>& reward);
    void Clear() override { rwdItemWidget->Clear(); }

protected:
    Ref<RewardItemWidget> rwdItemWidget;
};

/// An icon over an item's name. Pet items sort first, then items from the best down, then the rest.
class RewardUIItemWidget : public RewardItemGridWidget {
public:
    void Init(Handle<Node> node) override;
    void Refresh(const Ref<RewardItem>& reward);

private:
    Handle<Label> nameLabel;
};

/// A list cell with an icon or a rune, which can be ticked. The layout style `reward_check_cell` fits it.
class RewardGridItem : public ListCell {
public:
    using SelectAction = Action<RewardGridItem&>;

    void Init(Handle<Node> node) override;
    void Refresh(const Ref<ItemConfig>& item, std::uint32_t number, SelectAction onSelect);
    void Refresh(const Ref<MSG::MsgRuneDataInfo>& rune, std::uint32_t number, SelectAction onSelect);
    void Refresh(const Ref<RewardItem>& reward, SelectAction onSelect);
    void Clear() override;

    void SetCheck(bool checked) { checkSprite->SetActive(checked); }
    bool IsCheck() const { return checkSprite->ActiveSelf(); }
    Ref<ItemConfig> GetItemConfig() const { return itemCfg; }

private:
    void showWidget(bool icon, bool rune);
    void Select();
    void Explain();

    Ref<RewardItemWidget> rwdItemWidget;
    Handle<Node> runeGO;
    /// Made when the cell first shows a rune.
    Ref<RuneWidget> runeWidget;
    Handle<Node> checkSprite;
    Ref<ItemConfig> itemCfg;
    std::uint32_t itemNum = 0;
    SelectAction onSelectItemAction;
};

}  // namespace wm
