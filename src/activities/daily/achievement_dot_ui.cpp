/*
 * Shows the point chests as grid rows, built from the sorted config table and the claim state held
 * by AchievementMgr. Opening the window subscribes to OnBoxRwdSync and draws at once, a later push
 * redraws the same rows, and closing unsubscribes. A tap on a row only sends a request, so the row
 * changes when the manager next raises the sync event.
 */
#include "activities/daily/achievement_dot_ui.h"

#include "activities/daily/achievement_config.h"
#include "activities/daily/achievement_mgr.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "items/rewards/reward_item_widget.h"
#include "net/net_mgr.h"
#include "protocol/activity/achievement.pb.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {

WM_WINDOW(AchievementDotUI);

namespace {

// Added to a row's place to form its name, so that claimed rows sort after unclaimed ones and both
// groups keep the config order. Place 3 is named 10003 while unclaimed and 20003 once claimed;
// this holds for up to 10000 chests.
constexpr int kUnclaimedBand = 10000;
constexpr int kClaimedBand = 20000;
constexpr float kSpringStrength = 50;

}  // namespace

void AchievementDotGridItem::Init(Handle<Node> node) {
    ListCell::Init(std::move(node));
    for (std::size_t i = 0; i < rewardItemWidgets.size(); ++i) {
        rewardItemWidgets[i] =
            MakeRef<RewardItemWidget>(BindNode(Format("RwdItemContainer/RwdItemWidget{0}", i + 1)));
    }
    achievePointLabel = Bind<Label>("MainContainer/Label/NumLabel");
    getButton = OnClick("MainContainer/Button1", {this, &AchievementDotGridItem::OnGetClicked});
    grayButton = BindNode("MainContainer/Button2");
    gotSprite = BindNode("MainContainer/GetOverSprite");
}

void AchievementDotGridItem::Refresh(const Ref<AchievementBoxConfig>& chest) {
    boxCfg = chest;
    const AchievementMgr& achievements = AchievementMgr::Instance();
    achievePointLabel->SetText(std::to_string(chest->NeedAchievePoint));
    const List<Ref<RewardItem>> rewards = chest->rwdConfigMgr.GetRewardItemList();
    // Visits every icon slot, not every reward, so icons left from an earlier refresh are cleared.
    // Rewards beyond the slots are not shown.
    for (std::size_t i = 0; i < rewardItemWidgets.size(); ++i) {
        if (i < rewards.size()) {
            rewardItemWidgets[i]->ShowRewardItem(rewards[static_cast<int>(i)]);
        } else {
            rewardItemWidgets[i]->Clear();
        }
    }
    // The gray button follows the points alone: with 100 needed it shows at 80 and goes at 100,
    // where the get button or the claimed sprite takes over.
    const bool reached = achievements.GetAchievePoint() >= chest->NeedAchievePoint;
    const bool claimed = achievements.IsGetBoxRwd(chest->ID);
    getButton->GetNode()->SetActive(reached && !claimed);
    grayButton->SetActive(!reached);
    gotSprite->SetActive(claimed);
}

void AchievementDotGridItem::OnGetClicked() {
    if (boxCfg) {
        AchievementMgr::Instance().GetAchieveBoxReq(boxCfg->ID);
    }
}

void AchievementDotUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    achievePointLabel = Bind<Label>("BgContainer/BlueSprite/Label/Num");
    pointGrid = MakeRef<UIGridTemplate<int, AchievementDotGridItem>>(
        Bind<Grid>("RewardScrollView/Grid"), BindNode("RewardScrollView/RewardWidget"),
        Grid::Sorting::Alphabetic);
    CloseOnClick("BgContainer/CloseButton");
    CloseOnClick("BgContainer/BlurButton");
}

void AchievementDotUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    AchievementMgr::Instance().OnBoxRwdSync.Add(
        this, [this](Ref<MSG::MsgAchievementBoxRwdSync>) { Refresh(false); });
    Refresh(true);
}

void AchievementDotUI::OnPreClose() {
    TBaseUI::OnPreClose();
    // Without this the handler would go on redrawing a closed window, and the next opening would
    // add a second one.
    AchievementMgr::Instance().OnBoxRwdSync.RemoveAll(this);
}

void AchievementDotUI::Refresh(bool springBack) {
    const AchievementMgr& achievements = AchievementMgr::Instance();
    achievePointLabel->SetText(std::to_string(achievements.GetAchievePoint()));
    const List<Ref<AchievementBoxConfig>>& chests = AchievementBoxConfigTool::GetSortedConfigs();
    for (int place = 0; place < chests.Count(); ++place) {
        const Ref<AchievementBoxConfig>& chest = chests[place];
        const Ref<AchievementDotGridItem> row = pointGrid->GetOrAdd(place);
        row->Refresh(chest);
        const int band = achievements.IsGetBoxRwd(chest->ID) ? kClaimedBand : kUnclaimedBand;
        row->SetName(Format("{0:D4}", band + place));
    }
    // Has to come after the renaming, because the grid orders its cells by name.
    pointGrid->RePositionNow();
    // Done only on opening, so a push that arrives while the player is scrolling leaves the list
    // where it is.
    if (springBack) {
        pointGrid->SpringBeginDefault(kSpringStrength);
    }
}

}  // namespace wm
