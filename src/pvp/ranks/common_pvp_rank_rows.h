#pragma once

#include <cstdint>

#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgArenaRankItem;
struct MsgPetInfo;
struct MsgConsortiaGymMemberPoint;
struct MsgConsortiaMemberItemInfo;
struct MsgCrossServerRankPlayerInfo;
struct MsgRankItem;
}  // namespace MSG

namespace wm {

class Button;
class Label;
class Panel;
class Sprite;

/// One row of the common PvP rank window, for whichever mode fills it.
class CommonPvpRankItemWidget : public UIView {
public:
    static constexpr std::uint32_t kMedals = 3;

    explicit CommonPvpRankItemWidget(Handle<Node> node);

    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    void Refresh(const Ref<MSG::MsgCrossServerRankPlayerInfo>& item);
    void Refresh(const Ref<MSG::MsgArenaRankItem>& item);
    void Refresh(const Ref<MSG::MsgRankItem>& item);
    void Refresh(const Ref<MSG::MsgConsortiaGymMemberPoint>& point,
                 const Ref<MSG::MsgConsortiaMemberItemInfo>& member, std::uint32_t rank);

private:
    void ShowRank(std::uint32_t rank);
    void ShowPlayer(std::uint32_t rank, std::uint32_t head, const std::string& name, std::uint32_t points);
    void ShowFormationOf(List<Ref<MSG::MsgPetInfo>> pets);

    Handle<Label> rankLabel;
    Handle<Sprite> rankSprite;
    Handle<Sprite> headImage;
    Handle<Label> nameLabel;
    Handle<Label> serverLabel;
    Handle<Label> pointLabel;
    Handle<Label> winsLabel;
    Handle<Button> checkFormationButton;
    Handle<Sprite> signSprite;
    Handle<Label> signPointLabel;
};

/// The player's own row under the list.
class CommonPvpSelfRankContanier : public UIView {
public:
    /// The titles are the window's rank, wins, damage and score columns.
    CommonPvpSelfRankContanier(Handle<Node> node, Handle<Panel> basePanel, List<Handle<Label>> columnTitles);
    virtual ~CommonPvpSelfRankContanier() = default;

    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    virtual void DisablePartOfCMP();

    void RefreshCrossServPvp();
    void RefreshArenaWorld();
    void RefreshHonorPvp();
    /// The guild gym's and the legendary boss's places come from the script library.
    void RefreshConsortiaGym();
    void RefreshLendaryCome();

private:
    enum class Column : int { Rank, Wins, Damage, Score };
    struct Clip {
        Vec2 center;
        Vec2 size;
    };

    void ShowOwn(Column column, bool withLevel, std::uint32_t rank, const std::string& points, Clip clip);

    Handle<Label> rankLabel;
    Handle<Label> playerName;
    Handle<Label> playerLevel;
    Handle<Sprite> arenaGradeSprite;
    Handle<Label> pointLabel;
    Handle<Label> winLabel;
    Handle<Panel> basePanel;
    List<Handle<Label>> columnTitles;
};

}  // namespace wm
