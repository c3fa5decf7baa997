/*
 * Uses a chosen number of one gift bag, after showing what the bag holds. ShowUI stores the bag
 * first, as the title, the owned number and the kind of bag are all read from it, then fills the
 * grid and may choose a content beforehand. The buttons change selectCount through SetCount, the
 * grid keeps the chosen content, and OnConfirm sends both in one request.
 */
#include "items/select/select_mutil_items_ui.h"

#include "config/item_config.h"
#include "engine/gui/label.h"
#include "items/item_mgr.h"
#include "items/rewards/reward_item_widget.h"
#include "items/select/item_choice_grid.h"
#include "ui/boxes/hints_ui.h"
#include "ui/trvx_ui_tool.h"

namespace wm {

// Hides the base method rather than overriding it, and is reached because the grid is instantiated
// with this cell type. The name has to be read first, as the next statement moves the item away.
void SelectMutilItemWidget::Refresh(Ref<ItemConfig> item, std::uint32_t number, OnSelect onSelect) {
    Bind<Label>("NameLabel")->SetText(item->Name);
    ItemChoiceCell::Refresh(std::move(item), number, std::move(onSelect));
}

WM_WINDOW(SelectMutilItemsUI);

std::string SelectMutilItemsUI::ResourceName() {
    return TRVXUITool::GetResourceName(*this);
}

void SelectMutilItemsUI::ShowUI(Ref<ItemConfig> giftBag, std::uint32_t WannaSelectId) {
    if (!giftBag || !CheckLoadResource()) {
        return;
    }
    giftItemConfig = giftBag;
    ShowTitle();
    gfitBagReward->ShowRewardItem(MakeRef<RewardItem>(eRewardItemType::eRTT_Item, giftBag->ID, Owned()));
    giftBagName->SetText(giftBag->Name);
    SetCount(1);
    // A content that the table lacks leaves the bag's list unfilled.
    const auto found = GiftBagContents(*giftBag);
    // A bag that lists four items of which three are found gets an empty list, so the grid shows
    // its notice. A bag with a choice then has nothing to choose and cannot be confirmed.
    contents->Show(found.Count() == giftBag->GiftItem.Count() ? found : decltype(found)(), IsSelectOne());
    if (IsSelectOne()) {
        // Has to follow Show, which resets the choice. An id that matches no content, as the
        // default 0 normally does, leaves nothing chosen.
        Preselect(WannaSelectId);
    }
    SetVisible(true);
}

void SelectMutilItemsUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    contents = MakeRef<ItemChoiceGrid<SelectMutilItemWidget>>(BindNode("TopContainer"));
    gfitBagReward = MakeRef<RewardItemWidget>(BindNode("RoofContainer/RwdItemWidget"));
    giftBagName = Bind<Label>("RoofContainer/NameLabel");
    useCountLabel = Bind<Label>("RoofContainer/NumLabel");
    titleLabel = Bind<Label>("TitleLabel");
    OnClick("RoofContainer/MinusButton", [this] { OnMinus(); });
    OnClick("RoofContainer/AddButton", [this] { OnAdd(); });
    OnClick("RoofContainer/MaxButton", [this] { SetCount(Owned()); });
    OnClick("ConfirmButton", [this] { OnConfirm(); });
    CloseOnClick("BgContainer/CloseButton");
    CloseOnClick("BgContainer/BlurButton");
    CloseOnClick("CancelButton");
}

void SelectMutilItemsUI::OnPreClose() {
    TBaseUI::OnPreClose();
    // Without a bag, Owned gives 0, the type checks give false and OnConfirm does nothing.
    giftItemConfig = nullptr;
}

bool SelectMutilItemsUI::IsOfType(eItemType type) const {
    return giftItemConfig && giftItemConfig->ItemType == type;
}

std::uint32_t SelectMutilItemsUI::Owned() const {
    return giftItemConfig ? ItemMgr::Instance().GetItemNumber(giftItemConfig->ID) : 0;
}

// For any other item type the label keeps the text it had.
void SelectMutilItemsUI::ShowTitle() {
    if (IsSelectOne()) {
        titleLabel->SetText(MsgCfgTool::GetMsgByMsgId("SelectMutilItemsUI_5"));
    } else if (IsGetRandomly()) {
        titleLabel->SetText(MsgCfgTool::GetMsgByMsgId("SelectMutilItemsUI_4"));
    } else if (IsGetAllType()) {
        titleLabel->SetText(MsgCfgTool::GetMsgByMsgId("SelectMutilItemsUI_3"));
    }
}

void SelectMutilItemsUI::Preselect(std::uint32_t itemId) {
    if (const auto cell = contents->Cells().Find(
            [itemId](const auto& each) { return each->GetItemConfig()->ID == itemId; })) {
        contents->Choose(*cell);
    }
}

// Does not check the range, which is left to the callers: OnMinus stops at 1 and OnAdd at the
// owned number. The label reads 3/12 for three out of twelve.
void SelectMutilItemsUI::SetCount(std::uint32_t count) {
    selectCount = count;
    useCountLabel->SetText(Format("{0}/{1}", selectCount, Owned()));
}

void SelectMutilItemsUI::OnMinus() {
    if (selectCount > 1) {
        SetCount(selectCount - 1);
    } else {
        HintsUI::Instance().ShowByMsgId("SelectMutilItemsUI_1");
    }
}

void SelectMutilItemsUI::OnAdd() {
    // The owned number is looked up at each tap, so the limit follows changes in the bag while the
    // window is open.
    if (selectCount < Owned()) {
        SetCount(selectCount + 1);
    } else {
        HintsUI::Instance().ShowByMsgId("SelectMutilItemsUI_2");
    }
}

void SelectMutilItemsUI::OnConfirm() {
    if (!giftItemConfig) {
        return;
    }
    const Ref<ItemConfig> chosen = contents->Chosen();
    if (IsSelectOne() && !chosen) {
        HintsUI::Instance().ShowByMsgId("SelectMutilItemsUI_0");
        return;
    }
    // Cells of a bag without a choice get no select action, so chosen is null for them and 0 is
    // sent.
    ItemMgr::Instance().UseItem(giftItemConfig->ID, selectCount, chosen ? chosen->ID : 0);
    SetVisible(false);
}

}  // namespace wm
