#include "pvp/arena/arena_world_rank_ui.h"

#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "protocol/battle/arena.pb.h"
#include "pvp/arena/arena_mgr.h"
#include "ui/common_ui_tool.h"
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
    top3Widget = BindNode("RankContainer/Top3Container");
    rankSpriteDict.clear();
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
        if (rankItem) {
            ProxyPlayerMgr::Instance().ProxyPlayerInfoReq(rankItem->userId, eProxyPlayerType::Normal);
            ArenaWorldRankUI::Instance().SetVisible(false);
        }
    });
}

void ArenaWorldRankWidget::Refresh(const Ref<MSG::MsgArenaRankItem>& item) {
    rankItem = item;
    CommonUITool::SetPlayerHeadSprite(headSprite, item->headImage);
    lvLabel->SetText(std::to_string(item->lv));
    nameLabel->SetText(item->name);
    arenaPointLabel->SetText(std::to_string(item->arenaPoint));
    ShowRank(item->rankIndex);
    SetName(std::to_string(kRowNameOffset + item->rankIndex));
}

// A rank of 0 is no place on the podium.
void ArenaWorldRankWidget::ShowRank(std::uint32_t rank) {
    const bool medal = rank >= 1 && rank <= kMedals;
    top3Widget->SetActive(medal);
    otherRankWidget->SetActive(!medal);
    for (std::uint32_t place = 1; place <= kMedals; ++place) {
        rankSpriteDict[static_cast<int>(place) - 1]->SetActive(place == rank);
    }
    rankLabel->SetText(rank == 0 ? MsgCfgTool::GetMessage("PlayerNoInRank") : std::to_string(rank));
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
    rankGrid->DeleteNoInList(ranks);
    for (const Ref<MSG::MsgArenaRankItem>& item : list) {
        rankGrid->GetOrAdd(item->rankIndex)->Refresh(item);
    }
    rankGrid->SpringBeginDefault(kSpringStrength);
    rankGrid->RePositionNow();
}

}  // namespace wm
