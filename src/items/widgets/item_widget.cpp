/*
 * Shows one item as an icon and passes its button's click, press and release on as events that
 * carry the item. Refresh stores the row and either draws it through RefreshImpl or blanks the
 * icon. While no row is stored, the events are not raised.
 */
#include "items/widgets/item_widget.h"

#include "config/item_config.h"
#include "core/edition.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "items/item_mgr.h"
#include "items/item_tool.h"
#include "items/rewards/tips/item_press_ui.h"
#include "items/widgets/quality_frame.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {

ItemWidget::ItemWidget(Handle<Node> node)
    : UIView(std::move(node)),
      itemListener(Bind<Button>()),
      qualitySprite(Bind<Sprite>("QualitySprite")),
      itemSprite(Bind<Sprite>("ItemSprite")),
      numberLabel(Bind<Label>("NumberLabel")),
      chipSprite(BindNode("PiecesSprite")) {
    itemListener->onClick.Add(this, &ItemWidget::OnClick);
    itemListener->onPress.Add(this, &ItemWidget::OnPress);
    itemListener->onRelease.Add(this, &ItemWidget::OnRelease);
}

void ItemWidget::Refresh(Ref<ItemConfig> item) {
    itemConfig = std::move(item);
    if (itemConfig) {
        RefreshImpl();
        return;
    }
    numberLabel->SetText("");
    chipSprite->SetActive(false);
    itemSprite->SetSpriteName("");
    qualitySprite->SetSpriteName(QualityFrameName(eItemRank::eIR_White));
}

void ItemWidget::SetNumber(std::int64_t number) {
    // A count of 5 reads x5.
    numberLabel->SetText(Format("x{0}", number));
}

// Called only with a row in itemConfig, so overrides may read it unchecked. It writes the number
// held; to show another count, call SetNumber after Refresh.
void ItemWidget::RefreshImpl() {
    UILogicToolMgr& tools = UILogicToolMgr::Instance();
    SetNumber(ItemMgr::Instance().GetItemNumber(itemConfig->ID));
    chipSprite->SetActive(ItemTool::IsPiecesItem(itemConfig->ItemType));
    tools.SetSpriteWithAtlasCfgId(itemSprite, itemConfig->AtlasId);
    if (Edition::IsVest()) {
        // In the other edition the sprite keeps the atlas it already has.
        qualitySprite->SetAtlas(tools.GetAtlas(kVestQualityAtlas));
    }
    qualitySprite->SetSpriteName(QualityFrameName(itemConfig->Rank));
}

void ItemWidget::OnClick() {
    if (itemConfig) {
        onClick(itemConfig);
    }
}

void ItemWidget::OnPress() {
    if (!itemConfig) {
        return;
    }
    // A subscriber replaces the tip rather than adding to it.
    if (onPress) {
        onPress(itemConfig);
    } else {
        ItemPressUI::Instance().ShowBeside(MakeRef<RewardItem>(eRewardItemType::eRTT_Item, itemConfig->ID, 1),
                                           parentGO);
    }
}

void ItemWidget::OnRelease() {
    if (itemConfig) {
        onRelease(itemConfig);
    }
    // Hides the tip even without an item, so it cannot stay open if the icon was blanked during
    // the press.
    ItemPressUI::Hide();
}

}  // namespace wm
