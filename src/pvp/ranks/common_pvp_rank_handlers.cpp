/*
 * Feeds the shared rank window with lists from the cross-server league and the arena. Each handler
 * subscribes to its manager in OnPreOpen, asks for the list in GetRankReq, reports an update
 * through OnGetRankRes and fills the rows in Refresh. OnPreClose ends the subscription.
 */
#include "pvp/ranks/common_pvp_rank_handlers.h"

#include "protocol/battle/arena.pb.h"
#include "protocol/battle/cross_player.pb.h"
#include "pvp/arena/arena_mgr.h"
#include "pvp/cross_league/cross_fight_type.h"
#include "pvp/cross_league/cross_pvp_league_mgr.h"
#include "pvp/ranks/common_pvp_rank_rows.h"
#include "ui/boxes/hints_ui.h"

namespace wm {
namespace {

constexpr int kMainRank = 0;

/// Each entry on the row of its place, the rows past the list hidden.
template <class Item>
void ShowRows(CommonPvpRankUI& window, const List<Ref<Item>>& list) {
    // The row's Refresh overload for Item is picked at compile time, so a new kind of list needs
    // its own overload there.
    for (int index = 0; index < list.Count(); ++index) {
        window.GetWidget(index)->Refresh(list[index]);
    }
    window.HideWidgetsFrom(list.Count());
}

}  // namespace

void CrossServPvpRankUIHandler::OnPreOpen() {
    CrossPvpLeagueMgr::Instance().OnRankInfoUpdate.Add(this, &CrossServPvpRankUIHandler::OnRankInfoUpdate);
}

void CrossServPvpRankUIHandler::OnPreClose() {
    CrossPvpLeagueMgr::Instance().OnRankInfoUpdate.RemoveAll(this);
}

void CrossServPvpRankUIHandler::GetRankReq() {
    CrossPvpLeagueMgr::Instance().GetRankInfoReq(crossFightType, kMainRank);
}

// An empty list is nothing to show: the window closes with a hint.
void CrossServPvpRankUIHandler::Refresh() {
    const Ref<CrossPvpLeagueMgr::RankList> list =
        CrossPvpLeagueMgr::Instance().GetAllRankList(crossFightType, kMainRank);
    // Null and empty are told apart: null clears the rows and leaves the window open.
    if (!list) {
        rankUI->HideWidgetsFrom(0);
    } else {
        ShowRows(*rankUI, *list);
        if (list->empty()) {
            HintsUI::Instance().ShowByMsgId("CrossServPvpRankUIHandler_0");
            rankUI->SetVisible(false);
        }
    }
    rankUI->Reposition();
}

void CrossServPvpRankUIHandler::OnRankInfoUpdate(int type, int /*subType*/) {
    // The league and honor handlers share one event, so each hears the other's updates; the second
    // test drops an update for a list that is no longer on show.
    if (type == crossFightType && rankUI->GetCurrentType() == crossFightType) {
        OnGetRankRes(true);
    }
}

HonorPvpRankUIHandler::HonorPvpRankUIHandler(CommonPvpRankUI* window)
    : CrossServPvpRankUIHandler(window, cCrossFightType::eCFT_HonorPvp) {}

void ArenaRankUIHandler::OnPreOpen() {
    ArenaMgr::Instance().OnArenaRankAction.Add(this, [this] {
        if (rankUI->GetCurrentType() == cCrossFightType::eCFT_Arena) {
            OnGetRankRes(true);
        }
    });
}

void ArenaRankUIHandler::OnPreClose() {
    ArenaMgr::Instance().OnArenaRankAction.RemoveAll(this);
}

void ArenaRankUIHandler::GetRankReq() {
    ArenaMgr::Instance().RankListReq();
}

// An empty arena list just hides the rows; the window stays open.
void ArenaRankUIHandler::Refresh() {
    ShowRows(*rankUI, ArenaMgr::Instance().GetAllRankList());
    rankUI->Reposition();
}

}  // namespace wm
