/*
 * Runs the window that merges an item, and announces what came out. Show keeps the item and passes
 * it to two containers: the left one sends the merge requests, the right one displays the result
 * of a merge. Replies arrive through ItemMgr's actions while the window is open, and open the
 * reward window; an item sync redraws the containers.
 */
#include "items/craft/item_pieces_merge_ui.h"

#include "config/item_config.h"
#include "items/craft/item_synthesis_containers.h"
#include "items/item_mgr.h"
#include "items/rewards/windows/reward_ui.h"
#include "pets/tables/pet_config.h"
#include "protocol/pets/item.pb.h"
#include "ui/trvx_ui_tool.h"

namespace wm {
namespace {

void ShowResult(eRewardItemType type, std::uint32_t id, std::uint32_t number) {
    RewardUI::Instance().ShowRewardUI({MakeRef<RewardItem>(type, id, number)}, false);
}

// Serves both item replies, which carry the same two fields. An id without a config is passed
// over, so no reward without a definition is shown.
template <class Reply>
void ShowMadeItem(Ref<Reply> reply) {
    if (ItemConfigMgr::Instance().GetConfig(reply->itemId)) {
        ShowResult(eRewardItemType::eRTT_Item, reply->itemId, reply->itemNumber);
    }
}

void ShowMadePet(Ref<MSG::MsgMergePetPiecesItemRes> reply) {
    if (PetConfigMgr::Instance().GetConfig(reply->petId)) {
        ShowResult(eRewardItemType::eRTT_Pet, reply->petId, reply->petNumber);
    }
}

}  // namespace

WM_WINDOW(ItemPiecesMergeUI);

std::string ItemPiecesMergeUI::ResourceName() {
    return TRVXUITool::GetResourceName(*this);
}

void ItemPiecesMergeUI::Show(std::uint32_t itemId) {
    Show(ItemConfigMgr::Instance().GetConfig(itemId));
}

// The item is stored before Refresh, which dereferences it, and before SetVisible. The sync
// handler added on opening thus finds an item too. A null item, such as one from an unknown id,
// leaves the window as it was.
void ItemPiecesMergeUI::Show(Ref<ItemConfig> item) {
    if (item && CheckLoadResource()) {
        itemConfig = std::move(item);
        Refresh();
        SetVisible(true);
    }
}

void ItemPiecesMergeUI::Refresh() {
    leftContainer->Refresh(itemConfig);
    rightContainer->Refresh(*itemConfig);
}

void ItemPiecesMergeUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    leftContainer = MakeRef<ItemSynthesisLeftContainer>(BindNode("LeftContainer"));
    rightContainer = MakeRef<ItemSynthesisRightContainer>(BindNode("RightContainer"));
    CloseOnClick("BgContainer/CloseButton");
    CloseOnClick("BlurContainer/BlurButton");
}

void ItemPiecesMergeUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    ItemMgr& bag = ItemMgr::Instance();
    bag.OnMergeItemResAction.Add(this, [](Ref<MSG::MsgMergeItemRes> reply) { ShowMadeItem(reply); });
    bag.OnComposeItemResAction.Add(this, [](Ref<MSG::MsgItemComposeRes> reply) { ShowMadeItem(reply); });
    bag.OnPetPiecesItemAction.Add(this, [](Ref<MSG::MsgMergePetPiecesItemRes> reply) { ShowMadePet(reply); });
    bag.OnItemSyncAction.Add(this, &ItemPiecesMergeUI::Refresh);
}

// Each action added in OnPreOpen needs its removal here.
void ItemPiecesMergeUI::OnPreClose() {
    TBaseUI::OnPreClose();
    ItemMgr& bag = ItemMgr::Instance();
    bag.OnMergeItemResAction.RemoveAll(this);
    bag.OnComposeItemResAction.RemoveAll(this);
    bag.OnPetPiecesItemAction.RemoveAll(this);
    bag.OnItemSyncAction.RemoveAll(this);
}

}  // namespace wm
