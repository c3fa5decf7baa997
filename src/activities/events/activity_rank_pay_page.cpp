/*
 * Shows the pay rank: the player's own gold and silver amounts, a tab with the ranked players and
 * a tab with the rewards for each band of places. Amounts and ranking come from RankPayMgr, the
 * bands from ActivityInfoMgr. Opening subscribes to two of the manager's events, then Refresh
 * selects the rank tab and fills in the amounts. A tab click hides both lists, and the refresh of
 * the chosen tab shows its own again. The ranking is drawn from the kept reply when no request
 * goes out, otherwise when the event arrives.
 */
#include "activities/events/activity_rank_pay_page.h"

#include "activities/activity_type.h"
#include "activities/events/rank_pay_exchange_ui.h"
#include "activities/events/rank_pay_mgr.h"
#include "activities/info/activity_info_mgr.h"
#include "activities/info/activity_tool.h"
#include "activities/vip/vip_tools.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/checked.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "items/rewards/reward_item_widget.h"
#include "items/rewards/reward_tool.h"
#include "protocol/activity/activity.pb.h"
#include "protocol/activity/rank_activity.pb.h"
#include "ui/common_ui_tool.h"
#include "ui/framework/ui_grid_template.h"
#include "ui/widgets/ui_tab_container.h"

namespace wm {
namespace {

constexpr std::uint32_t kMedals = 3;
// The two row bases are added to a place or an index to name the rows, so that names keep one
// length and sort as text in number order: places 9 and 10 become 100009 and 100010, whereas a
// plain 10 would sort before 9.
constexpr std::uint32_t kRankRowBase = 100000;
constexpr int kRewardRowBase = 101000000;
// Here type 0 holds the bands of places, while the other rank pages use 0 for thresholds and 1 for
// places.
constexpr std::uint32_t kPlaceRewards = 0;
constexpr int kRankTab = 1;
constexpr int kRewardTab = 2;
const Vec3 kRankListTop(0, -15.5F, 0);
const Vec3 kRewardListTop(0, 5, 0);

// One place, or two equal ones, gives the single-place text, and two different ones the range
// text: {3, 3} shows 3 alone, {4, 10} shows both numbers. The count is tested before an element is
// read, so an empty list gives an empty string.
std::string RangeText(const List<std::uint32_t>& ranks) {
    if (ranks.Count() == 1 || (ranks.Count() == 2 && ranks[0] == ranks[1])) {
        return MsgCfgTool::GetMsgCfgFormat("PvpLeagueRewardUI_Rank1", ranks[0]);
    }
    if (ranks.Count() == 2) {
        return MsgCfgTool::GetMsgCfgFormat("ActivityRankPayNumberGridItem_1", ranks[0], ranks[1]);
    }
    return {};
}

}  // namespace

WM_ACTIVITY_PAGE(ActivityRankPayUIModule, 13, eActivityType::eATT_PayRank, "RankPayContainer");

ActivityRankRankIndexWidget2::ActivityRankRankIndexWidget2(Handle<Node> node) : UIView(std::move(node)) {
    top3RankSprite = Bind<Sprite>("Top3RankSprite");
    rankWidget = BindNode("RankWidget");
    rankLabel = Bind<Label>("RankWidget/RankLabel");
}

void ActivityRankRankIndexWidget2::SetRankIndex(std::uint32_t rankIndex) {
    // Both parts are hidden first, so a cell that showed another place before keeps nothing of it:
    // 2 brings up the sprite pvp_reward_bg2, 4 the plate with its number.
    top3RankSprite->GetNode()->SetActive(false);
    rankWidget->SetActive(false);
    if (rankIndex > kMedals) {
        top3RankSprite->SetSpriteName("pvp_reward_bg10");
        rankWidget->SetActive(true);
        rankLabel->SetText(std::to_string(rankIndex));
        return;
    }
    top3RankSprite->GetNode()->SetActive(true);
    top3RankSprite->SetSpriteName(Format("pvp_reward_bg{0}", rankIndex));
}

void ActivityRankPayGridItem::Init(Handle<Node> node) {
    IGridItemValue::Init(std::move(node));
    rankIndexWidget = std::make_unique<ActivityRankRankIndexWidget2>(BindNode("RankIndexContainer"));
    headSprite = Bind<Sprite>("PlayerInfoContainer/PlayerHeadSprite");
    nameLabel = Bind<Label>("PlayerInfoContainer/PlayerNameLabel");
    goldLabel = Bind<Label>("PlayerInfoContainer/ValueContainer/YGoldLabel");
    silverLabel = Bind<Label>("PlayerInfoContainer/ValueContainer/YSilverLabel");
}

void ActivityRankPayGridItem::Refresh(std::uint32_t rankIndex, std::uint32_t playerHead,
                                      const std::string& playerName, std::uint32_t goldValue,
                                      std::uint32_t silverValue) {
    rankIndexWidget->SetRankIndex(rankIndex);
    headSprite->GetNode()->SetActive(true);
    CommonUITool::SetPlayerHeadSprite(headSprite, playerHead);
    nameLabel->SetText(playerName);
    goldLabel->SetText(std::to_string(goldValue));
    silverLabel->SetText(std::to_string(silverValue));
    SetName(std::to_string(rankIndex + kRankRowBase));
}

void ActivityRankPayNumberGridItem::Init(Handle<Node> node) {
    IGridItemValue::Init(std::move(node));
    numberLabel = Bind<Label>("ValueContainer/NumberLabel");
    // Without this a second Init would append five more widgets behind the old ones.
    rewardIcons.clear();
    for (int place = 1; place <= kRewardIcons; ++place) {
        rewardIcons.push_back(
            MakeRef<RewardItemWidget>(BindNode(Format("RwdItemContainer/RwdItemButton{0}", place))));
    }
}

void ActivityRankPayNumberGridItem::Refresh(const List<std::uint32_t>& ranks, const RewardList& rewards,
                                            int index) {
    numberLabel->SetText(RangeText(ranks));
    RewardTool::SetRwdItemWidgetList(rewardIcons, rewards);
    SetName(std::to_string(index + kRewardRowBase));
}

ActivityRankPayUIModule::ActivityRankPayUIModule(Handle<Node> node)
    : IActivityUIModule(std::move(node), eActivityType::eATT_PayRank) {
    tabContainer = std::make_unique<UITabContainer>(
        BindNode("InfoContainer/TabContainer"), [this](int tab) { onTabClicked(tab); }, kRewardTab);
    silverLabel = Bind<Label>("InfoContainer/ValueContainer/YSilverLabel");
    goldLabel = Bind<Label>("InfoContainer/ValueContainer/YGoldLabel");
    ownRankLabel = Bind<Label>("InfoContainer/PlayerInfoContainer/MyRankWidget/RankLabel");
    rankContainer = BindNode("InfoContainer/RankContainer");
    rankGrid = MakeRef<UIGridTemplate<std::uint32_t, ActivityRankPayGridItem>>(
        Bind<Grid>("InfoContainer/RankContainer/RankScrollView/Grid"),
        BindNode("InfoContainer/RankContainer/RankScrollView/RankItem"));
    rewardGrid = MakeRef<UIGridTemplate<std::uint32_t, ActivityRankPayNumberGridItem>>(
        Bind<Grid>("InfoContainer/RewardContainer/RewardScrollView/Grid"),
        BindNode("InfoContainer/RewardContainer/RewardScrollView/RewardItem"));
    OnClick("InfoContainer/ValueContainer/PayButton", [] { VipBuyUITool::ShowCharge(); });
    OnClick("InfoContainer/ValueContainer/ExchangeButton",
            [] { RankPayExchangeUI::Instance().SetVisible(true); });
}

// Defined where UITabContainer is a full type, which the unique_ptr needs to delete it; the header
// only declares it.
ActivityRankPayUIModule::~ActivityRankPayUIModule() = default;

void ActivityRankPayUIModule::OnPreOpen() {
    IActivityUIModule::OnPreOpen();
    RankPayMgr& pay = RankPayMgr::Instance();
    // Subscribed before Refresh, because a request sent from there is answered through
    // OnRankPayInfoResAction.
    pay.OnInfoUpdateAction.Add(this, &ActivityRankPayUIModule::RefreshAmounts);
    pay.OnRankPayInfoResAction.Add(this, &ActivityRankPayUIModule::RefreshRankGrid);
    Refresh();
}

void ActivityRankPayUIModule::OnPreClose() {
    IActivityUIModule::OnPreClose();
    // Undoes both Adds of OnPreOpen, whose handlers hold this page.
    RankPayMgr::Instance().OnInfoUpdateAction.RemoveAll(this);
    RankPayMgr::Instance().OnRankPayInfoResAction.RemoveAll(this);
}

void ActivityRankPayUIModule::Refresh() {
    IActivityUIModule::Refresh();
    tabContainer->SelectTab(kRankTab);
    RefreshAmounts();
}

void ActivityRankPayUIModule::RefreshAmounts() {
    // While the manager has no amounts, the labels keep the text they have; OnInfoUpdateAction
    // calls this again.
    if (const Ref<MSG::MsgRankPayBaseInfoSync>& amounts = RankPayMgr::Instance().GetRankPayBaseInfo()) {
        silverLabel->SetText(std::to_string(amounts->ancientSivler));
        goldLabel->SetText(std::to_string(amounts->ancientGold));
    }
}

void ActivityRankPayUIModule::onTabClicked(int tab) {
    // The rank scroll view lies under rankContainer and the reward one beside it, so the container
    // is switched back on for the rank tab alone.
    rankContainer->SetActive(false);
    rankGrid->SetVisible(false);
    rewardGrid->SetVisible(false);
    if (tab == kRewardTab) {
        RefreshRewardGrid();
        return;
    }
    rankContainer->SetActive(true);
    // When no request goes out there is no reply to wait for, so the kept ranking is drawn now.
    if (!RankPayMgr::Instance().ReqRankPayInfo()) {
        RefreshRankGrid();
    }
}

void ActivityRankPayUIModule::RefreshRankGrid() {
    // Shown and emptied before the null test, so without a reply the tab holds an empty list
    // rather than old rows.
    rankGrid->SetVisible(true);
    rankGrid->RemoveAll();
    const Ref<MSG::MsgRankPayInfoRes>& ranking = RankPayMgr::Instance().GetRankPayInfoRes();
    if (!ranking) {
        return;
    }
    // A place of 0 writes nothing, and the label keeps its text.
    if (ranking->curRankIndex != 0) {
        ownRankLabel->SetText(MsgCfgTool::GetMsgCfgFormat("PvpLeagueRewardUI_Rank1", ranking->curRankIndex));
    }
    for (const Ref<MSG::MsgRankPayItem>& row : ranking->rankItemList) {
        if (row) {
            rankGrid->GetOrAdd(row->rankIndex)
                ->Refresh(row->rankIndex, row->playerHead, row->playerName, row->ancientGold,
                          row->ancientSivler);
        }
    }
    rankGrid->RePositionNow();
    rankGrid->ScrollToPos(kRankListTop, Vec2());
}

void ActivityRankPayUIModule::RefreshRewardGrid() {
    rewardGrid->SetVisible(true);
    rewardGrid->RemoveAll();
    const auto entries = ActivityInfoMgr::Instance().GetMsgAtyRwdItemList(
        static_cast<std::uint32_t>(ActivityType()), kPlaceRewards);
    for (int index = 0; index < entries.Count(); ++index) {
        // The two conditions bound the band of places: 4 and 10 become {4, 10}, while 1 and 1
        // become {1, 1}, which RangeText shows as a single place.
        const Ref<MSG::MsgActivityRewardItem>& entry = entries[index];
        const List<std::uint32_t> ranks{Truncate<std::uint32_t>(entry->condition1),
                                        Truncate<std::uint32_t>(entry->condition2)};
        // The cell is keyed by reward id but named by its position in the list, so the first row
        // is 101000000 and the third 101000002.
        rewardGrid->GetOrAdd(entry->atyRwdId)->Refresh(ranks, ActivityTool::GetAtyRwdThingList(entry), index);
    }
    rewardGrid->RePositionNow();
    rewardGrid->ScrollToPos(kRewardListTop, Vec2());
}

}  // namespace wm
