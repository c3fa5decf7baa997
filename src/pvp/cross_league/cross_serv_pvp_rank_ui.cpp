#include "pvp/cross_league/cross_serv_pvp_rank_ui.h"

#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "protocol/battle/cross_player.pb.h"
#include "pvp/cross_league/cross_fight_type.h"
#include "pvp/cross_league/cross_pvp_league_mgr.h"
#include "ui/boxes/hints_ui.h"
#include "ui/common_ui_tool.h"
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
    top3Widget = BindNode("RankContainer/Top3Container");
    for (std::uint32_t medal = 1; medal <= kMedals; ++medal) {
        rankSpriteDict.push_back(BindNode(Format("RankContainer/Top3Container/RankSprite{0}", medal)));
    }
    otherRankWidget = BindNode("RankContainer/OtherContainer");
    rankLabel = Bind<Label>("RankContainer/OtherContainer/RankLabel");
    headSprite = Bind<Sprite>("HeadBgSprite/HeadSprite");
    lvLabel = Bind<Label>("LvTitleLabel/LvLabel");
    nameLabel = Bind<Label>("NameLabel");
    arenaPointLabel = Bind<Label>("FightPointLabel");
    OnClick({}, [this] {
        if (rankItem && rankItem->serverPlayerInfo) {
            ProxyPlayerMgr::Instance().ProxyPlayerInfoReq(rankItem->serverPlayerInfo->playerId,
                                                          eProxyPlayerType::Normal);
            CrossServPvpRankUI::Instance().SetVisible(false);
        }
    });
}

void CrossServPvpRankItemWidget::Refresh(const Ref<MSG::MsgCrossServerRankPlayerInfo>& item) {
    rankItem = item;
    SetVisible(static_cast<bool>(item));
    if (!item) {
        return;
    }
    const Ref<MSG::MsgCrossServerPlayerInfo>& player = item->serverPlayerInfo;
    CommonUITool::SetPlayerHeadSprite(headSprite, player ? player->headImage : 0);
    lvLabel->SetText(std::to_string(player ? player->lv : 0));
    nameLabel->SetText(player ? player->name : std::string());
    arenaPointLabel->SetText(std::to_string(item->pvpPoint));
    ShowRank(item->rankIndex);
}

// A rank of 0 takes the podium's place with no medal.
void CrossServPvpRankItemWidget::ShowRank(std::uint32_t rank) {
    const bool other = rank > kMedals;
    top3Widget->SetActive(!other);
    otherRankWidget->SetActive(other);
    for (std::uint32_t place = 1; place <= kMedals; ++place) {
        rankSpriteDict[static_cast<int>(place) - 1]->SetActive(place == rank);
    }
    rankLabel->SetText(std::to_string(rank));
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
    rankGrid->GetMRWContent()->SetEntryCount(shownList.Count());
    rankGrid->ScrollToStart();
    rankGrid->RePositionNow();
    rankGrid->GetMRWContent()->Refresh();
}

void CrossServPvpRankUI::FillRow(int key, int entry) {
    rankGrid->GetValue(key)->Refresh(shownList.HasIndex(entry) ? shownList[entry] : nullptr);
}

}  // namespace wm
