/*
 * Shows a panel for one expedition NPC, with its preview, seal, layer, name and rewards. Refresh
 * both opens the panel and fills it; the two buttons and OnPreClose all end in close, which closes
 * the preview and hides the node.
 */
#include "pvp/expedition/train_challenge_award_look_container.h"

#include "config/msg_cfg_tool.h"
#include "engine/gui/label.h"
#include "engine/gui/texture_widget.h"
#include "protocol/world/expedition.pb.h"
#include "pvp/expedition/expedition_config.h"
#include "pvp/expedition/expedition_mgr.h"
#include "pvp/expedition/train_challenge_widgets.h"
#include "ui/framework/ui_grid_template.h"
#include "world/preview/model_preview_mgr.h"

namespace wm {
namespace {

constexpr std::uint32_t kPreviewEdge = 150;

}  // namespace

TrainChallengeAwardLookContainer::TrainChallengeAwardLookContainer(Handle<Node> node)
    : UIView(std::move(node)) {
    levelLabel = Bind<Label>("CustomsLabel");
    nameLabel = Bind<Label>("NpcNameLabel");
    sealYesSprite = BindNode("SealYesSprite");
    sealNoSprite = BindNode("SealNoSprite");
    headTexture = Bind<TextureWidget>("NpcHeadTexture");
    const Handle<Node> cellTemplate = BindNode("NewScrollView/RwdItemWidget");
    // The template is only a pattern for the grid's cells; left active, it would show as an extra
    // one.
    cellTemplate->SetActive(false);
    rewardGrid = MakeRef<UIGridTemplate<int, TrainChallengeRewardGridItem>>(Bind<Grid>("NewScrollView/Grid"),
                                                                            cellTemplate);
    OnClick("BgContainer/BlurButton", [this] { close(); });
    OnClick("BgContainer/CloseButton", [this] { close(); });
}

void TrainChallengeAwardLookContainer::Refresh(const Ref<ExpeditionNpcConfig>& npc) {
    SetActive(true);
    // Refresh can run for another NPC without a close in between, so the old preview is closed
    // before its reference is overwritten.
    ModelPreviewMgr::Instance().Close(npcPreview);
    npcPreview = CreateExpeditionNpcPreview(*npc, headTexture, kPreviewEdge);
    // Until the first sync both seals keep the state they had.
    if (const Ref<MSG::MsgExpeditionInfoSync>& info = ExpeditionMgr::Instance().GetExpeditionInfo()) {
        // With curLevel 5, NPC 5 and those before it count as beaten and NPC 6 does not.
        sealYesSprite->SetActive(info->curLevel >= npc->NpcIndex);
        sealNoSprite->SetActive(info->curLevel < npc->NpcIndex);
    }
    levelLabel->SetText(MsgCfgTool::GetMsgCfgFormat("TrainChallengeTwoRightContainer_2", npc->NpcIndex));
    nameLabel->SetText(npc->NpcName);
    ShowExpeditionNpcRewards(*rewardGrid, *npc);
}

void TrainChallengeAwardLookContainer::close() {
    ModelPreviewMgr::Instance().Close(npcPreview);
    SetActive(false);
}

}  // namespace wm
