/*
 * Draws the rows of the shared rank window and the strip with the player's own standing. A row
 * widget can take several kinds of entry, so each Refresh overload switches its optional parts on
 * or off explicitly and leaves rank, head, name and points to ShowPlayer. The own strip works in a
 * similar way: each mode's method passes its values to ShowOwn, which first hides the optional
 * parts and then shows those of the mode. The player's standing comes from the managers, or from
 * script objects called by method name.
 */
#include "pvp/ranks/common_pvp_rank_rows.h"

#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/gui/panel.h"
#include "engine/gui/sprite.h"
#include "hotupdate/il_object_model.h"
#include "protocol/activity/rank.pb.h"
#include "protocol/battle/arena.pb.h"
#include "protocol/battle/cross_player.pb.h"
#include "protocol/guild/guild_gym.pb.h"
#include "protocol/guild/guild_info.pb.h"
#include "pvp/arena/arena_mgr.h"
#include "pvp/arena/arena_tool.h"
#include "pvp/cross_league/cross_fight_type.h"
#include "pvp/cross_league/cross_pvp_league_mgr.h"
#include "pvp/ranks/common_pvp_rank_ui.h"
#include "ui/common_ui_tool.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

constexpr int kMainRank = 0;
// The wide region spans y from -364 to 272 and the narrow one from -296.1 to 269.9, so they differ
// mainly at the negative end.
constexpr Vec2 kWideCenter(-5, -46);
constexpr Vec2 kWideSize(1348, 636);
constexpr Vec2 kNarrowCenter(-5, -13.1F);
constexpr Vec2 kNarrowSize(1348, 566);
constexpr Vec2 kSoftness(4, 4);

std::string NameWithLevel() {
    const PlayerMgr& player = PlayerMgr::Instance();
    return Format("{0} Lv.{1}", player.GetRoleName(), player.GetLevel());
}

}  // namespace

CommonPvpRankItemWidget::CommonPvpRankItemWidget(Handle<Node> node) : UIView(std::move(node)) {
    rankLabel = Bind<Label>("RankingContainer/Label");
    rankSprite = Bind<Sprite>("RankingContainer/One");
    headImage = Bind<Sprite>("PlayerHead/Head");
    nameLabel = Bind<Label>("PlayerName");
    serverLabel = Bind<Label>("AreaLabel");
    pointLabel = Bind<Label>("FenLabel");
    winsLabel = Bind<Label>("WinsLabel");
    checkFormationButton = Bind<Button>("ExamineButton");
    signSprite = Bind<Sprite>("SignSprite");
    signPointLabel = Bind<Label>("SignSprite/NumLabel");
}

void CommonPvpRankItemWidget::Refresh(const Ref<MSG::MsgCrossServerRankPlayerInfo>& item) {
    // The nested player message may be absent; the row then shows its rank and points with head 0
    // and empty texts.
    const Ref<MSG::MsgCrossServerPlayerInfo>& player = item->serverPlayerInfo;
    ShowPlayer(item->rankIndex, player ? player->headImage : 0, player ? player->name : std::string(),
               item->pvpPoint);
    serverLabel->GetNode()->SetActive(true);
    serverLabel->SetText(player ? std::to_string(player->serverNumber) +
                                      MsgCfgTool::GetMessage("CommonPvpRankItemWidget_0")
                                : std::string());
    signSprite->GetNode()->SetActive(false);
    ShowFormationOf(player ? player->petInfo : List<Ref<MSG::MsgPetInfo>>());
}

void CommonPvpRankItemWidget::Refresh(const Ref<MSG::MsgArenaRankItem>& item) {
    ShowPlayer(item->rankIndex, item->headImage, item->name, item->arenaPoint);
    serverLabel->SetText({});
    serverLabel->GetNode()->SetActive(false);
    signSprite->GetNode()->SetActive(true);
    // The sign follows points and rank together; the other kinds of entry hide it.
    ArenaTool::SetGradeSprite(signSprite, ArenaTool::GetArenaGrade(item->arenaPoint, item->rankIndex), false);
    signPointLabel->SetText(std::to_string(item->arenaPoint));
    ShowFormationOf(item->petTeamInfo);
}

void CommonPvpRankItemWidget::Refresh(const Ref<MSG::MsgRankItem>& item) {
    ShowPlayer(item->rankIndex, item->playerHead, item->playerName, item->valueNumber);
    serverLabel->GetNode()->SetActive(false);
    signSprite->GetNode()->SetActive(false);
    // No team is passed on for this entry, so the button is hidden; a reused row could still hold
    // an earlier entry's click.
    checkFormationButton->GetNode()->SetActive(false);
}

// Points and member data come separately and either may be null: 0 points, or head 0 with an empty
// name, stand in.
void CommonPvpRankItemWidget::Refresh(const Ref<MSG::MsgConsortiaGymMemberPoint>& point,
                                      const Ref<MSG::MsgConsortiaMemberItemInfo>& member,
                                      std::uint32_t rank) {
    ShowPlayer(rank, member ? member->headImgId : 0, member ? member->name : std::string(),
               point ? point->addPoint : 0);
    serverLabel->GetNode()->SetActive(false);
    signSprite->GetNode()->SetActive(false);
    checkFormationButton->GetNode()->SetActive(false);
}

void CommonPvpRankItemWidget::ShowPlayer(std::uint32_t rank, std::uint32_t head, const std::string& name,
                                         std::uint32_t points) {
    ShowRank(rank);
    CommonUITool::SetPlayerHeadSprite(headImage, head);
    nameLabel->SetText(name);
    pointLabel->SetText(std::to_string(points));
    // Hidden for every kind of entry, since all the Refresh overloads pass through here.
    winsLabel->GetNode()->SetActive(false);
    // The row may have been hidden by HideWidgetsFrom when an earlier list was shorter.
    SetVisible(true);
}

// Medals for the first three, and the unranked (0) a plate of its own.
void CommonPvpRankItemWidget::ShowRank(std::uint32_t rank) {
    // Exactly one of the two is on: rank 2 shows the sprite Arena_Rank2Bg, rank 0 Arena_Rank0Bg,
    // and rank 4 the number.
    rankLabel->GetNode()->SetActive(rank > kMedals);
    rankSprite->GetNode()->SetActive(rank <= kMedals);
    rankSprite->SetSpriteName(Format("Arena_Rank{0}Bg", rank));
    rankLabel->SetText(std::to_string(rank));
}

void CommonPvpRankItemWidget::ShowFormationOf(List<Ref<MSG::MsgPetInfo>> pets) {
    checkFormationButton->GetNode()->SetActive(true);
    // The click keeps its own pet list from this Refresh, while the row's position is read at the
    // press, so a scrolled row still gives its current place.
    checkFormationButton->SetOnClick([this, pets = std::move(pets)] {
        CommonPvpRankUI::Instance().ShowFormation(parentGO->Position(), pets);
    });
}

CommonPvpSelfRankContanier::CommonPvpSelfRankContanier(Handle<Node> node, Handle<Panel> basePanel,
                                                       List<Handle<Label>> columnTitles)
    : UIView(std::move(node)), basePanel(std::move(basePanel)), columnTitles(std::move(columnTitles)) {
    // A layout may lack some of these parts, so the methods below test each one before use.
    rankLabel = parentGO->Get<Label>("RankingLabel");
    playerName = parentGO->Get<Label>("NameLabel");
    playerLevel = parentGO->Get<Label>("LevelLabel");
    arenaGradeSprite = parentGO->Get<Sprite>("SignSprite");
    pointLabel = parentGO->Get<Label>("FenLabel");
    winLabel = parentGO->Get<Label>("WinsLabel");
}

void CommonPvpSelfRankContanier::DisablePartOfCMP() {
    // A missing control yields an empty node handle, which the loop passes over.
    for (const Handle<Node> part : {arenaGradeSprite ? arenaGradeSprite->GetNode() : Handle<Node>(),
                                    pointLabel ? pointLabel->GetNode() : Handle<Node>(),
                                    winLabel ? winLabel->GetNode() : Handle<Node>(),
                                    playerLevel ? playerLevel->GetNode() : Handle<Node>()}) {
        if (part) {
            part->SetActive(false);
        }
    }
    // Titles aren't tested for null, and ShowOwn picks one by the value of Column, so the list
    // needs an entry for each column in that order.
    for (const Handle<Label>& title : columnTitles) {
        title->GetNode()->SetActive(false);
    }
}

void CommonPvpSelfRankContanier::RefreshCrossServPvp() {
    const CrossPvpLeagueMgr& league = CrossPvpLeagueMgr::Instance();
    constexpr int kLeague = cCrossFightType::eCFT_NormalPvp;
    ShowOwn(Column::Rank, false, league.GetRankIndex(kLeague, kMainRank),
            std::to_string(league.GetLeaguePoint(kLeague, kMainRank)), {kWideCenter, kWideSize});
}

void CommonPvpSelfRankContanier::RefreshArenaWorld() {
    const ArenaMgr& arena = ArenaMgr::Instance();
    ShowOwn(Column::Rank, true, arena.GetRankIndex(), std::to_string(arena.GetArenaPoint()),
            {kNarrowCenter, kNarrowSize});
    // Must follow ShowOwn, which switches the sign off along with the other parts.
    if (arenaGradeSprite) {
        arenaGradeSprite->GetNode()->SetActive(true);
        ArenaTool::SetGradeSprite(
            arenaGradeSprite, ArenaTool::GetArenaGrade(arena.GetArenaPoint(), arena.GetRankIndex()), false);
    }
}

void CommonPvpSelfRankContanier::RefreshHonorPvp() {
    const CrossPvpLeagueMgr& league = CrossPvpLeagueMgr::Instance();
    constexpr int kHonor = cCrossFightType::eCFT_HonorPvp;
    // Honor points go under the Wins title, with a message text appended to the number.
    ShowOwn(Column::Wins, false, league.GetRankIndex(kHonor, kMainRank),
            std::to_string(league.GetLeaguePoint(kHonor, kMainRank)) +
                MsgCfgTool::GetMessage("CommonPvpSelfRankContanier_2"),
            {kWideCenter, kWideSize});
}

void CommonPvpSelfRankContanier::RefreshConsortiaGym() {
    // Module and methods are given as text, so a rename on the script side isn't noticed when this
    // compiles.
    const ILObjectModel gym = ILObjectModel::GetSingleInstance("ConsortiaGymModule");
    ShowOwn(Column::Score, true, gym.GetMethodReturn<std::uint32_t>("GetPlayerRankIndex"),
            std::to_string(gym.GetMethodReturn<std::uint32_t>("GetPlayerRankPoint")),
            {kNarrowCenter, kNarrowSize});
    if (arenaGradeSprite) {
        arenaGradeSprite->GetNode()->SetActive(true);
    }
}

void CommonPvpSelfRankContanier::RefreshLendaryCome() {
    const ILObjectModel boss = ILObjectModel::GetSingleInstance("LendaryComeMgr");
    ShowOwn(Column::Damage, true, boss.GetMethodReturn<std::uint32_t>("GetPlayerRankIndex"),
            std::to_string(boss.GetMethodReturn<std::uint32_t>("GetPlayerDamage")),
            {kNarrowCenter, kNarrowSize});
    if (arenaGradeSprite) {
        arenaGradeSprite->GetNode()->SetActive(true);
    }
}

void CommonPvpSelfRankContanier::ShowOwn(Column column, bool withLevel, std::uint32_t rank,
                                         const std::string& points, Clip clip) {
    // Has to run first: run later, it would switch off the title, level and points shown below.
    DisablePartOfCMP();
    columnTitles[static_cast<int>(column)]->GetNode()->SetActive(true);
    if (playerName) {
        // With withLevel false the level joins the name, as in "Name Lv.30"; otherwise the name
        // stands alone and the level has its own label.
        playerName->SetText(withLevel ? PlayerMgr::Instance().GetRoleName() : NameWithLevel());
    }
    if (withLevel && playerLevel) {
        playerLevel->GetNode()->SetActive(true);
        playerLevel->SetText(Format("Lv.{0}", PlayerMgr::Instance().GetLevel()));
    }
    if (pointLabel) {
        pointLabel->GetNode()->SetActive(true);
        pointLabel->SetText(points);
    }
    if (rankLabel) {
        // Rank 0 means unranked and shows a message in place of a number.
        rankLabel->SetText(rank != 0 ? std::to_string(rank) : MsgCfgTool::GetMessage("PlayerNoInRank"));
    }
    if (basePanel) {
        // Clears an offset left from scrolling, which would shift the new region.
        basePanel->SetClipOffset({0, 0});
        basePanel->SetClipCenter(clip.center);
        basePanel->SetClipSize(clip.size);
        basePanel->SetSoftness(kSoftness);
    }
    SetVisible(true);
}

}  // namespace wm
