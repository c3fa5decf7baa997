#pragma once

#include "battle/ui/bag/fight_item_cell.h"
#include "ui/framework/base_ui.h"
#include "ui/framework/ui_grid_template.h"

namespace wm {

enum class eFightBagUITabType : int { eFBUITT_HPPP = 1, eFBUITT_ResetState = 2, eFBUITT_FightItem = 3 };

/// A cell of the battle bag, which can be selected.
class FightBagItemWidget : public FightItemCell {
public:
    void Clear() override;
    void SetSelected(bool selected) { ShowIfPresent("SelectSprite", selected); }
    void SetOnTap(Action<> action) { OnClick({}, std::move(action)); }
};

/// The items that can be used in a battle, by kind. It remembers its tab between openings.
class FightBagUI : public TBaseUI<FightBagUI> {
protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;

private:
    void SelectTab(eFightBagUITabType value);
    void Refresh();
    void RefreshTabs();
    void Select(std::int64_t key);
    void Use();

    eFightBagUITabType tab = eFightBagUITabType::eFBUITT_HPPP;

    /// By item id; the empty cells have negative keys.
    Ref<UIGridTemplate<std::int64_t, FightBagItemWidget>> grid;
    Ref<ItemConfig> selected;
    Handle<Node> detail;
    Ref<FightBagItemWidget> detailIcon;
    Handle<Button> useButton;
    Handle<Label> desLabel;
};

}  // namespace wm
