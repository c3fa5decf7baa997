/*
 * Shows the rank list held by ArenaMgr as a grid of rows keyed by rank. The window draws the list
 * on opening and again on each OnArenaRankAction until it closes. Tapping a row requests that
 * trainer's information and hides the window.
 */
#include "pvp/arena/arena_world_rank_ui.h"

#include "protocol/battle/arena.pb.h"
#include "pvp/arena/arena_mgr.h"
#include "pvp/ranks/podium_rank_row.h"
#include "ui/framework/ui_grid_template.h"
#include "world/players/proxy_player_mgr.h"

namespace wm {
namespace {

constexpr std::uint32_t kRowNameOffset = 1000;
constexpr float kSpringStrength = 50;

}  // namespace

WM_WINDOW(ArenaWorldRankUI);

void ArenaWorldRankWidget::Init(Handle<Node> node) {
    IGridItemValue::Init(std::move(node));
    row = MakeRef<PodiumRankRow>(parentGO);
    OnClick({}, [this] {
        // A row can be tapped only to effect after Refresh has given it an item.
        if (rankItem) {
            ProxyPlayerMgr::Instance().ProxyPlayerInfoReq(rankItem->userId, eProxyPlayerType::Normal);
            ArenaWorldRankUI::Instance().SetVisible(false);
        }
    });
}

// A rank of 0 takes the podium's place with no medal, as in the cross-server list.
void ArenaWorldRankWidget::Refresh(const Ref<MSG::MsgArenaRankItem>& item) {
    rankItem = item;
    row->ShowTrainer(item->headImage, item->lv, item->name, item->arenaPoint);
    const std::uint32_t rank = item->rankIndex;
    row->ShowRank(rank, rank <= PodiumRankRow::kMedals, std::to_string(rank));
    // The offset keeps names at four digits up to rank 8999, so text order equals rank order: 1002
    // sorts before 1010, whereas 2 would sort after 10.
    SetName(std::to_string(kRowNameOffset + rank));
}

void ArenaWorldRankUI::OnInitUICtrl() {
    rankGrid = MakeRef<UIGridTemplate<std::uint32_t, ArenaWorldRankWidget>>(
        Bind<Grid>("RankScrollView/Grid"), BindNode("RankScrollView/RankItem"));
    CloseOnClick("BgContainer/CloseButton");
    CloseOnClick("BgContainer/BlurButton");
}

void ArenaWorldRankUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    refresh();
    ArenaMgr::Instance().OnArenaRankAction.Add(this, &ArenaWorldRankUI::refresh);
}

void ArenaWorldRankUI::OnPreClose() {
    TBaseUI::OnPreClose();
    ArenaMgr::Instance().OnArenaRankAction.RemoveAll(this);
}

void ArenaWorldRankUI::refresh() {
    const List<Ref<MSG::MsgArenaRankItem>>& list = ArenaMgr::Instance().GetAllRankList();
    List<std::uint32_t> ranks;
    for (const Ref<MSG::MsgArenaRankItem>& item : list) {
        ranks.push_back(item->rankIndex);
    }
    // Rows whose rank has left the list go first; the rest are reused, so a rank that changed
    // hands gets its new trainer through Refresh.
    rankGrid->DeleteNoInList(ranks);
    for (const Ref<MSG::MsgArenaRankItem>& item : list) {
        rankGrid->GetOrAdd(item->rankIndex)->Refresh(item);
    }
    rankGrid->SpringBeginDefault(kSpringStrength);
    rankGrid->RePositionNow();
}

}  // namespace wm
