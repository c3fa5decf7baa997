#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "ui/framework/ui_view.h"
#include "world/players/player_title_type.h"
#include "world/preview/model_preview_widget.h"

namespace MSG {
struct MsgPetInfo;
struct MsgPlayerAvatarInfo;
struct MsgProxyPlayerArenaInfo;
struct MsgProxyPlayerInfoRes;
struct MsgProxyPlayerPvpLeagueInfo;
}  // namespace MSG

namespace wm {

class Label;
class PlayerPetTeamWidget;
class ProgressBar;
class Sprite;

/// The team's fight power in a box that stays hidden until it has a number. Over no node it binds nothing.
class PlayerFightPowerContainer : public UIView {
public:
    explicit PlayerFightPowerContainer(Handle<Node> node = nullptr);

    void SetVisable(bool visible);
    void SetFightPower(std::uint32_t power);

private:
    Handle<Label> fightPowerLabel;
};

/// The card's left side: the role with the pet of the chosen slot in 3D, the team row and the dex count.
class PlayerMainInfoContainer : public UIView {
public:
    using PetList = List<Ref<MSG::MsgPetInfo>>;

    explicit PlayerMainInfoContainer(Handle<Node> node);

    void OnPreOpen();
    void OnPreClose();
    void Clear();
    void SetFightPower(std::uint32_t power);
    void SetPlayerAndPetTeam(std::uint32_t role, Ref<MSG::MsgPlayerAvatarInfo> avatar, Ref<PetList> pets);
    void SetPetDexNumber(std::uint32_t count);

    /// Also what the team row calls with the slot (1 to 6) that was clicked.
    void onSelctPetIconWidgetAction(std::uint32_t slot, bool isClick);

private:
    ModelPreviewWidget previewWidget;
    Handle<Label> petDexNumberLabel;
    PlayerFightPowerContainer fightPowerContainer;
    std::uint32_t roleType = 0;
    Ref<MSG::MsgPlayerAvatarInfo> avatarInfo;
    Ref<PetList> petInfoList;
    Ref<PlayerPetTeamWidget> petTeamWidget;
};

/// The card's top: name, head, level and experience, id, guild, level caps and the worn title.
class PlayerBaseInfoWidget : public UIView {
public:
    explicit PlayerBaseInfoWidget(Handle<Node> node);

    void RefreshPlayer();
    void Refresh(const MSG::MsgProxyPlayerInfoRes& record);
    void setTitle(ePlayerTitleType title);

private:
    void ShowLevelCaps(std::uint32_t level);

    Handle<Label> nameLabel;
    Handle<Sprite> headSprite;
    Handle<Label> lvLabel;
    Handle<ProgressBar> progressBar;
    Handle<Label> expLabel;
    Handle<Label> idLabel;
    Handle<Label> consortiaLabel;
    Handle<Label> playerMaxLvLabel;
    Handle<Label> petMaxLvLabel;
    Handle<Sprite> wearTitleSprite;
    Handle<Node> unWearTitleLabel;
};

/// What the arena and league parts share: the closed mark, the grade sprites and the rank.
class PlayerRankPart : public UIView {
public:
    explicit PlayerRankPart(Handle<Node> node);

protected:
    /// Shows the closed mark or the part; true when open.
    bool ShowOpen(bool isOpen) const;
    void ShowRank(std::uint32_t rank) const;
    void ShowGradeSprites(bool shown) const;

    Handle<Sprite> rankSprite;
    Handle<Sprite> rankNameSprite;
    Handle<Label> rankNumberLabel;

private:
    Handle<Node> nothingSprite;
    Handle<Node> infoContainer;
    Handle<Node> rankTitle;
    Handle<Node> noInRankLabel;
};

class PlayerArenaInfoWidget : public PlayerRankPart {
public:
    using PlayerRankPart::PlayerRankPart;

    void RefreshPlayer();
    void Refresh(const Ref<MSG::MsgProxyPlayerArenaInfo>& arena);

private:
    void ShowGrade(std::uint32_t points, std::uint32_t rank);
};

class PlayerPvpLeagueInfoWidget : public PlayerRankPart {
public:
    using PlayerRankPart::PlayerRankPart;

    void RefreshPlayer();
    void Refresh(const Ref<MSG::MsgProxyPlayerPvpLeagueInfo>& league);

private:
    void ShowRanked(std::uint32_t rank, std::uint32_t totalStar);
};

}  // namespace wm
