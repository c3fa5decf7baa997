/*
 * Declares two kinds of row for rank lists. RankGridItem can show any of the rank types through
 * one Refresh method per record type, and remembers the last kind and record for its touch
 * handler. RankConsortiaGridItem shows guilds only. For both, Init has to bind the widgets before
 * anything is refreshed.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/ref.h"
#include "social/ranks/rank_type.h"
#include "ui/framework/list_cell.h"

namespace MSG {
struct MsgArenaRankItem;
struct MsgConsortiaRankItem;
struct MsgCrossServerRankPlayerInfo;
struct MsgPvpLeagueRankItem;
struct MsgRankItem;
}  // namespace MSG

namespace wm {

class Label;
class PlayerStarContainer;
class Sprite;

/// A row of the whole rank list, of any kind; given no record, the player's own row.
class RankGridItem : public IGridItemValue {
public:
    // Defined in the source file, where PlayerStarContainer is complete, as its unique_ptr needs.
    RankGridItem();
    ~RankGridItem() override;

    void Init(Handle<Node> node) override;
    void Clear() override;

    void RefreshNormal(eRankType type, const Ref<MSG::MsgRankItem>& item);
    void RefreshConsortia(eRankType type, const Ref<MSG::MsgConsortiaRankItem>& item);
    void RefreshArenaPvp(eRankType type, const Ref<MSG::MsgArenaRankItem>& item);
    void RefreshCrossServPvp(eRankType type, const Ref<MSG::MsgCrossServerRankPlayerInfo>& item);
    void RefreshPvpLeague(eRankType type, const Ref<MSG::MsgPvpLeagueRankItem>& item);

    void SetRank(std::uint32_t rank);
    void SetValue(eRankType type, const std::string& text);
    // Turns off the bodies that differ between kinds; the name, level and rank widgets are common
    // and stay.
    void HideIndividualization();

private:
    void BindConsortia();
    void BindPvpLeague();
    void FillOwnPlayer(std::uint32_t value, bool showValue, eRankType type);
    void FillPlayer(const std::string& name, std::uint32_t level);
    void OnTouch();

    // Tells which of the record fields below belongs to the row now; eRT_None makes a touch do
    // nothing.
    eRankType kind = eRankType::eRT_None;
    Handle<Sprite> rankSprite;
    Handle<Node> rankBg;
    Handle<Label> rankIndexLabel;
    Handle<Label> nameLabel;
    Handle<Label> levelLabel;
    Handle<Node> valueBody;
    Handle<Label> valueLabel;
    Handle<Sprite> valueSprite;

    // One field per record type. A refresh leaves the fields of other types alone, so read them
    // only together with kind.
    Ref<MSG::MsgRankItem> msgRankItem;
    Ref<MSG::MsgConsortiaRankItem> consortiaRankItem;
    Ref<MSG::MsgArenaRankItem> arenaRankItem;
    Ref<MSG::MsgCrossServerRankPlayerInfo> crossServRankItem;
    Ref<MSG::MsgPvpLeagueRankItem> pvpLeagueRankItem;

    Handle<Node> consortiaObj;
    // Empty until the first guild refresh binds them, just as the league widgets below wait for a
    // league refresh.
    Handle<Sprite> consortiaDadge;
    Handle<Label> consortiaLevelLabel;
    Handle<Node> pvpLeagueObj;
    Handle<Sprite> pvpLeagueNameSprite;
    Handle<Sprite> pvpLeagueGradeIcon;
    // Created on the first league refresh and reused afterwards.
    std::unique_ptr<PlayerStarContainer> playerStarContainer;
};

/// A row of the guilds' own list panel, and the player's guild under it.
class RankConsortiaGridItem : public IGridItemValue {
public:
    void Init(Handle<Node> node) override;
    void Refresh(eRankType type, const Ref<MSG::MsgConsortiaRankItem>& item);
    void setRankIndex(std::uint32_t rank);

private:
    // Three single places plus one background shared by all later ones.
    static constexpr int kPlaces = 4;

    // Ordered by place, with place 1 at index 0.
    List<Handle<Node>> rankSprites;
    Handle<Label> rankLabel;
    Handle<Label> consortiaNameLabel;
    Handle<Sprite> consortiaSprite;
    Handle<Label> leaderNameLabel;
    Handle<Label> levelLabel;
    Handle<Label> prestigeLabel;
    Ref<MSG::MsgConsortiaRankItem> consortiaRankItem;
};

}  // namespace wm
