/*
 * Shows what a pet needs to leave its training stage and sends the break request. Refresh stores
 * the pet and the stage's config, and OnBreak later checks the click against those two.
 */
#include "pets/growth/training/pet_train_break_container.h"

#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "items/currency/currency_mgr.h"
#include "items/reward_item.h"
#include "items/rewards/reward_item_widget.h"
#include "pets/growth/training/pet_train_mgr.h"
#include "pets/growth/training/pet_train_widgets.h"
#include "pets/info/pet_new_ui.h"
#include "pets/pet_tool.h"
#include "pets/tables/pet_train_break_config.h"
#include "pets/tables/pet_train_config.h"
#include "protocol/pets/pet_info.pb.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {

PetTrainBreakContainer::PetTrainBreakContainer(Handle<Node> node) : UIView(std::move(node)) {
    starSprite = Bind<Sprite>("StarSprite");
    goldItemWidget = MakeRef<RewardItemWidget>(BindNode("RwdItemWidget"));
    fromLvLabel = Bind<Label>("FromLabel");
    toLvLabel = Bind<Label>("ToLabel");
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "BreakButton", {this, &PetTrainBreakContainer::OnBreak}, MSG_PETTRAIN_BREAK_RES);
}

// The pet must not be empty. One without training degree info counts as degree 0, sub-degree 0.
void PetTrainBreakContainer::Refresh(const Ref<MSG::MsgPetInfo>& pet) {
    petInfo = pet;
    const std::uint32_t degree = pet->petTrainDegreeInfo ? pet->petTrainDegreeInfo->degree : 0;
    const std::uint32_t subDegree = pet->petTrainDegreeInfo ? pet->petTrainDegreeInfo->subDegree : 0;
    const std::uint32_t next = PetTrainConfigTool::GetNextMaxLevel(degree, subDegree);
    // A next cap of 0 means there is no further stage, so no config is looked up. The empty config
    // then hides the container, and it also stops OnBreak from sending anything.
    breakCfg = next == 0 ? nullptr : PetTrainBreakConfigTool::GetByDegree(degree, subDegree);
    SetVisible(static_cast<bool>(breakCfg));
    if (!breakCfg) {
        return;
    }
    fromLvLabel->SetText(Format("Lv.{0}", PetTrainConfigTool::GetMaxLevel(degree, subDegree)));
    toLvLabel->SetText(Format("Lv.{0}", next));
    PetTool::SetPetStarSprite(starSprite, breakCfg->StarLimit);
    goldItemWidget->ShowRewardItem(MakeRef<RewardItem>(eRewardItemType::eRTT_Gold, 0, breakCfg->CostGold));
}

void PetTrainBreakContainer::OnBreak() {
    if (!petInfo || !breakCfg) {
        return;
    }
    // Stars are checked before gold, so a pet short of both gets only the star hint. Reaching the
    // limit exactly is enough: with a limit of 10, 10 stars pass and 9 do not.
    if (petInfo->star < breakCfg->StarLimit) {
        ShowGrowthHint(MsgCfgTool::GetMessage("LackStarLevel"));
    } else if (CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Gold) < breakCfg->CostGold) {
        ShowGrowthHint(MsgCfgTool::GetMessage("LackGold"));
    } else {
        const PetNewUI& window = PetNewUI::Instance();
        // The request names the pet by its place in the pet window, not by petInfo. Nothing is
        // redrawn here; the reply is raised through PetTrainMgr, and the new stage shows when
        // Refresh is called with the changed pet.
        PetTrainMgr::Instance().Break(window.GetPetContainerType(), window.GetCurrentPetIndex());
    }
}

}  // namespace wm
