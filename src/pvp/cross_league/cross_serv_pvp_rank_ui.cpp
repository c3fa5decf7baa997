/*
 * Shows the league's ranks as a grid of rows keyed by place. Opening draws the list that
 * `CrossPvpLeagueMgr` holds, and with none held sends a request; the manager's `OnRankInfoUpdate`
 * event then runs the same refresh again. Rows are reused between refreshes, and a tap on one asks
 * for that player's details and closes the window.
 */
#include "pvp/cross_league/cross_serv_pvp_rank_ui.h"

#include "protocol/battle/cross_player.pb.h"
#include "pvp/cross_league/cross_fight_type.h"
#include "pvp/cross_league/cross_pvp_league_mgr.h"
#include "pvp/ranks/podium_rank_row.h"
#include "ui/boxes/hints_ui.h"
#include "ui/framework/ui_grid_template.h"
#include "world/players/proxy_player_mgr.h"

namespace wm {
namespace {

constexpr int kLeague = cCrossFightType::eCFT_NormalPvp;
constexpr int kMainRank = 0;
constexpr float kSpringStrength = 50;
// Four digits for places below 9000, so that the grid's sorting by name is the order of the places.
constexpr std::uint32_t kRowNameOffset = 1000;

}  // namespace

WM_WINDOW(CrossServPvpRankUI);

void CrossServPvpRankItemWidget::Init(Handle<Node> node) {
    ListCell::Init(std::move(node));
    row = MakeRef<PodiumRankRow>(parentGO);
    OnClick({}, [this] {
        // The handler is bound once but reads `rankItem` at the tap, so a reused row asks for the
        // player it shows now.
        if (rankItem && rankItem->serverPlayerInfo) {
            ProxyPlayerMgr::Instance().ProxyPlayerInfoReq(rankItem->serverPlayerInfo->playerId,
                                                          eProxyPlayerType::Normal);
            CrossServPvpRankUI::Instance().SetVisible(false);
        }
    });
}

// A rank of 0 takes the podium's place with no medal.
void CrossServPvpRankItemWidget::Refresh(const Ref<MSG::MsgCrossServerRankPlayerInfo>& item) {
    rankItem = item;
    const Ref<MSG::MsgCrossServerPlayerInfo>& player = item->serverPlayerInfo;
    // An entry without player data still gets its row, with head and level 0 and an empty name
    // beside the points.
    row->ShowTrainer(player ? player->headImage : 0, player ? player->lv : 0,
                     player ? player->name : std::string(), item->pvpPoint);
    row->ShowRank(item->rankIndex, item->rankIndex <= PodiumRankRow::kMedals,
                  std::to_string(item->rankIndex));
    // Place 3 becomes "1003" and place 12 "1012"; bare numbers would sort "12" before "3".
    SetName(std::to_string(kRowNameOffset + item->rankIndex));
}

void CrossServPvpRankUI::OnInitUICtrl() {
    rankGrid = MakeRef<UIGridTemplate<std::uint32_t, CrossServPvpRankItemWidget>>(
        Bind<Grid>("RankScrollView/Grid"), BindNode("RankScrollView/RankItem"));
    CloseOnClick("BgContainer/CloseButton");
    CloseOnClick("BgContainer/BlurButton");
}

void CrossServPvpRankUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    refresh(kLeague, kMainRank);
    CrossPvpLeagueMgr::Instance().OnRankInfoUpdate.Add(this, &CrossServPvpRankUI::refresh);
}

void CrossServPvpRankUI::OnPreClose() {
    TBaseUI::OnPreClose();
    CrossPvpLeagueMgr::Instance().OnRankInfoUpdate.RemoveAll(this);
}

void CrossServPvpRankUI::refresh(int crossFightType, int type) {
    if (crossFightType != kLeague) {
        return;
    }
    CrossPvpLeagueMgr& league = CrossPvpLeagueMgr::Instance();
    const Ref<CrossPvpLeagueMgr::RankList> list = league.GetAllRankList(kLeague, type);
    // A null list is one not held yet, so it is asked for; an empty one only brings the hint and
    // is not asked for again here.
    if (!list) {
        league.GetRankInfoReq(kLeague, kMainRank);
        return;
    }
    if (list->empty()) {
        HintsUI::Instance().ShowByMsgId("CrossServPvpRankUI_0");
        return;
    }
    List<std::uint32_t> places;
    for (const Ref<MSG::MsgCrossServerRankPlayerInfo>& entry : *list) {
        places.push_back(entry->rankIndex);
    }
    // Rows whose place has left the list go first, and the loop below finds or adds the others by
    // place. When places 1 to 5 shrink to 1 to 3, rows 4 and 5 are dropped and the first three
    // redrawn.
    rankGrid->DeleteNoInList(places);
    for (const Ref<MSG::MsgCrossServerRankPlayerInfo>& entry : *list) {
        rankGrid->GetOrAdd(entry->rankIndex)->Refresh(entry);
    }
    rankGrid->SpringBeginDefault(kSpringStrength);
    rankGrid->RePositionNow();
}

}  // namespace wm
