#pragma once

#include <cstdint>

#include "ui/framework/base_ui.h"
#include "ui/framework/list_cell.h"
#include "ui/framework/ui_grid_template.h"

namespace wm {

class Label;
class MainUIBackWidget;
class NpcStorePreview;
class Sprite;
struct NpcHairStoreConfig;

/// A hair style in the hair store, or an empty place that keeps the list full.
class NpcHairStoreItemWidget : public IGridItemValue {
public:
    void Init(Handle<Node> node) override;
    void Clear() override;

    /// None makes the cell a filler.
    void Refresh(Ref<NpcHairStoreConfig> row);
    std::uint32_t GetCurStylishCfgId() const;
    void SetSelected(bool selected);

private:
    Handle<Node> selectedSprite;
    Handle<Node> noneSprite;
    Handle<Sprite> hairSprite;
    Handle<Label> nameLabel;
    Handle<Node> curHairTransform;
    Handle<Node> infoTransform;
    Ref<NpcHairStoreConfig> stylishHairCfg;
};

/// The hairdresser: the styles one NPC offers to the player's sex, tried on the player's model.
class NpcHairStoreUI : public TBaseUI<NpcHairStoreUI> {
public:
    void ShowUI(std::uint32_t npcId);

    /// A row that is not in the table selects nothing.
    void Selected(std::uint32_t hairCfgId);

    std::uint32_t GetHairCfgId() const { return hairCfgId; }

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnAfterOpen() override;
    void OnPreClose() override;

private:
    // Styles by row id; fillers by negative keys, so that the two never meet.
    using HairGrid = UIGridTemplate<std::int64_t, NpcHairStoreItemWidget>;

    void refresh(bool isReposition);
    void OnBuy();
    void ChangeHair(Ref<NpcHairStoreConfig> row);
    std::uint32_t GetWornHairCfgId() const;

    Ref<MainUIBackWidget> backWidget;
    Ref<HairGrid> storeItemGridDict;
    Handle<Label> costDiamondLabel;
    Handle<Sprite> currencySprite;
    Handle<Node> buyButton;
    Ref<NpcStorePreview> modelPreviewWidget;
    std::uint32_t npcId = 0;
    std::uint32_t hairCfgId = 0;
};

}  // namespace wm
