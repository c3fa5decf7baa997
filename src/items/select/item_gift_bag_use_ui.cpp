/*
 * Shows the contents of one gift bag as a row of cells and uses a single bag on confirmation.
 * ShowGiftBagItem stores the bag and refills the cells, taps move the tick, and OnConfirm reads
 * the choice back from the ticks, which are its only record. Bags that offer no choice run through
 * the same path with a chosen id of 0.
 */
#include "items/select/item_gift_bag_use_ui.h"

#include "config/item_config.h"
#include "engine/gui/layout/grid.h"
#include "items/item_mgr.h"
#include "ui/boxes/hints_ui.h"

namespace wm {
namespace {

bool IsGiftBag(eItemType type) {
    using enum eItemType;
    return type == eIT_GiftBagSelect || type == eIT_GiftBagRandom || type == eIT_GiftBagAll;
}

}  // namespace

WM_WINDOW(ItemGiftBagUseUI);

void ItemGiftBagUseUI::ShowGiftBagItem(std::uint32_t itemId) {
    const Ref<ItemConfig> item = ItemConfigMgr::Instance().GetConfig(itemId);
    if (!item || !IsGiftBag(item->ItemType) || !CheckLoadResource()) {
        return;
    }
    giftBag = item;
    // Cells outlive the bag they were filled for. Without this pass a bag of two items shown after
    // one of five would leave three old cells visible, and an old tick could be read as the
    // choice.
    for (const Ref<ItemGiftBagWidget>& cell : itemWidgetList) {
        cell->Clear();
        cell->SetVisible(false);
    }
    const auto contents = GiftBagContents(*item);
    for (int index = 0; index < contents.Count(); ++index) {
        // The layout must supply at least one cell, as the first serves as the template for the
        // rest. The index grows by one each time, so one added cell is always enough.
        if (!itemWidgetList.HasIndex(index)) {
            AddCell(itemWidgetList.front()->GetSceneNode()->Clone(uiGrid->GetNode()));
        }
        itemWidgetList[index]->Refresh(contents[index].first, contents[index].second,
                                       {this, &ItemGiftBagUseUI::onSelectItemAction});
        itemWidgetList[index]->SetName(Format("1000{0}", index));
    }
    uiGrid->RequestReposition();
    SetVisible(true);
}

std::uint32_t ItemGiftBagUseUI::GetCheckItemId() const {
    const auto ticked = itemWidgetList.Find([](const auto& cell) { return cell->IsCheck(); });
    return ticked ? ticked->GetItemConfig()->ID : 0;
}

void ItemGiftBagUseUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    uiGrid = Bind<Grid>("Container/ScrollView/Grid");
    itemWidgetList.clear();
    for (const Handle<Node>& node : uiGrid->GetNode()->Children()) {
        AddCell(node);
    }
    OnClick("OkButton", [this] { OnConfirm(); });
    CloseOnClick("BlurButton");
}

void ItemGiftBagUseUI::AddCell(Handle<Node> node) {
    itemWidgetList.push_back(MakeRef<ItemGiftBagWidget>());
    itemWidgetList.back()->Init(std::move(node));
}

// Reads giftBag without a check, so it may be called only after a bag has been stored.
bool ItemGiftBagUseUI::IsSelectOne() const {
    return giftBag->ItemType == eItemType::eIT_GiftBagSelect;
}

void ItemGiftBagUseUI::onSelectItemAction(ItemChoiceCell& cell) {
    for (const Ref<ItemGiftBagWidget>& each : itemWidgetList) {
        // Compares the cells themselves rather than their items, so of two cells with the same
        // item only the tapped one is ticked. In a bag without a choice a tap unticks every cell,
        // which keeps the chosen id at 0.
        each->SetCheck(IsSelectOne() && &*each == &cell);
    }
}

void ItemGiftBagUseUI::OnConfirm() {
    if (!giftBag) {
        return;
    }
    const std::uint32_t chosen = GetCheckItemId();
    // Only a bag with a choice needs a tick. Random and take-all bags go on with 0.
    if (IsSelectOne() && chosen == 0) {
        HintsUI::Instance().ShowByMsgId("ItemGiftBagUseUI_SelectOne");
        return;
    }
    ItemMgr::Instance().UseItem(giftBag->ID, 1, chosen);
    SetVisible(false);
}

}  // namespace wm
