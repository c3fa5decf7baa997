#pragma once

#include <cstdint>

#include "social/fashion/stylish_type_widget.h"
#include "ui/framework/base_ui.h"
#include "ui/framework/list_cell.h"
#include "ui/framework/ui_grid_template.h"

namespace MSG {
struct MsgNpcStylishStoreBuyRes;
}

namespace wm {

class Label;
class MainUIBackWidget;
class NpcStorePreview;
class Sprite;
class StylishTabBar;

/// A piece of clothing in the clothes store: owned, priced, or priced and locked.
class NpcStylishStoreItemWidget : public IGridItemValue {
public:
    void Init(Handle<Node> node) override;
    void Clear() override;

    /// A row, or a piece, that is not in the tables changes nothing.
    void Refresh(std::uint32_t rowId);
    std::uint32_t GetNpcStylishStoreCfgId() const { return npcStylishStoreCfgId; }
    void SetSelected(bool selected);

private:
    Handle<Node> selectedSprite;
    Handle<Sprite> iconSprite;
    Handle<Label> nameLabel;
    Handle<Label> descLabel;
    Handle<Label> costLabel;
    Handle<Sprite> currencySprite;
    Handle<Label> unlockTipsLabel;
    Handle<Node> hadBuyTransform;
    Handle<Node> costTransform;
    Handle<Node> lockTransform;
    std::uint32_t npcStylishStoreCfgId = 0;
};

/// The tailor: one NPC's clothes for the player's sex, by kind, tried on the player's model.
class NpcStylishStoreUI : public TBaseUI<NpcStylishStoreUI> {
public:
    void ShowUI(std::uint32_t npcCfgId);

    void SelectStylishWidgetType(eStylishTypeWidgetType type, bool isReposition);

    /// 0 selects nothing and shows what the player wears.
    void SelectStylishItem(std::uint32_t rowId);

    /// The first chosen tab, or the hats.
    eStylishTypeWidgetType GetCurStylishWidgetType() const;
    std::uint32_t GetSelectedCfgId() const { return npcStylishStoreCfgId; }

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnAfterOpen() override;
    void OnPreClose() override;

private:
    using StylishGrid = UIGridTemplate<std::uint32_t, NpcStylishStoreItemWidget>;

    void ArrangeTabs();
    void OnBuy();
    void OnNpcStylishBuyResAction(Ref<MSG::MsgNpcStylishStoreBuyRes> reply);

    Ref<MainUIBackWidget> backWidget;
    Ref<StylishTabBar> tabBar;
    Ref<StylishGrid> storeItemGridDict;
    Ref<NpcStorePreview> modelPreviewWidget;
    std::uint32_t npcId = 0;
    std::uint32_t npcStylishStoreCfgId = 0;
};

}  // namespace wm
