/*
 * Draws one row of a rank list and answers a touch on it. A row is reused for different entries
 * and kinds, so each Refresh method of RankGridItem first hides the parts that belong to a kind,
 * then stores the kind and record, and then shows what that kind needs. A null record mostly means
 * the player's own row, filled from RankOwnValues. OnTouch later reads the stored kind and record
 * to decide whose details to request. RankConsortiaGridItem is a separate, simpler row for guilds,
 * with its own widgets.
 */
#include "social/ranks/rank_grid_item.h"

#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "hotupdate/il_object_model.h"
#include "protocol/activity/rank.pb.h"
#include "protocol/battle/arena.pb.h"
#include "protocol/battle/cross_player.pb.h"
#include "protocol/battle/pvp_league.pb.h"
#include "protocol/guild/guild_rank.pb.h"
#include "social/player/player_star_container.h"
#include "social/ranks/rank_drawing.h"
#include "social/ranks/rank_own_values.h"
#include "world/players/proxy_player_mgr.h"

namespace wm {
namespace {

// Places 1 to 3 are drawn as a sprite, the others as text.
constexpr int kMedals = 3;

void AskForPlayer(std::uint64_t playerId) {
    ProxyPlayerMgr::Instance().ProxyPlayerInfoReq(playerId, eProxyPlayerType::Normal);
}

}  // namespace

RankGridItem::RankGridItem() = default;
RankGridItem::~RankGridItem() = default;

void RankGridItem::Init(Handle<Node> node) {
    IGridItemValue::Init(std::move(node));
    rankIndexLabel = Bind<Label>("RankWidget/RankLabel");
    rankSprite = Bind<Sprite>("RankWidget/RankSprite");
    rankBg = BindNode("RankWidget/BgSprite");
    nameLabel = Bind<Label>("NameLabel");
    levelLabel = Bind<Label>("LvLabel");
    valueBody = BindNode("ValueBody");
    valueLabel = Bind<Label>("ValueBody/Value");
    valueSprite = Bind<Sprite>("ValueBody/Icon");
    consortiaObj = BindNode("ConsortiaBody");
    pvpLeagueObj = BindNode("PvpLeagueBody");
    // The handler reads the row's fields at the time of the touch, so one binding serves whatever
    // entry the row holds by then.
    OnClick({}, [this] { OnTouch(); });
}

// Drops the records and sets a kind that no branch of OnTouch matches, so a cleared row sends no
// request. The widgets keep what they last drew until the next Refresh.
void RankGridItem::Clear() {
    kind = eRankType::eRT_None;
    msgRankItem = nullptr;
    consortiaRankItem = nullptr;
    arenaRankItem = nullptr;
    crossServRankItem = nullptr;
    pvpLeagueRankItem = nullptr;
}

// Looks up the guild widgets when a guild row is drawn, not in Init, so other kinds of row leave
// them unbound. It must run before consortiaDadge or consortiaLevelLabel is used, and after
// HideIndividualization, which would hide the body again.
void RankGridItem::BindConsortia() {
    consortiaDadge = Bind<Sprite>("ConsortiaBody/ConsortiaIcon");
    consortiaLevelLabel = Bind<Label>("ConsortiaBody/ConsortiaLevel");
    consortiaObj->SetActive(true);
}

void RankGridItem::BindPvpLeague() {
    pvpLeagueNameSprite = Bind<Sprite>("PvpLeagueBody/Name");
    pvpLeagueGradeIcon = Bind<Sprite>("PvpLeagueBody/Icon");
    // The star container is built once and kept, since a reused row comes through here on each
    // league refresh.
    if (!playerStarContainer) {
        playerStarContainer =
            std::make_unique<PlayerStarContainer>(BindNode("PvpLeagueBody/PlayerStarContainer"));
    }
    pvpLeagueObj->SetActive(true);
}

// Hides the value, league and guild bodies. Without this first step a row that showed a league
// grade would keep it when it is next filled with, say, an arena entry.
void RankGridItem::HideIndividualization() {
    valueBody->SetActive(false);
    pvpLeagueObj->SetActive(false);
    consortiaObj->SetActive(false);
}

// Shows either the medal sprite or the background with text, never both. Rank 2 picks
// "RankUI_Head2_Bg3", rank 4 is written as "4", and rank 0 fails the lower bound and is written as
// "----".
void RankGridItem::SetRank(std::uint32_t rank) {
    const bool medal = rank >= 1 && rank <= kMedals;
    rankSprite->GetNode()->SetActive(medal);
    rankBg->SetActive(!medal);
    rankIndexLabel->GetNode()->SetActive(!medal);
    if (medal) {
        rankSprite->SetSpriteName(Format("RankUI_Head{0}_Bg3", rank));
    } else {
        rankIndexLabel->SetText(RankDrawing::RankText(rank));
    }
}

void RankGridItem::SetValue(eRankType type, const std::string& text) {
    // HideIndividualization switched the body off, so it is shown again here; a row that skips
    // SetValue stays without a value.
    valueBody->SetActive(true);
    valueLabel->SetText(text);
    RankDrawing::SetValueIcon(valueSprite, type);
}

void RankGridItem::FillPlayer(const std::string& name, std::uint32_t level) {
    nameLabel->SetText(name);
    levelLabel->SetText(std::to_string(level));
}

// Fills the row with the player's own name and level and no place. The league row passes showValue
// as false, because it draws a grade and stars instead of a number.
void RankGridItem::FillOwnPlayer(std::uint32_t value, bool showValue, eRankType type) {
    SetRank(0);
    FillPlayer(RankOwnValues::RoleName(), RankOwnValues::Level());
    if (showValue) {
        SetValue(type, std::to_string(value));
    }
}

void RankGridItem::RefreshNormal(eRankType type, const Ref<MSG::MsgRankItem>& item) {
    HideIndividualization();
    kind = type;
    msgRankItem = item;
    // The list has no record of the player, so the value comes from the player's own data for this
    // type.
    if (!item) {
        FillOwnPlayer(RankOwnValues::NormalValue(type), true, type);
        return;
    }
    SetRank(item->rankIndex);
    FillPlayer(item->playerName, item->playerLv);
    SetValue(type, std::to_string(item->valueNumber));
}

void RankGridItem::RefreshConsortia(eRankType type, const Ref<MSG::MsgConsortiaRankItem>& item) {
    HideIndividualization();
    // Follows the hiding step, as it turns the guild body on again.
    BindConsortia();
    kind = type;
    consortiaRankItem = item;
    // Without the own guild's row nothing of another list may stay on show as its rank.
    const Ref<MSG::MsgConsortiaBaseInfo> guild = item ? item->baseInfo : nullptr;
    SetRank(item ? item->rankIndex : 0);
    nameLabel->SetText(guild ? guild->name : std::string());
    // In a guild row the level label carries the chairman's name; the guild's level has its own
    // label.
    levelLabel->SetText(guild ? guild->chairmanName : std::string());
    consortiaLevelLabel->SetText(guild ? std::to_string(guild->consortiaLv) : std::string());
    consortiaDadge->GetNode()->SetActive(guild != nullptr);
    // The texts are blank and the badge hidden by now, and the value body stays hidden because
    // SetValue is not reached.
    if (!guild) {
        return;
    }
    RankDrawing::SetGuildBadge(consortiaDadge, guild->icon);
    // The badge takes the scale that the rank type gives its value icons, 1 when the type has
    // none.
    consortiaDadge->GetNode()->SetLocalScale(Vec3(RankDrawing::ValueIconScale(type)));
    SetValue(type, std::to_string(guild->consortiaExp));
}

void RankGridItem::RefreshArenaPvp(eRankType type, const Ref<MSG::MsgArenaRankItem>& item) {
    HideIndividualization();
    kind = type;
    arenaRankItem = item;
    if (!item) {
        FillOwnPlayer(RankOwnValues::ArenaPoint(), true, type);
        return;
    }
    SetRank(item->rankIndex);
    FillPlayer(item->name, item->lv);
    SetValue(type, std::to_string(item->arenaPoint));
}

void RankGridItem::RefreshCrossServPvp(eRankType type, const Ref<MSG::MsgCrossServerRankPlayerInfo>& item) {
    HideIndividualization();
    kind = type;
    if (item) {
        crossServRankItem = item;
    }
    if (!item) {
        FillOwnPlayer(RankOwnValues::CrossServerPoint(), true, type);
        return;
    }
    SetRank(item->rankIndex);
    const Ref<MSG::MsgCrossServerPlayerInfo> player = item->serverPlayerInfo;
    // The entry may come without its player data; the row then shows an empty name and level 0,
    // but still its rank and points.
    FillPlayer(player ? player->name : std::string(), player ? player->lv : 0);
    SetValue(type, std::to_string(item->pvpPoint));
}

void RankGridItem::RefreshPvpLeague(eRankType type, const Ref<MSG::MsgPvpLeagueRankItem>& item) {
    HideIndividualization();
    // Must come before ShowLeagueGrade below, which uses the sprites and the star container bound
    // here.
    BindPvpLeague();
    kind = type;
    pvpLeagueRankItem = item;
    if (!item) {
        FillOwnPlayer(0, false, type);
    } else {
        SetRank(item->rankIndex);
        FillPlayer(item->name, item->lv);
    }
    // Both the own row and a listed one end in the same grade drawing; only the source of the
    // points differs.
    const std::uint32_t points = item ? item->point : RankOwnValues::LeaguePoint();
    RankDrawing::ShowLeagueGrade(points, pvpLeagueGradeIcon, pvpLeagueNameSprite, *playerStarContainer);
}

// The kind picks the branch, since a refresh sets only its own record field and those of earlier
// kinds may still be filled. A null record matches no branch, so nothing is sent. Guild rows ask
// the script library for the guild by its id; the other kinds ask for a player.
void RankGridItem::OnTouch() {
    using enum eRankType;
    if ((kind == eRT_FightPower || kind == eRT_PetDex) && msgRankItem) {
        AskForPlayer(msgRankItem->playerId);
    } else if (kind == eRT_ArenaPvp && arenaRankItem) {
        AskForPlayer(arenaRankItem->userId);
    } else if (kind == eRT_PvpLeague && pvpLeagueRankItem) {
        AskForPlayer(pvpLeagueRankItem->userId);
    } else if (kind == eRT_CrossServPvp && crossServRankItem && crossServRankItem->serverPlayerInfo) {
        AskForPlayer(crossServRankItem->serverPlayerInfo->playerId);
    } else if (kind == eRT_Consortia && consortiaRankItem) {
        ILObjectModel::GetSingleInstance("ConsortiaProxyModule")
            .Invoke("GetConsortiaInfoReq", consortiaRankItem->consortiaId);
    }
}

void RankConsortiaGridItem::Init(Handle<Node> node) {
    IGridItemValue::Init(std::move(node));
    // Emptied first so that a second Init does not append: setRankIndex finds the node for a place
    // at index place - 1.
    rankSprites.clear();
    for (int place = 1; place <= kPlaces; ++place) {
        rankSprites.push_back(BindNode(Format("RankWidget/BgSprite{0}", place)));
    }
    // The label sits under the fourth background, so it can be seen only while that one is active.
    rankLabel = Bind<Label>("RankWidget/BgSprite4/RankLabel");
    consortiaNameLabel = Bind<Label>("ConsortiaNameLabel");
    consortiaSprite = Bind<Sprite>("ConsortiaNameLabel/Sprite");
    leaderNameLabel = Bind<Label>("LeaderNameLabel");
    levelLabel = Bind<Label>("LvLabel");
    prestigeLabel = Bind<Label>("PrestigeLabel");
    OnClick({}, [] {});
}

// The first three backgrounds each stand for one exact rank, and the fourth for rank 4 and up.
// Rank 2 shows the second alone with no text, rank 7 shows the fourth with "7", and rank 0 shows
// none.
void RankConsortiaGridItem::setRankIndex(std::uint32_t rank) {
    for (int place = 1; place <= kPlaces; ++place) {
        const bool shown = place < kPlaces ? rank == static_cast<std::uint32_t>(place) : rank >= kPlaces;
        rankSprites[place - 1]->SetActive(shown);
    }
    rankLabel->SetText(rank >= kPlaces ? std::to_string(rank) : std::string());
}

// The name and the fame are drawn too, so that the row says which guild it is.
void RankConsortiaGridItem::Refresh(eRankType /*type*/, const Ref<MSG::MsgConsortiaRankItem>& item) {
    consortiaRankItem = item;
    if (!item || !item->baseInfo) {
        return;
    }
    const MSG::MsgConsortiaBaseInfo& guild = *item->baseInfo;
    setRankIndex(item->rankIndex);
    RankDrawing::SetGuildBadge(consortiaSprite, guild.icon);
    leaderNameLabel->SetText(guild.chairmanName);
    RankDrawing::AskGuildHonor(guild);
    levelLabel->SetText(Format("Lv.{0}", guild.consortiaLv));
    consortiaNameLabel->SetText(guild.name);
    prestigeLabel->SetText(std::to_string(guild.consortiaExp));
    // The badge is a child of the name label, so it needs both nodes active to be seen.
    consortiaNameLabel->GetNode()->SetActive(true);
    consortiaSprite->GetNode()->SetActive(true);
}

}  // namespace wm
