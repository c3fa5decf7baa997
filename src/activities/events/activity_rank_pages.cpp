/*
 * Draws the two rank activities, arena points and caught pets, on one shared page with a tab for
 * the ranked players and a tab for the thresholds that the player claims. The base class does the
 * drawing, and the subclasses tell it where the numbers come from, which for both is
 * RankRewardMgr. Opening subscribes to the manager's events and then selects the rank tab, which
 * asks for the ranking. The list is drawn at once from the kept reply, or later when the event
 * comes. The rewards on both tabs are the activity's reward entries, told apart by reward type.
 */
#include "activities/events/activity_rank_pages.h"

#include "activities/activity_type.h"
#include "activities/events/activity_rank_cells.h"
#include "activities/events/rank_reward_mgr.h"
#include "activities/info/activity_info_mgr.h"
#include "activities/info/activity_tool.h"
#include "engine/base/checked.h"
#include "items/rewards/toasts/reward_fly_ui.h"
#include "pets/species/pet_info_ui.h"
#include "pets/tables/pet_config.h"
#include "pets/tables/pet_item_config.h"
#include "protocol/activity/activity.pb.h"
#include "protocol/activity/rank_activity.pb.h"
#include "protocol/battle/arena_rank_reward.pb.h"
#include "ui/framework/ui_grid_template.h"
#include "ui/widgets/ui_tab_container.h"

namespace wm {
namespace {

constexpr std::uint32_t kThresholds = 0;
constexpr std::uint32_t kPlaces = 1;
constexpr int kRankTab = 1;
constexpr int kNumberTab = 2;
const Vec3 kListTop(0, -10, 0);
constexpr float kSpringStrength = 50;

std::uint32_t Reach(const MSG::MsgActivityRewardItem& entry) {
    return Truncate<std::uint32_t>(entry.condition1);
}

// The threshold itself counts as reached: with a condition of 10, a value of 10 passes and 9 does
// not.
bool IsReached(const MSG::MsgActivityRewardItem& entry, std::uint32_t value) {
    return entry.condition1 <= static_cast<float>(value);
}

List<Ref<MSG::MsgActivityRewardItem>> EntriesOf(eActivityType type, std::uint32_t rewardType) {
    return ActivityInfoMgr::Instance().GetMsgAtyRwdItemList(static_cast<std::uint32_t>(type), rewardType);
}

}  // namespace

// The types here match those the constructors below hand to the base, Rank2 for the arena and
// Rank1 for the catches. Keep them in step, because EntriesOf looks up the rewards by that type.
WM_ACTIVITY_PAGE(ActivityRankArenaUIModule, 1, eActivityType::eATT_Rank2, "RankArenaContainer");
WM_ACTIVITY_PAGE(ActivityRankCatchPetUIModule, 2, eActivityType::eATT_Rank1, "RankCatchPetContainer");

ActivityRankPage::ActivityRankPage(Handle<Node> node, eActivityType type)
    : IActivityUIModule(std::move(node), type) {
    tabContainer = std::make_unique<UITabContainer>(
        BindNode("InfoContainer/TabContainer"), [this](int tab) { onTabButtonClicked(tab); }, kNumberTab);
    rankGrid = MakeRef<UIGridTemplate<std::uint32_t, ActivityRankGridItem>>(
        Bind<Grid>("InfoContainer/RankContainer/RankScrollView/Grid"),
        BindNode("InfoContainer/RankContainer/RankScrollView/RankItem"));
    numberRwdGrid = MakeRef<UIGridTemplate<std::uint32_t, ActivityRankNumberGridItem>>(
        Bind<Grid>("InfoContainer/RewardContainer/RewardScrollView/Grid"),
        BindNode("InfoContainer/RewardContainer/RewardScrollView/RewardItem"));
    playerInfoContainer =
        std::make_unique<ActivityRankPlayerInfoContainer>(BindNode("InfoContainer/PlayerInfoContainer"));
    redSprite = BindNode("InfoContainer/TabContainer/Tab2Button/RedSprite");
    rankContainer = BindNode("InfoContainer/RankContainer");
}

// Defined here because the header only declares the tab and player containers, and unique_ptr
// needs their full types to delete them.
ActivityRankPage::~ActivityRankPage() = default;

// Lit while the activity is open and at least one reached threshold is unclaimed. With a value of
// 12 and thresholds of 5, 10 and 20, claiming 5 leaves it lit through 10, and claiming 10 as well
// turns it off.
bool ActivityRankPage::IsHaveRedPoint() const {
    const Ref<MSG::MsgActivityInfo> activity =
        ActivityInfoMgr::Instance().GetMsgActivityInfo(static_cast<std::uint32_t>(ActivityType()));
    if (!activity || !activity->isOpen) {
        return false;
    }
    for (const Ref<MSG::MsgActivityRewardItem>& entry : EntriesOf(ActivityType(), kThresholds)) {
        if (IsReached(*entry, OwnValue()) && !IsClaimed(entry->atyRwdId)) {
            return true;
        }
    }
    return false;
}

void ActivityRankPage::OnPreOpen() {
    IActivityUIModule::OnPreOpen();
    // The handlers go in before Refresh, since the tab it selects may send a request whose answer
    // comes back through RankingEvent.
    RankingEvent().Add(this, [this] { refreshRankGrid(); });
    ClaimEvent().Add(this, &ActivityRankPage::OnClaimed);
    Refresh();
}

void ActivityRankPage::OnPreClose() {
    IActivityUIModule::OnPreClose();
    // Both handlers hold this page, so each Add in OnPreOpen needs its RemoveAll here; one left
    // behind could still be called after the page has closed.
    RankingEvent().RemoveAll(this);
    ClaimEvent().RemoveAll(this);
}

void ActivityRankPage::Refresh() {
    IActivityUIModule::Refresh();
    tabContainer->SelectTab(kRankTab);
    updateRedSprite();
}

void ActivityRankPage::updateRedSprite() {
    redSprite->SetActive(IsHaveRedPoint());
}

void ActivityRankPage::onTabButtonClicked(int tab) {
    // Both lists are hidden first and each refresh shows its own again, so a tab whose ranking has
    // not come yet stays blank instead of keeping old rows.
    rankGrid->SetVisible(false);
    numberRwdGrid->SetVisible(false);
    rankContainer->SetActive(tab == kRankTab);
    if (tab == kNumberTab) {
        refreshNumberRwdGrid();
    } else if (!AskForRanking()) {
        refreshRankGrid();
    }
}

void ActivityRankPage::refreshRankGrid() {
    // The subclasses read the reply without a null check, so RankedRows and OwnRank may be called
    // only after this test.
    if (!HasRanking()) {
        return;
    }
    rankGrid->SetVisible(true);
    rankGrid->RemoveAll();
    const List<Ref<MSG::MsgActivityRewardItem>> bands = EntriesOf(ActivityType(), kPlaces);
    for (const ActivityRankRow& row : RankedRows()) {
        // The bands decide which players appear: a place for which no band is found gets no row,
        // even though the reply lists the player.
        if (const Ref<MSG::MsgActivityRewardItem> band =
                ActivityTool::GetRankRwdItemCfgPtr(bands, row.rankIndex)) {
            rankGrid->GetOrAdd(row.rankIndex)
                ->Refresh(row.rankIndex, row.playerId, row.playerHead, row.playerName, row.value,
                          ActivityTool::GetAtyRwdThingList(band));
        }
    }
    rankGrid->RePositionNow();
    rankGrid->SpringBegin(kListTop, kSpringStrength);
    playerInfoContainer->Refresh(OwnRank(), OwnValue());
}

void ActivityRankPage::refreshNumberRwdGrid() {
    if (!HasRanking()) {
        return;
    }
    numberRwdGrid->SetVisible(true);
    numberRwdGrid->RemoveAll();
    for (const Ref<MSG::MsgActivityRewardItem>& entry : EntriesOf(ActivityType(), kThresholds)) {
        const Ref<ActivityRankNumberGridItem> row = numberRwdGrid->GetOrAdd(entry->atyRwdId);
        row->SetRwdCfg(IsArena(), entry->atyRwdId);
        row->Refresh(Reach(*entry), ActivityTool::GetAtyRwdThingList(entry), IsReached(*entry, OwnValue()),
                     IsClaimed(entry->atyRwdId));
    }
    numberRwdGrid->RePositionNow();
    numberRwdGrid->SpringBegin(kListTop, kSpringStrength);
}

// Runs when the manager reports a claim. The threshold list is redrawn only while its tab is open,
// because refreshNumberRwdGrid also makes the list visible. The red mark sits on the tab button,
// so it is updated on either tab.
void ActivityRankPage::OnClaimed(std::uint32_t rewardId) {
    RewardFlyUI::Instance().ShowAtyRewardUI(ActivityType(), kThresholds, rewardId, false);
    if (tabContainer->GetCurTabIndex() == kNumberTab) {
        refreshNumberRwdGrid();
    }
    updateRedSprite();
}

ActivityRankCatchPetUIModule::ActivityRankCatchPetUIModule(Handle<Node> node)
    : ActivityRankPage(std::move(node), eActivityType::eATT_Rank1) {
    OnClick("InfoContainer/PetInfoButton", [this] { OnPetInfo(); });
}

bool ActivityRankCatchPetUIModule::AskForRanking() {
    return RankRewardMgr::Instance().CatchPetInfoReq();
}

bool ActivityRankCatchPetUIModule::HasRanking() const {
    return RankRewardMgr::Instance().GetCatchPetInfoRes() != nullptr;
}

List<ActivityRankRow> ActivityRankCatchPetUIModule::RankedRows() const {
    List<ActivityRankRow> rows;
    for (const Ref<MSG::MsgRankItem>& item : RankRewardMgr::Instance().GetCatchPetInfoRes()->rankItemList) {
        rows.push_back(
            {item->rankIndex, item->playerId, item->playerHead, item->playerName, item->valueNumber});
    }
    return rows;
}

std::uint32_t ActivityRankCatchPetUIModule::OwnRank() const {
    return RankRewardMgr::Instance().GetCatchPetInfoRes()->curRankIndex;
}

// Taken from the manager and not through the reply, so IsHaveRedPoint can use it without asking
// HasRanking first.
std::uint32_t ActivityRankCatchPetUIModule::OwnValue() const {
    return RankRewardMgr::Instance().GetCatchPetNumber();
}

bool ActivityRankCatchPetUIModule::IsClaimed(std::uint32_t rewardId) const {
    return RankRewardMgr::Instance().IsGetCatchPetRwd(rewardId);
}

Event<>& ActivityRankCatchPetUIModule::RankingEvent() const {
    return RankRewardMgr::Instance().OnCatchPetInfoAction;
}

Event<std::uint32_t>& ActivityRankCatchPetUIModule::ClaimEvent() const {
    return RankRewardMgr::Instance().OnGetCatchRwdAction;
}

// The pet that the thresholds give, from the first of them that gives one.
void ActivityRankCatchPetUIModule::OnPetInfo() const {
    for (const Ref<MSG::MsgActivityRewardItem>& entry : EntriesOf(ActivityType(), kThresholds)) {
        const Ref<RewardItem> reward =
            ActivityTool::GetAtyFirstRwdItemByRwdType(entry, eRewardItemType::eRTT_PetItem);
        if (!reward) {
            continue;
        }
        // The reward's id names an item, not a pet, so the item's config is needed to get from it
        // to the pet's id.
        const Ref<PetItemConfig> item = PetItemConfigMgr::Instance().GetConfig(reward->id);
        if (item && PetConfigMgr::Instance().GetConfig(static_cast<int>(item->PetId))) {
            PetInfoUI::Instance().ShowUI(item->PetId, ePetType::ePT_Normal);
        }
        // The search ends at the first pet item even when a config for it is absent; then nothing
        // opens, and later thresholds are not tried.
        return;
    }
}

ActivityRankArenaUIModule::ActivityRankArenaUIModule(Handle<Node> node)
    : ActivityRankPage(std::move(node), eActivityType::eATT_Rank2) {}

bool ActivityRankArenaUIModule::AskForRanking() {
    return RankRewardMgr::Instance().ArenaInfoReq();
}

bool ActivityRankArenaUIModule::HasRanking() const {
    return RankRewardMgr::Instance().GetArenaInfoRes() != nullptr;
}

List<ActivityRankRow> ActivityRankArenaUIModule::RankedRows() const {
    List<ActivityRankRow> rows;
    for (const Ref<MSG::MsgArenaRankItem>& item : RankRewardMgr::Instance().GetArenaInfoRes()->msgRanItems) {
        // The count is tested before each push, so the list stops at exactly kListed rows: of 130
        // players in the reply the first 100 are kept, in the reply's order.
        if (rows.Count() >= kListed) {
            break;
        }
        rows.push_back({item->rankIndex, item->userId, item->headImage, item->name, item->arenaPoint});
    }
    return rows;
}

std::uint32_t ActivityRankArenaUIModule::OwnRank() const {
    return RankRewardMgr::Instance().GetArenaInfoRes()->curRankIndex;
}

std::uint32_t ActivityRankArenaUIModule::OwnValue() const {
    return RankRewardMgr::Instance().GetMaxArenaPoint();
}

bool ActivityRankArenaUIModule::IsClaimed(std::uint32_t rewardId) const {
    return RankRewardMgr::Instance().IsGetArenatRwd(rewardId);
}

Event<>& ActivityRankArenaUIModule::RankingEvent() const {
    return RankRewardMgr::Instance().OnArenaInfoAction;
}

Event<std::uint32_t>& ActivityRankArenaUIModule::ClaimEvent() const {
    return RankRewardMgr::Instance().OnArenaRwdAction;
}

}  // namespace wm
