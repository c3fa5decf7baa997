/*
 * Lists the reward rows of the league's config and, apart from them, what the player's present
 * rank and points would earn. Each opening redraws both from the config table and the state held
 * by PvpLeagueMgr; the window sends no request and follows no event, so a change that comes while
 * it is open shows at the next opening. Grid rows and the player's own part draw title and badge
 * through PvpLeagueTitleAndGrade and fill their icons through PvpLeagueTool.
 */
#include "pvp/league/pvp_league_reward_ui.h"

#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "items/rewards/reward_item_widget.h"
#include "pvp/league/pvp_league_mgr.h"
#include "pvp/league/pvp_league_rank_reward_config.h"
#include "pvp/league/pvp_league_tool.h"
#include "social/player/player_grade_container.h"
#include "social/player/player_title_info_ui.h"
#include "ui/framework/ui_grid_template.h"

namespace wm {
namespace {

// Added to the config ID for the row's name: ID 7 gives 90000007.
constexpr std::uint32_t kRowNameOffset = 90000000;
constexpr std::uint32_t kPodium = 3;
// An index, not a count: the fourth background, BgSprite4, serves the rows that aren't a single
// rank from 1 to 3.
constexpr int kOtherRowsBg = 3;

// The pattern's number counts from 1, so icon 1 lands at index 0 of the result.
List<Ref<RewardItemWidget>> BindIcons(const Handle<Node>& root, std::string_view pattern) {
    List<Ref<RewardItemWidget>> icons;
    for (int icon = 1; icon <= PvpLeagueRewardGridItem::kIcons; ++icon) {
        icons.push_back(MakeRef<RewardItemWidget>(root->Find(Format(pattern, icon))));
    }
    return icons;
}

}  // namespace

WM_WINDOW(PvpLeagueRewardUI);

PvpLeagueTitleAndGrade::PvpLeagueTitleAndGrade(Handle<Node> title, Handle<Node> badge)
    : titles(std::make_unique<PlayerTitleContainer>(std::move(title))),
      grade(MakeRef<PlayerGradeContainer>(std::move(badge))) {}

PvpLeagueTitleAndGrade::~PvpLeagueTitleAndGrade() = default;

// The badge reads the row's grade as a league grade id; a rank band's 0 is the empty badge.
void PvpLeagueTitleAndGrade::Refresh(const PvpLeagueRankRewardConfig& row) {
    titles->Refresh(static_cast<ePlayerTitleType>(row.TitleType));
    // Hide switches the badge off, so it has to be switched on again here.
    grade->SetVisible(true);
    grade->Refresh(row.Grade);
}

void PvpLeagueTitleAndGrade::Hide() {
    titles->Refresh(ePlayerTitleType::ePTT_None);
    grade->SetVisible(false);
}

void PvpLeagueRewardGridItem::Init(Handle<Node> node) {
    IGridItemValue::Init(std::move(node));
    rankLabel = Bind<Label>("RankLabel");
    // Emptied first, so that a repeated Init can't leave old nodes at the front, where ShowBand
    // indexes.
    rankBgSpriteList.clear();
    // kIcons counts the backgrounds as well: three for the podium and one for the rest. Below 4,
    // kOtherRowsBg would point past the list.
    for (int bg = 1; bg <= kIcons; ++bg) {
        rankBgSpriteList.push_back(BindNode(Format("BgContainer/BgSprite{0}", bg)));
    }
    rwdItemWidgetList = BindIcons(parentGO, "RwdItemContainer/RwdItemButton{0}");
    titleAndGrade =
        MakeRef<PvpLeagueTitleAndGrade>(BindNode("PlayerTitleContainer"), BindNode("PlayerGradeContainer"));
}

void PvpLeagueRewardGridItem::Refresh(const Ref<PvpLeagueRankRewardConfig>& row) {
    rankRwdConfig = row;
    if (!row) {
        return;
    }
    // All go dark first, because ShowBand lights one background and turns none off.
    for (const Handle<Node>& bg : rankBgSpriteList) {
        bg->SetActive(false);
    }
    ShowBand(*row);
    titleAndGrade->Refresh(*row);
    PvpLeagueTool::SetRankRewardWidgetList(rwdItemWidgetList, *row);
    SetName(std::to_string(kRowNameOffset + row->ID));
}

void PvpLeagueRewardGridItem::ShowBand(const PvpLeagueRankRewardConfig& row) {
    // IsRankBand is tested first because it guarantees two entries and a first rank above 0, which
    // keeps the index below from going under 0. A band of 2 to 2 lights index 1, BgSprite2, and
    // hides the label.
    if (row.IsRankBand() && row.RankRange[0] == row.RankRange[1] && row.RankRange[0] <= kPodium) {
        rankBgSpriteList[static_cast<int>(row.RankRange[0]) - 1]->SetActive(true);
        rankLabel->GetNode()->SetActive(false);
        return;
    }
    // A band of 4 to 4 reads 4, one of 11 to 20 reads 11~20, and a row without a band, such as a
    // grade's, reads dashes.
    if (!row.IsRankBand()) {
        rankLabel->SetText("------");
    } else if (row.RankRange[0] == row.RankRange[1]) {
        rankLabel->SetText(std::to_string(row.RankRange[0]));
    } else {
        rankLabel->SetText(Format("{0}~{1}", row.RankRange[0], row.RankRange[1]));
    }
    rankBgSpriteList[kOtherRowsBg]->SetActive(true);
    rankLabel->GetNode()->SetActive(true);
}

void PvpLeagueRewardUI::OnInitUICtrl() {
    rwdItemGrid = MakeRef<UIGridTemplate<std::uint32_t, PvpLeagueRewardGridItem>>(
        Bind<Grid>("RwdContainer/RwdScrollView/Grid"), BindNode("RwdContainer/RwdScrollView/RankItem"));
    playerRankLabel = Bind<Label>("SelfContainer/RankContainer/CurRankTitleLabel/CurRankLabel");
    rewardItemTipLabel = BindNode("SelfContainer/RankItemContainer/RankItemTipLabel");
    playerRwdWidgetList = BindIcons(parentGO, "SelfContainer/RankItemContainer/RwdItemButton{0}");
    selfTitleAndGrade = MakeRef<PvpLeagueTitleAndGrade>(BindNode("SelfContainer/PlayerTitleContainer"),
                                                        BindNode("SelfContainer/PlayerGradeContainer"));
    CloseOnClick("BgContainer/CloseButton");
    CloseOnClick("BgContainer/BlurButton");
}

void PvpLeagueRewardUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    refresh();
}

void PvpLeagueRewardUI::refresh() {
    // Rows are keyed by config id, so a reopening refreshes those already in the grid instead of
    // adding doubles.
    for (const auto& [id, row] : PvpLeagueRankRewardConfigMgr::Instance().config) {
        rwdItemGrid->GetOrAdd(id)->Refresh(row);
    }
    rwdItemGrid->RePositionNow();
    // The player's part is blanked before the lookup, so that ending without a reward row leaves
    // nothing from the last opening.
    for (const Ref<RewardItemWidget>& icon : playerRwdWidgetList) {
        icon->Clear();
        icon->SetVisible(false);
    }
    rewardItemTipLabel->SetActive(false);
    selfTitleAndGrade->Hide();
    const PvpLeagueMgr& league = PvpLeagueMgr::Instance();
    const std::uint32_t rank = league.GetRankIndex();
    // Rank 0 reads as unranked, yet the lookup below still runs, since an unranked player's points
    // can lead to a grade's reward.
    playerRankLabel->SetText(rank == 0 ? MsgCfgTool::GetMessage("PlayerNoInRank") : std::to_string(rank));
    const Ref<PvpLeagueRankRewardConfig> row =
        PvpLeagueTool::GetPvpLeagueRankConfigyRankIndexAndPoint(rank, league.GetPoint());
    if (!row) {
        return;
    }
    selfTitleAndGrade->Refresh(*row);
    PvpLeagueTool::SetRankRewardWidgetList(playerRwdWidgetList, *row);
    // A row may carry a title or grade but no items; the tip then stays hidden.
    rewardItemTipLabel->SetActive(!row->ItemId.empty());
}

}  // namespace wm
