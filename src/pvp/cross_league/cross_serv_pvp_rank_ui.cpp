#include "pvp/cross_league/cross_serv_pvp_rank_ui.h"

#include "protocol/battle/cross_player.pb.h"
#include "pvp/cross_league/cross_fight_type.h"
#include "pvp/cross_league/cross_pvp_league_mgr.h"
#include "pvp/ranks/podium_rank_row.h"
#include "ui/boxes/hints_ui.h"
#include "ui/framework/ui_multi_row_wrap_content_template.h"
#include "world/players/proxy_player_mgr.h"

namespace wm {
namespace {

constexpr int kLeague = cCrossFightType::eCFT_NormalPvp;
constexpr int kMainRank = 0;

}  // namespace

WM_WINDOW(CrossServPvpRankUI);

void CrossServPvpRankItemWidget::Init(Handle<Node> node) {
    ListCell::Init(std::move(node));
    row = MakeRef<PodiumRankRow>(parentGO);
    OnClick({}, [this] {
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
    SetVisible(static_cast<bool>(item));
    if (!item) {
        return;
    }
    const Ref<MSG::MsgCrossServerPlayerInfo>& player = item->serverPlayerInfo;
    row->ShowTrainer(player ? player->headImage : 0, player ? player->lv : 0,
                     player ? player->name : std::string(), item->pvpPoint);
    row->ShowRank(item->rankIndex, item->rankIndex <= PodiumRankRow::kMedals,
                  std::to_string(item->rankIndex));
}

void CrossServPvpRankUI::OnInitUICtrl() {
    rankGrid = MakeRef<UIMultiRowWrapContentTemplate<int, CrossServPvpRankItemWidget>>(
        Bind<MultiRowWrapContent>("RankScrollView/Grid"), BindNode("RankScrollView/RankItem"),
        [this](Handle<Node>, int key, int entry) { FillRow(key, entry); });
    for (int key = 0; key < kRows; ++key) {
        rankGrid->Add(key, MakeRef<CrossServPvpRankItemWidget>());
    }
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
    if (!list) {
        league.GetRankInfoReq(kLeague, kMainRank);
        return;
    }
    if (list->empty()) {
        HintsUI::Instance().ShowByMsgId("CrossServPvpRankUI_0");
        return;
    }
    shownList = *list;
    shownList.Sort(
        [](const auto& first, const auto& second) { return first->rankIndex < second->rankIndex; });
    rankGrid->ShowFromStart(shownList.Count());
}

void CrossServPvpRankUI::FillRow(int key, int entry) {
    rankGrid->GetValue(key)->Refresh(shownList.HasIndex(entry) ? shownList[entry] : nullptr);
}

}  // namespace wm
