/*
 * Shows the league's rank list in a scrolling grid that reuses nine row widgets. Opening draws the
 * list already held, then subscribes and asks for a new one; the event for the league's list takes
 * it into shownList and redraws from the top. The grid calls FillRow with a widget's key and a
 * list position, and the widget redraws itself from that entry. An entry's rank and points pick
 * the reward row that decides its title and whether fight power and grade show.
 */
#include "pvp/league/pvp_league_rank_ui.h"

#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "protocol/battle/pvp_league.pb.h"
#include "pvp/league/pvp_league_rank_module.h"
#include "pvp/league/pvp_league_rank_reward_config.h"
#include "pvp/league/pvp_league_tool.h"
#include "social/player/player_star_container.h"
#include "social/player/player_title_info_ui.h"
#include "social/ranks/rank_drawing.h"
#include "social/ranks/rank_mgr.h"
#include "ui/common_ui_tool.h"
#include "ui/framework/ui_multi_row_wrap_content_template.h"
#include "world/players/proxy_player_mgr.h"

namespace wm {

WM_WINDOW(PvpLeagueRankUI);

PvpLeagueRankGridItem::PvpLeagueRankGridItem() = default;

PvpLeagueRankGridItem::~PvpLeagueRankGridItem() = default;

void PvpLeagueRankGridItem::Init(Handle<Node> node) {
    IGridItemValue::Init(std::move(node));
    rankLabel = Bind<Label>("RankContainer/RankLabel");
    rankSprite = Bind<Sprite>("RankContainer/RankSprite");
    rankSprite->GetNode()->SetActive(false);
    headSprite = Bind<Sprite>("HeadButton/HeadSprite");
    nameLabel = Bind<Label>("NameLabel");
    pointLabel = Bind<Label>("PointSprite/PointLabel");
    playerTitleContainer = std::make_unique<PlayerTitleContainer>(BindNode("PlayerTitleContainer"));
    gradeContainer = BindNode("PlayerGradeContainer");
    gradeIcon = Bind<Sprite>("PlayerGradeContainer/Badge/GradeIcon");
    gradeStars = std::make_unique<PlayerStarContainer>(BindNode("PlayerGradeContainer/PlayerStarContainer"));
    fightPower = BindNode("FightPower");
    fightPowerLabel = Bind<Label>("FightPower/FightPowerLabel");
    // Bound once, but rankItem is read at tap time, so a reused row asks about the trainer it
    // shows now, and a blank row asks nothing.
    OnClick({}, [this] {
        if (rankItem) {
            ProxyPlayerMgr::Instance().ProxyPlayerInfoReq(rankItem->userId, eProxyPlayerType::Normal);
        }
    });
}

void PvpLeagueRankGridItem::Refresh(const Ref<MSG::MsgPvpLeagueRankItem>& item) {
    rankItem = item;
    SetVisible(static_cast<bool>(item));
    if (!item) {
        return;
    }
    CommonUITool::SetPlayerHeadSprite(headSprite, item->headImage);
    setRank(item->rankIndex);
    nameLabel->SetText(item->name);
    pointLabel->SetText(std::to_string(item->point));
    ShowRewardParts(*item);
}

// Unranked (0) has a plate of its own, as the medals do.
void PvpLeagueRankGridItem::setRank(std::uint32_t rank) {
    const bool plate = rank <= kMedals;
    rankLabel->GetNode()->SetActive(!plate);
    rankSprite->GetNode()->SetActive(plate);
    // Ranks 0 to 3 give Arena_Rank0Bg to Arena_Rank3Bg. A higher rank sets a name too, but its
    // sprite node is already hidden.
    rankSprite->SetSpriteName(Format("Arena_Rank{0}Bg", rank));
    rankLabel->SetText(std::to_string(rank));
    // Rank 12 names the row 900000012; the offset gives the names one length, so they also compare
    // as text in rank order.
    SetName(std::to_string(kRowNameOffset + rank));
}

// A row is reused for other trainers, so a rank without a reward row hides these rather than keep another's.
void PvpLeagueRankGridItem::ShowRewardParts(const MSG::MsgPvpLeagueRankItem& item) {
    const Ref<PvpLeagueRankRewardConfig> row =
        PvpLeagueTool::GetPvpLeagueRankConfigyRankIndexAndPoint(item.rankIndex, item.point);
    playerTitleContainer->Refresh(row ? static_cast<ePlayerTitleType>(row->TitleType)
                                      : ePlayerTitleType::ePTT_None);
    fightPower->SetActive(static_cast<bool>(row));
    gradeContainer->SetActive(static_cast<bool>(row));
    if (!row) {
        return;
    }
    fightPowerLabel->SetText(std::to_string(item.fightPower));
    // The grade is drawn from the trainer's points; the reward row only decides whether it shows.
    RankDrawing::ShowLeagueGrade(item.point, gradeIcon, Handle<Sprite>(), *gradeStars);
}

void PvpLeagueRankUI::OnInitUICtrl() {
    // The key names one of the reused widgets, 0 to 8, and stays fixed; the entry is the list
    // position that the widget stands for at the moment.
    rankGrid = MakeRef<UIMultiRowWrapContentTemplate<int, PvpLeagueRankGridItem>>(
        Bind<MultiRowWrapContent>("RankScrollView/Grid"), BindNode("RankScrollView/RankItem"),
        [this](Handle<Node>, int key, int entry) { FillRow(key, entry); });
    for (int key = 0; key < kRows; ++key) {
        rankGrid->Add(key, MakeRef<PvpLeagueRankGridItem>());
    }
    CloseOnClick("BgContainer/CloseButton");
    CloseOnClick("BgContainer/BlurButton");
}

void PvpLeagueRankUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    // Drawn before the request, so the list from earlier fills the window until the reply comes.
    refresh();
    RankMgr& ranks = RankMgr::Instance();
    // Subscribed ahead of the request, so that even an answer raised at once would be heard.
    ranks.OnRankListAction.Add(this, &PvpLeagueRankUI::OnRankList);
    ranks.RankMsgReq(eRankType::eRT_PvpLeague);
}

void PvpLeagueRankUI::OnPreClose() {
    TBaseUI::OnPreClose();
    // Balances the Add in OnPreOpen; otherwise a closed window would go on redrawing, and a
    // reopened one would be subscribed twice.
    RankMgr::Instance().OnRankListAction.RemoveAll(this);
}

void PvpLeagueRankUI::OnRankList(eRankType type) {
    // The event carries a rank type, and news of another list mustn't send this one back to its
    // top.
    if (type == eRankType::eRT_PvpLeague) {
        refresh();
    }
}

void PvpLeagueRankUI::refresh() {
    const auto module =
        RankMgr::Instance().GetDetailRankModule<PvpLeagueRankModule>(eRankType::eRT_PvpLeague);
    shownList = module ? module->GetRankList() : List<Ref<MSG::MsgPvpLeagueRankItem>>();
    rankGrid->ShowFromStart(shownList.Count());
}

void PvpLeagueRankUI::FillRow(int key, int entry) {
    // With five trainers, entry 5 is past the end and passes null, which hides the widget instead
    // of leaving its last trainer on show.
    rankGrid->GetValue(key)->Refresh(shownList.HasIndex(entry) ? shownList[entry] : nullptr);
}

}  // namespace wm
