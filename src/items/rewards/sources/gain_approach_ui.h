/*
 * Declares the window that holds the item being explained and its pooled source rows; its rows
 * read that item back through GetCurrentCfg.
 */
#pragma once

#include "config/item_config.h"
#include "ui/framework/base_ui.h"

namespace wm {

class GainApproachWidget;
class RewardItemWidget;

/// Lists the ways to get an item, and takes the player there.
class GainApproachUI : public TBaseUI<GainApproachUI> {
public:
    static bool IsCanSweep(eAccessType type);

    void Show(std::uint32_t itemId);
    void Show(Ref<ItemConfig> item);
    Ref<ItemConfig> GetCurrentCfg() const { return itemCfg; }

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    // True for a newly shown item: it also repositions the grid, scrolls, and requests fight info
    // for the rows that can be swept.
    void Refresh(bool isOpening);
    void ShowRow(int place, eAccessType type, const List<int>& params, bool isOpening);

    Ref<ItemConfig> itemCfg;
    Ref<RewardItemWidget> icon;
    List<Ref<GainApproachWidget>> approachList;
};

}  // namespace wm
