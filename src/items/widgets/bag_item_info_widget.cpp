/*
 * Fills a panel with the selected item's picture, texts and count, and decides which buttons it
 * offers. ShowItem blanks everything through Empty, looks up the item's row and, if there is one,
 * fills the panel from it; the row then stays in the item field. The buttons are bound once, in
 * the constructor, and read that field at the moment of the click, so they need no new binding
 * when the selection changes. The free functions at the top hold the rules for showing a button
 * and what a click on it does.
 */
#include "items/widgets/bag_item_info_widget.h"

#include "config/item_config.h"
#include "core/edition.h"
#include "engine/base/checked.h"
#include "engine/base/pending.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "items/bag/bag_ui.h"
#include "items/bag/bag_ui_item_info.h"
#include "items/craft/item_convert_ui.h"
#include "items/craft/item_exchange_config.h"
#include "items/craft/item_pieces_merge_ui.h"
#include "items/item_mgr.h"
#include "items/item_tool.h"
#include "items/rewards/sources/gain_approach_ui.h"
#include "items/trade/item_sale_ui.h"
#include "items/use/item_carry_mgr.h"
#include "items/use/item_place.h"
#include "items/use/item_use_mgr.h"
#include "items/widgets/quality_frame.h"
#include "quests/functions/function_token_mgr.h"
#include "ui/boxes/hints_ui.h"
#include "ui/ui_logic_tool_mgr.h"
#include "world/movement/auto_walk_mgr.h"

namespace wm {
namespace {

using enum eItemType;
using enum eItemUseType;

/// Nearer than the router asks for, so that it does not walk again.
constexpr float kReach = 2;
constexpr std::string_view kNoIconText = "-1";

bool IsUsableFromBag(const ItemConfig& item) {
    return item.UseType == eIUST_ForPet || item.UseType == eIUST_ForPetSkill ||
           item.UseType == eIUST_GiftBag || item.UseType == eIUST_Scene;
}

bool HasSynthesis(const ItemConfig& item) {
    return !ItemSynthesisConfigMgr::GetByOldItemId(item.ID).empty();
}

bool HasConversion(const ItemConfig& item) {
    return !ItemConvertConfigMgr::GetByOldItemId(item.ID).empty();
}

bool OffersUse(const ItemConfig& item) {
    // This edition offers the button for gift bags and pieces only, and skips the wider rules
    // below.
    if (Edition::IsVest()) {
        return item.UseType == eIUST_GiftBag || ItemTool::IsPiecesItem(item.ItemType);
    }
    return IsUsableFromBag(item) || ItemTool::IsPiecesItem(item.ItemType) ||
           item.ItemType == eIT_TrafficPermit || item.CompoundItemID > 0 || HasSynthesis(item);
}

bool OffersCarry(const ItemConfig& item) {
    // The item's own flag is not enough: the player must also have the function open.
    return item.IsCarry && FunctionTokenMgr::Instance().IsOpenSysFunc(eFunctionTokenType::eFTT_WearItem);
}

bool OffersSale(const ItemConfig& item) {
    // The price shown in the panel depends on SalePrice alone, so a story item priced at 50 shows
    // its price but gets no sale button.
    return item.SalePrice > 0 && item.ItemType != eIT_TM && item.ItemType != eIT_StoryItem;
}

void CloseBag() {
    BagUI::Instance().SetVisible(false);
}

void UseAtItsPlace(const ItemConfig& item) {
    // The ID is captured by value because the callback may run long after this call, when the
    // reference to the item need no longer be valid.
    const Action<> use = [itemId = item.ID] { ItemUseMgr::Instance().UseItem(itemId); };
    // At a distance of 2.5 the player still walks from here, although ItemUseMgr, with its limit
    // of 3, would accept the use.
    if (ItemPlace::IsInReach(item, kReach)) {
        use();
    } else {
        ItemPlace::WalkThere(item, use);
        CloseBag();
    }
}

void onUseButtonClicked(const Ref<ItemConfig>& item) {
    // The order of the tests matters. An item with a compound target opens the merge window
    // whatever its use type is, while pieces without one go there only if they cannot be used
    // directly. The use types are looked at after that, and the last branch catches what is left
    // with a hint.
    if (item->CompoundItemID > 0 ||
        (item->UseType == eIUST_CantUse && ItemTool::IsPiecesItem(item->ItemType))) {
        ItemPiecesMergeUI::Instance().Show(item);
    } else if (item->UseType == eIUST_FightUse) {
        HintsUI::Instance().ShowByFormatMsgId("ItemUseFailed_OnlyFightUse", item->Name);
    } else if (IsUsableFromBag(*item)) {
        UseAtItsPlace(*item);
    } else if (item->ItemType == eIT_TrafficPermit) {
        AutoWalkMgr::Instance().WalkToScenePosCfg(Truncate<std::uint32_t>(item->Param1));
        CloseBag();
    } else {
        HintsUI::Instance().ShowByFormatMsgId("ItemUseFailed_CantUse", item->Name);
    }
}

void onCarryButtonClicked(const Ref<ItemConfig>& item) {
    if (item->IsCarry) {
        ItemCarryMgr::Instance().CarryItem(item->ID);
    }
}

void onSaleButtonClicked(const Ref<ItemConfig>& item) {
    ItemSaleUI::Instance().ShowWithItemId(item->ID);
}

void onConvertButtonClicked(const Ref<ItemConfig>& item) {
    ItemConvertUI::Instance().Show(item);
}

void onObtainmentButtonClicked(const Ref<ItemConfig>& item) {
    GainApproachUI::Instance().Show(item);
}

}  // namespace

// BindAction runs here before the item field is initialised, as that is declared last. This works
// because the click closures only store the this pointer and read the field later. The nodes of
// the buttons are kept so that ShowButtons can switch them; the obtainment button is bound in the
// body and its node is not kept, since nothing here hides it.
BagItemInfoWidget::BagItemInfoWidget(Handle<Node> node)
    : UIView(std::move(node)),
      qualitySprite(Bind<Sprite>("ItemContainer/QualitySprite")),
      itemSprite(Bind<Sprite>("ItemContainer/ItemSprite")),
      piecesSprite(Bind<Sprite>("ItemContainer/PiecesSprite")),
      littleSignSprite(Bind<Sprite>("ItemContainer/LittleSignSprite")),
      itemNumberLable(Bind<Label>("ItemContainer/ItemNameLabel")),
      nameLabel(Bind<Label>("NameTitleLabel/NameLabel")),
      numberLabel(Bind<Label>("NumberTitleLabel/NumberLabel")),
      descLabel(Bind<Label>("DescContainer/DescLabel")),
      saleContainer(BindNode("SaleContainer")),
      saleLabel(Bind<Label>("SaleContainer/NumberLabel")),
      useButton(BindAction("UseButton", onUseButtonClicked, true)),
      carryButton(BindAction("CarryButton", onCarryButtonClicked, true)),
      saleButton(BindAction("SaleButton", onSaleButtonClicked, true)),
      convertButton(BindAction("ConvertButton", onConvertButtonClicked, false)),
      useRedpoint(BindNode("UseButton/RedpointSprite")) {
    BindAction("ObtainmentButton", onObtainmentButtonClicked, false);
    // The atlas for the pieces mark is chosen once, by edition. Later code only switches the node
    // on and off.
    piecesSprite->SetAtlas(
        UILogicToolMgr::Instance().GetAtlas(Edition::IsVest() ? "TRVXItemAtlas" : "ItemAtlas"));
}

// Wraps a plain function in a click closure that hands it the item shown at the time of the click,
// and does nothing while the panel is empty. Returns the button's node for switching its
// visibility.
Handle<Node> BagItemInfoWidget::BindAction(std::string_view path, Handler handler, bool withSound) {
    const Action<> click{this, [this, handler] {
                             // A copy, since the action may change the selection.
                             if (const Ref<ItemConfig> shown = item) {
                                 handler(shown);
                             }
                         }};
    const Handle<Button> button = Bind<Button>(path);
    if (withSound) {
        SetClickHandler(*button, this, click);
    } else {
        button->SetOnClick(click);
    }
    return button->GetNode();
}

// Must undo whatever showBagItem may turn on. ShowPicture activates the little sign and the icon
// text but never hides them, so without this reset they would stay from the item shown before.
void BagItemInfoWidget::Empty() {
    item = nullptr;
    UILogicToolMgr::Instance().SetSpriteWithAtlasName(qualitySprite,
                                                      Edition::IsVest() ? kVestQualityAtlas : "UI3Atlas",
                                                      QualityFrameName(eItemRank::eIR_White));
    itemSprite->SetAtlas(nullptr);
    itemSprite->SetSpriteName("");
    piecesSprite->GetNode()->SetActive(false);
    littleSignSprite->GetNode()->SetActive(false);
    itemNumberLable->GetNode()->SetActive(false);
    for (const Handle<Label>& label : {nameLabel, numberLabel, descLabel, saleLabel}) {
        label->SetText("");
    }
}

void BagItemInfoWidget::SetVisable(bool visible) {
    parentGO->SetActive(visible);
}

void BagItemInfoWidget::ShowItem(const Ref<BagUIItemInfo>& entry) {
    Empty();
    if (entry && entry->itemType == eBagUIItemType::eBUIIT_Item && entry->itemInfo) {
        // The entry carries only an ID and the panel needs the row. If no row is found, the panel
        // stays as Empty left it.
        item = ItemConfigMgr::Instance().GetConfig(entry->itemInfo->itemId);
    }
    if (item) {
        showBagItem();
    }
    // Runs for an empty panel too, because Empty does not touch the red dot and it would otherwise
    // remain from the last item.
    UpdateRedpoint();
}

void BagItemInfoWidget::UpdateRedpoint() {
    const ItemMgr& bag = ItemMgr::Instance();
    useRedpoint->SetActive(item &&
                           (bag.IsFragmentSynthesizable(item->ID) || bag.IsItemSynthesizable(item->ID)));
}

// Needs a non-null item, as do ShowPicture and ShowButtons, which read it unchecked. ShowItem
// makes sure of that.
void BagItemInfoWidget::showBagItem() {
    ShowPicture();
    nameLabel->SetText(item->Name);
    numberLabel->SetText(std::to_string(ItemMgr::Instance().GetItemNumber(item->ID)));
    descLabel->SetText(item->Description);
    saleContainer->SetActive(item->SalePrice > 0);
    saleLabel->SetText(std::to_string(item->SalePrice));
    ShowButtons();
}

void BagItemInfoWidget::ShowPicture() {
    UILogicToolMgr& tools = UILogicToolMgr::Instance();
    // The atlas is set together with the frame's name, because Empty leaves another atlas on this
    // sprite in the standard edition.
    tools.SetSpriteWithAtlasName(qualitySprite, Edition::IsVest() ? kVestQualityAtlas : kQualityAtlas,
                                 QualityFrameName(item->Rank));
    tools.SetSpriteWithAtlasCfgId(itemSprite, item->AtlasId);
    piecesSprite->GetNode()->SetActive(ItemTool::IsPiecesItem(item->ItemType));
    // A value of 0 or below means that the item has no sign.
    if (item->LittleSign > 0) {
        littleSignSprite->GetNode()->SetActive(true);
        tools.SetSpriteWithAtlasCfgId(littleSignSprite, item->LittleSign);
    }
    // The text -1 stands for no label. Any other text is shown as it is; the number held goes to
    // numberLabel instead.
    if (item->IconName != kNoIconText) {
        itemNumberLable->GetNode()->SetActive(true);
        itemNumberLable->SetText(item->IconName);
    }
}

void BagItemInfoWidget::ShowButtons() {
    // Each button is set to shown or hidden on every call, so nothing is left over from the item
    // before.
    carryButton->SetActive(OffersCarry(*item));
    useButton->SetActive(OffersUse(*item));
    convertButton->SetActive(HasConversion(*item));
    saleButton->SetActive(OffersSale(*item));
}

}  // namespace wm
