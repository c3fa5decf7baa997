#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"
#include "social/ranks/rank_type.h"
#include "ui/framework/ui_view.h"

namespace wm {

class ConsortiaRankModule;
class IRankModule;
class Label;
class PlayerStarContainer;
class RankConsortiaGridItem;
class Sprite;
template <class TKey, class TValue>
class UIGridTemplate;

/// The rank window's bottom bar: where the player himself stands in the list shown.
class RankBottomContainer : public UIView {
public:
    explicit RankBottomContainer(Handle<Node> node);
    ~RankBottomContainer() override;

    void Refresh(eRankType type, const Ref<IRankModule>& module);
    void SetValue(eRankType type, const std::string& text);

private:
    void RefreshPlayer();
    void RefreshNormal(const IRankModule& module);
    void RefreshConsortia(const IRankModule& module);
    void RefreshArenaPvp(const IRankModule& module);
    void RefreshPvpLeague(const IRankModule& module);
    void RefreshCrossServPvp(const IRankModule& module);
    void ShowPoints(std::uint32_t points);

    using Refresher = void (RankBottomContainer::*)(const IRankModule&);
    OrderedMap<eRankType, Refresher> RefreshDict;
    Handle<Label> rankLabel;
    Handle<Sprite> headSprite;
    Handle<Label> playerNameLabel;
    Handle<Label> playerLvLabel;
    Handle<Node> prestige;
    Handle<Label> prestigeLabel;
    Handle<Sprite> prestigeIcon;
    Handle<Node> consortia;
    Handle<Node> consortiaInfo;
    Handle<Sprite> consortiaIcon;
    Handle<Label> consortiaName;
    Handle<Label> chairmanName;
    Handle<Label> notJoinConsortiaLabel;
    Handle<Node> pvpLeagueBody;
    Handle<Sprite> gradeIcon;
    Handle<Sprite> gradeName;
    std::unique_ptr<PlayerStarContainer> playerGradeStarContainer;
    Handle<Node> arenaBody;
    Handle<Label> arenaValue;
};

/// The player's own guild under the guilds' list, or the note that he has none.
class RankPlayerConsortiaContainer : public UIView {
public:
    explicit RankPlayerConsortiaContainer(Handle<Node> node);
    ~RankPlayerConsortiaContainer() override;

    void setConsortiaState(bool shown);
    void Refresh(const Ref<ConsortiaRankModule>& module);

private:
    Handle<Node> noneLabel;
    std::unique_ptr<RankConsortiaGridItem> itemWidget;
};

/// The guilds' own list panel of the whole-list window.
class RankConsortiaContainer : public UIView {
public:
    explicit RankConsortiaContainer(Handle<Node> node);
    ~RankConsortiaContainer() override;

    void SetVisable(bool visible);
    void Refresh(const Ref<IRankModule>& module);

private:
    /// Keyed by the guild's whole id: guilds that share the low half of it are still two rows.
    Ref<UIGridTemplate<std::uint64_t, RankConsortiaGridItem>> rankItemGrid;
    std::unique_ptr<RankPlayerConsortiaContainer> playerRankContainer;
};

}  // namespace wm
