/*
 * Draws the level rewards page and claims a reward when its button is tapped. The page keeps one
 * cell for each row of the level table, and the cell works out from LevelRewardMgr and the
 * player's level whether its reward is taken, out of reach or claimable. A tap only sends a
 * request; the page redraws when the manager raises its update or reply event, and the reply also
 * shows the rewards won. The page listens to those events from OnPreOpen until OnPreClose.
 */
#include "activities/welfare/activity_level_page.h"

#include "activities/activity_type.h"
#include "activities/info/activity_info_mgr.h"
#include "activities/welfare/level_reward_config.h"
#include "activities/welfare/level_reward_mgr.h"
#include "app/values/misc_mgr.h"
#include "engine/base/format.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/label.h"
#include "items/rewards/reward_item_widget.h"
#include "items/rewards/reward_tool.h"
#include "items/rewards/toasts/reward_fly_ui.h"
#include "protocol/activity/activity.pb.h"
#include "protocol/activity/progress_reward.pb.h"
#include "ui/ui_logic_tool_mgr.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

constexpr int kRewardIcons = 5;
// A base is added to the row id to name the cell, so names group by state first and by id within
// it: row 7 becomes 1007, 2007 or 3007. Ids must stay below 1000, or a row runs into the next
// band, as 1000 + 1000 is already 2000.
constexpr std::uint32_t kClaimableBase = 1000;
constexpr std::uint32_t kAheadBase = 2000;
constexpr std::uint32_t kTakenBase = 3000;

std::uint32_t PlayerLevel() {
    return static_cast<std::uint32_t>(PlayerMgr::Instance().GetLevel());
}

// The list depends on the player's first pet, so the cell and the reply's display both come
// through here and show the same rewards.
RewardList RewardsOf(const LevelRewardConfig& row) {
    return row.GetRewardItemList(MiscMgr::Instance().GetFirstPetCfgId());
}

}  // namespace

WM_ACTIVITY_PAGE(ActivityLevelUIModule, 4, eActivityType::eATT_Level, "LevelContainer");

void ActivityLevelUIWidget::Init(Handle<Node> node) {
    IGridItemValue::Init(std::move(node));
    // Emptied first, so that a second Init does not append five more icons to the old ones.
    rwdWidgetList.clear();
    for (int index = 1; index <= kRewardIcons; ++index) {
        rwdWidgetList.push_back(
            MakeRef<RewardItemWidget>(BindNode(Format("RwdItemContainer/RwdItemButton{0}", index))));
    }
    levelLabel = Bind<Label>("LvTitleContainer/LvLabel");
    getRwdButton = BindNode("ButtonContainer/GetButton");
    getRwdSprite = BindNode("ButtonContainer/GetRwdSprite");
    noFinishLabel = Bind<Label>("ButtonContainer/NoFinishedLabel");
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "ButtonContainer/GetButton", {this, &ActivityLevelUIWidget::OnGetClick},
        MSG_LEVEL_REWARD_GETREWARD_RES);
}

void ActivityLevelUIWidget::Refresh(std::uint32_t rowId) {
    levelRwdCfg = LevelRewardConfigMgr::Instance().GetConfig(rowId);
    // With no row the cell keeps its old look, and the null levelRwdCfg makes OnGetClick do
    // nothing.
    if (!levelRwdCfg) {
        return;
    }
    RewardTool::SetRwdItemWidgetList(rwdWidgetList, RewardsOf(*levelRwdCfg));
    levelLabel->SetText(std::to_string(levelRwdCfg->Level));
    // Cells are reused between refreshes, so all three state nodes are hidden before the one that
    // applies is shown.
    getRwdButton->SetActive(false);
    noFinishLabel->GetNode()->SetActive(false);
    getRwdSprite->SetActive(false);
    if (LevelRewardMgr::Instance().IsGetRwd(levelRwdCfg->Id)) {
        SetName(std::to_string(levelRwdCfg->Id + kTakenBase));
        getRwdSprite->SetActive(true);
    } else if (PlayerLevel() < levelRwdCfg->Level) {
        // For row 7 at level 20, a player at level 12 gets the name 2007 and the text 12/20.
        SetName(std::to_string(levelRwdCfg->Id + kAheadBase));
        noFinishLabel->GetNode()->SetActive(true);
        noFinishLabel->SetText(Format("{0}/{1}", PlayerLevel(), levelRwdCfg->Level));
    } else {
        SetName(std::to_string(levelRwdCfg->Id + kClaimableBase));
        getRwdButton->SetActive(true);
    }
}

void ActivityLevelUIWidget::OnGetClick() {
    // The state is tested again at the tap, because it may have changed since the cell was drawn.
    if (levelRwdCfg && !LevelRewardMgr::Instance().IsGetRwd(levelRwdCfg->Id) &&
        PlayerLevel() >= levelRwdCfg->Level) {
        LevelRewardMgr::Instance().GetRewardReq(levelRwdCfg->Id);
    }
}

ActivityLevelUIModule::ActivityLevelUIModule(Handle<Node> node)
    : IActivityUIModule(std::move(node), eActivityType::eATT_Level) {
    levelWidgetGrid = MakeRef<UIGridTemplate<std::uint32_t, ActivityLevelUIWidget>>(
        Bind<Grid>("ScrollView/Grid"), BindNode("ScrollView/LevelWidget"));
    listHome = ListHome(Bind<ScrollView>("ScrollView"));
}

bool ActivityLevelUIModule::IsHaveRedPoint() const {
    const Ref<MSG::MsgActivityInfo> info =
        ActivityInfoMgr::Instance().GetMsgActivityInfo(static_cast<std::uint32_t>(ActivityType()));
    if (!info || !info->isOpen) {
        return false;
    }
    const LevelRewardMgr& rewards = LevelRewardMgr::Instance();
    for (const auto& [id, row] : LevelRewardConfigMgr::Instance().config) {
        if (PlayerLevel() >= row->Level && !rewards.IsGetRwd(row->Id)) {
            return true;
        }
    }
    return false;
}

void ActivityLevelUIModule::Refresh() {
    IActivityUIModule::Refresh();
    for (const auto& [id, row] : LevelRewardConfigMgr::Instance().config) {
        levelWidgetGrid->GetOrAdd(id)->Refresh(id);
    }
    // Comes after the loop because each cell's Refresh may have renamed it into another band.
    levelWidgetGrid->RePositionNow();
}

void ActivityLevelUIModule::OnPreOpen() {
    IActivityUIModule::OnPreOpen();
    Refresh();
    // Done on opening and not in Refresh, which also runs on updates while the player may be
    // scrolling.
    listHome.SpringBack();
    LevelRewardMgr& rewards = LevelRewardMgr::Instance();
    rewards.OnInfoUpdateAction.Add(this, &ActivityLevelUIModule::Refresh);
    rewards.OnRewardResAction.Add(this, &ActivityLevelUIModule::OnRewardRes);
}

void ActivityLevelUIModule::OnPreClose() {
    IActivityUIModule::OnPreClose();
    LevelRewardMgr::Instance().OnInfoUpdateAction.RemoveAll(this);
    LevelRewardMgr::Instance().OnRewardResAction.RemoveAll(this);
}

void ActivityLevelUIModule::OnRewardRes(Ref<MSG::MsgLevelRewardGetRewardRes> reply) {
    Refresh();
    if (const Ref<LevelRewardConfig> row = LevelRewardConfigMgr::Instance().GetConfig(reply->cfgId)) {
        RewardFlyUI::Instance().ShowRewardItemList(RewardsOf(*row));
    }
}

}  // namespace wm
