#pragma once

#include "social/player/player_info_parts.h"

namespace wm {

/// A player's card laid over a window's layout: the own player's from the local managers, another player's
/// from the server's record. Each window keeps its own card.
class PlayerInfoContainer : public UIView {
public:
    explicit PlayerInfoContainer(Handle<Node> root);

    void OnPreOpen();
    void OnPreClose();
    void Clear();
    void RefreshPlayer();
    void Refresh(const MSG::MsgProxyPlayerInfoRes& record);

private:
    struct Privileges {
        bool monthCard = false;
        bool goodMonthCard = false;
        bool foreverCard = false;
        bool growFunding = false;
    };

    void ShowNote(std::string_view note);
    void ShowPrivileges(const Privileges& owned);

    PlayerMainInfoContainer mainInfoContainer;
    PlayerBaseInfoWidget baseInfoWidget;
    PlayerArenaInfoWidget arenaInfoWidget;
    PlayerPvpLeagueInfoWidget leagueInfoWidget;
    Handle<Label> descLabel;
    Handle<Label> consortiaNameLabel;
    Handle<Sprite> vipNumSprite1;
    Handle<Sprite> vipNumSprite2;
    Handle<Node> grayMonthCardSprite;
    Handle<Node> grayGoodMonthCardSprite;
    Handle<Node> grayForeverCardSprite;
    Handle<Node> grayGrowFundingSprite;
    Handle<Node> grayTongXingZhengSprite;
};

}  // namespace wm
