#pragma once

#include <cstdint>

#include "social/fashion/stylish_type_widget.h"
#include "ui/framework/base_ui.h"
#include "ui/framework/list_cell.h"
#include "ui/framework/ui_grid_template.h"

namespace wm {

class Label;
class MainUIBackWidget;
class NpcStorePreview;
class Sprite;
class StylishTabBar;

/// An owned piece, marked while worn.
class StylishWearItemWidget : public IGridItemValue {
public:
    void Init(Handle<Node> node) override;
    void Clear() override;

    /// A piece that is not in the tables changes nothing.
    void Refresh(std::uint32_t stylishId);
    std::uint32_t GetStylishCfgId() const { return stylishCfgId; }
    void SetSelected(bool selected);

private:
    Handle<Node> selectedSprite;
    Handle<Sprite> iconSprite;
    Handle<Label> nameLabel;
    Handle<Label> descLabel;
    Handle<Node> wearSprite;
    std::uint32_t stylishCfgId = 0;
};

/// The wardrobe: the owned clothes by kind, tried on the player's model, worn or the hat taken off by the
/// server's word.
class StylishWearUI : public TBaseUI<StylishWearUI> {
public:
    void SelectStylishWidgetType(eStylishTypeWidgetType type, bool isReposition);

    /// 0 selects nothing and shows what the player wears.
    void SelectStylishItem(std::uint32_t stylishId);

    eStylishTypeWidgetType GetCurStylishWidgetType() const;
    std::uint32_t GetSelectedCfgId() const { return stylishCfgId; }

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnAfterOpen() override;
    void OnPreClose() override;

private:
    using WearGrid = UIGridTemplate<std::uint32_t, StylishWearItemWidget>;

    void RedrawPreview();
    void OnWear();
    void OnTakeoffHat();

    Ref<MainUIBackWidget> backWidget;
    Ref<StylishTabBar> tabBar;
    Ref<WearGrid> wearItemGridDict;
    Ref<NpcStorePreview> modelPreviewWidget;
    std::uint32_t stylishCfgId = 0;
};

}  // namespace wm
