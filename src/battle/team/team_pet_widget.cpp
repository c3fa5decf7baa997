/*
 * Draws and clears one slot of a team row and turns its taps and drags into requests. Refresh
 * blanks the slot before it draws, so an empty position or a pet without a config stays blank. A
 * drop that asked for a swap is held open until the pet manager signals that the team data has
 * been synced, and only then is it passed on to the base class.
 */
#include "battle/team/team_pet_widget.h"

#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "pets/info/pet_new_ui.h"
#include "pets/pet_mgr.h"
#include "pets/pet_tool.h"
#include "pets/rules/pet_degree_tool.h"
#include "pets/rules/pet_logic_tool.h"
#include "pets/tables/pet_config.h"
#include "protocol/pets/pet_info.pb.h"
#include "social/player/proxy_player_pet_ui.h"

namespace wm {

void TeamPetDragDropItem::Drop(Handle<Node> surface) {
    if (!requestSwap(surface)) {
        CommonPetDragDropItem::Drop(nullptr);
    } else if (!std::exchange(isWaiting, true)) {
        // The exchange lets only the first accepted drop subscribe; a second one while waiting
        // adds no second handler.
        PetMgr::Instance().OnTeamPetInfoSyncAction.Add(this, &TeamPetDragDropItem::FinishWaiting);
    }
}

void TeamPetDragDropItem::FinishWaiting() {
    if (std::exchange(isWaiting, false)) {
        // Unsubscribed before the drop ends, so a later sync has no drop of this item left to
        // finish.
        PetMgr::Instance().OnTeamPetInfoSyncAction.RemoveAll(this);
        CommonPetDragDropItem::Drop(nullptr);
    }
}

TeamPetWidget::TeamPetWidget(Handle<Node> node, bool isProxyPlayer)
    : UIView(node), icon(node, true), isProxyPlayer(isProxyPlayer) {
    lockSprite = BindNode("LockSprite");
    selectedSprite = BindNode("SelectedSprite");
    eggTimeLabel = node->Get<Label>("EggTimeLabel");
    dragItem = node->GetOrAdd<TeamPetDragDropItem>();
    OnClick("", [this] { OnTap(); });
    Clear();
}

void TeamPetWidget::Refresh(std::uint32_t position, const Ref<MSG::MsgPetInfo>& pet) {
    Clear();
    // Stored after Clear, which sets it back to 0.
    teamPosIndex = position;
    if (!pet || !PetConfigMgr::Instance().GetConfig(static_cast<int>(pet->petCfgId))) {
        return;
    }
    icon.Refresh(pet);
    lockSprite->SetActive(pet->isLock);
    if (pet->isEgg) {
        PetDegreeTool::SetDressQualitySprite(
            Bind<Sprite>("BgSprite"), PetDegreeTool::GetPetDegreeQuality(pet->petCfgId, pet->degree), true);
        ShowIfPresent("EggTimeLabel", true);
        RefreshHatchTime();
    } else if (!isProxyPlayer) {
        // Eggs and proxy slots skip this and keep the drag switched off, as Clear left it.
        dragItem->SetEnabled(true);
        SetRedSprite(PetLogicTool::IsPetHaveRedPoint(pet));
    }
}

void TeamPetWidget::Clear() {
    icon.Clear();
    teamPosIndex = 0;
    lockSprite->SetActive(false);
    SetSelected(false);
    SetRedSprite(false);
    ShowIfPresent("EggTimeLabel", false);
    dragItem->SetEnabled(false);
}

void TeamPetWidget::RefreshHatchTime() {
    if (eggTimeLabel && GetPetInfo() && GetPetInfo()->isEgg) {
        eggTimeLabel->SetText(PetTool::GetHatchTimeString(GetPetInfo()));
    }
}

void TeamPetWidget::OnTap() const {
    if (!GetPetInfo()) {
        return;
    }
    if (isProxyPlayer) {
        ProxyPlayerPetUI::Instance().SelectTeamPetInfo(teamPosIndex);
    } else {
        PetNewUI::Instance().SelectPetInfo(ePetContainerType::ePCT_TeamContainer, teamPosIndex);
    }
}

}  // namespace wm
