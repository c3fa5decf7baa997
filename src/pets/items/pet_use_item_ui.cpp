/*
 * Shows one pet beside the items of one kind and keeps both halves in step while items are used.
 * Show stores the pet and kind through Refresh before making the window visible, because the
 * opening step reads the pet's level. While the window is open, an item reply redraws the stored
 * record, and a team or bag sync first swaps in the current one. Closing drops the subscriptions,
 * and a level that differs from the opening one then plays an effect.
 */
#include "pets/items/pet_use_item_ui.h"

#include "assets/local_asset_mgr.h"
#include "config/msg_cfg_tool.h"
#include "engine/gui/label.h"
#include "items/item_mgr.h"
#include "net/net_mgr.h"
#include "pets/info/pet_new_ui.h"
#include "pets/items/pet_use_item_item_container.h"
#include "pets/items/pet_use_item_pet_container.h"
#include "pets/pet_mgr.h"
#include "pets/skills/learn_new_skill_mgr.h"
#include "protocol/pets/item.pb.h"
#include "protocol/pets/pet_growth.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/pets/pet_pos.pb.h"
#include "protocol/pets/pet_upgrade.pb.h"

namespace wm {

WM_WINDOW(PetUseItemUI);

void PetUseItemUI::Show(const Ref<MSG::MsgPetInfo>& pet, PetUseItemTypes kind) {
    // The resource check has to come before Refresh, which uses the containers and the title that
    // OnInitUICtrl creates.
    if (!pet || !CheckLoadResource()) {
        return;
    }
    Refresh(pet, kind);
    SetVisible(true);
}

void PetUseItemUI::Refresh(const Ref<MSG::MsgPetInfo>& pet, PetUseItemTypes kind) {
    petInfo = pet;
    useItemType = kind;
    petContainer->Refresh(pet);
    itemContainer->Refresh(pet, kind);
    title->SetText(GetString(kind));
}

std::string PetUseItemUI::GetString(PetUseItemTypes kind) {
    return MsgCfgTool::GetMessage(PetUseItemTools::TitleKey(kind));
}

Ref<PetContainerPos> PetUseItemUI::GetPetContainerPos() const {
    return petInfo ? PetMgr::Instance().GetPetContainerPosByPetId(petInfo->petObjId) : nullptr;
}

void PetUseItemUI::OnUseItem(const Ref<ItemConfig>& item, std::uint32_t count,
                             const Ref<MSG::MsgPetInfo>& preview) {
    // Only the pet half receives the preview record. petInfo keeps the real one, so the next
    // RefreshAgain draws from real values again.
    petContainer->OnUseItem(preview);
    itemContainer->OnUseItem(*item, count);
}

void PetUseItemUI::Run() {
    TBaseUI::Run();
    if (IsVisible()) {
        itemContainer->Run();
    }
}

void PetUseItemUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    petContainer = MakeRef<PetUseItemPetContainer>(BindNode("PetContainer"));
    itemContainer = MakeRef<PetUseItemItemContainer>(BindNode("ItemContainer"));
    title = Bind<Label>("BgContainer/TitleLabel");
    CloseOnClick("BgContainer/CloseButton");
    CloseOnClick("BgContainer/BlurButton");
}

void PetUseItemUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    petContainer->SetPetVisible(true);
    // Handlers are registered with this as their key, and OnPreClose removes them by the same key.
    // A handler added here without a matching removal would still be called after closing, and
    // twice after the next opening.
    ItemMgr::Instance().OnUseItemResAction.Add(this,
                                               [this](const Ref<MSG::MsgUseItemRes>&) { RefreshAgain(); });
    // A stored pet follows the storage's syncs.
    PetMgr::Instance().OnTeamPetInfoSyncAction.Add(this, &PetUseItemUI::OnPetSync);
    PetMgr::Instance().OnBagPetInfoSyncAction.Add(this, &PetUseItemUI::OnPetSync);
    NetMgr::Instance().RegMsgAction(MSG_PET_ONEKEYUPLV_RES, this, &PetUseItemUI::OnOneKeyLvUpRes);
    // Kept for the comparison in OnAfterClose: 20 here and 23 there plays the level-up effect, 20
    // and 20 does not.
    startPetLv = petInfo ? petInfo->level : 0;
}

void PetUseItemUI::OnPreClose() {
    TBaseUI::OnPreClose();
    petContainer->SetPetVisible(false);
    itemContainer->ReleaseCells();
    ItemMgr::Instance().OnUseItemResAction.RemoveAll(this);
    PetMgr::Instance().OnTeamPetInfoSyncAction.RemoveAll(this);
    PetMgr::Instance().OnBagPetInfoSyncAction.RemoveAll(this);
    NetMgr::Instance().UnRegMsgAction(MSG_PET_ONEKEYUPLV_RES, this);
}

void PetUseItemUI::OnAfterClose() {
    TBaseUI::OnAfterClose();
    if (petInfo && petInfo->level != startPetLv) {
        PetNewUI::Instance().PlayPetEffect(LocalAssetMgr::Instance().LoadPetEffect("PetLevelUp"));
    }
}

void PetUseItemUI::RefreshAgain() {
    if (petInfo) {
        Refresh(petInfo, useItemType);
    }
}

void PetUseItemUI::OnPetSync() {
    // The handler is not told which pet changed, so it looks the shown pet up again by the object
    // id of the old record.
    const Ref<MSG::MsgPetInfo> pet =
        petInfo ? PetMgr::Instance().GetPetInfoByPetId(petInfo->petObjId) : nullptr;
    // A pet that has gone keeps its last record on show.
    if (pet) {
        petInfo = pet;
        RefreshAgain();
    }
}

void PetUseItemUI::OnOneKeyLvUpRes(Ref<MSG::MsgPetOneKeyUpLvRes> reply) {
    // A reply without learned skills has nothing to announce. The position is required too,
    // because the pet is found by container and index, not taken from petInfo.
    if (!reply->skillInfoList || reply->skillInfoList->skillInfo.empty() || !reply->petPosInfo) {
        return;
    }
    const auto container = static_cast<ePetContainerType>(reply->petPosInfo->container);
    if (const Ref<MSG::MsgPetInfo> pet =
            PetMgr::Instance().GetPetPosInfo(container, reply->petPosInfo->posIndex)) {
        LearnNewSkillMgr::Instance().NewLearnSkill(pet, reply->skillInfoList->skillInfo);
    }
}

}  // namespace wm
