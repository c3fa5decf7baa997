#pragma once

#include <cstdint>

#include "engine/base/tracked.h"
#include "pvp/league/pvp_league_match_ui.h"
#include "pvp/league/pvp_league_waiting_ui.h"

namespace wm {

/// The match window for the cross-server league. A league team changes only when the server's reply comes.
class CrossPvpLeagueMatchHandler : public IPvpLeagueMatchHandler, public Tracked {
public:
    static constexpr const char* kType = "CrossPvpLeagueMatchHandler";

    using IPvpLeagueMatchHandler::IPvpLeagueMatchHandler;

    void Refresh() override;
    List<Ref<MSG::MsgPetInfo>> GetTeamPetList(int teamIndex) override;
    void OnStartMatchButtonClicked() override;
    void OnAddPet(Ref<MSG::MsgPetInfo> pet) override;
    void OnRemovePet(Ref<MSG::MsgPetInfo> pet) override;
    MsgTypes GetStartResType() override { return MSG_CROSSPVPLEAGUE_START_SEARCH_RES; }

private:
    void refreshPlayerInfo();
};

/// The give-up button, and the hand-over of every search and cancel reply to the script library's league
/// manager, which decides what the player sees.
class CrossPvpLeagueWaitingHandler : public IPvpLeagueWaitingHandler, public Tracked {
public:
    static constexpr const char* kType = "CrossPvpLeagueWaitingHandler";

    bool IsGiveUpButtonVisible() override { return true; }
    void Init() override;
    void Release() override;
    void GiveUpBtnClicked() override;

private:
    void OnSearchResAction(std::uint32_t crossFightType, std::uint32_t errorCode);
    void OnCancelResAction(std::uint32_t crossFightType, std::uint32_t errorCode);
};

}  // namespace wm
