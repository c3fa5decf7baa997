#pragma once

#include <cstdint>
#include <string>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/list.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgPetInfo;
struct MsgPvpLeagueAddpetToTeamRes;
struct MsgPvpLeagueBaseInfoSync;
struct MsgPvpLeagueCancelSearchRes;
struct MsgPvpLeaguePetTeamSync;
struct MsgPvpLeagueRankItem;
struct MsgPvpLeagueRankListRes;
struct MsgPvpLeagueRemovePetFromTeamRes;
struct MsgPvpLeagueRuleDescRes;
struct MsgPvpLeagueSeasonInfoSync;
struct MsgPvpLeagueStartSearchRes;
struct MsgPvpLeagueSwitchPetTeamPetRes;
}  // namespace MSG

namespace wm {

struct CommonFormationInfo;
struct PvpGradeConfig;

enum class ePvpLeagueDef : int { ePLD_TeamCnt = 3 };

/// The PvP league of the player's own server as the server last told it: points, season, tickets, the
/// three teams and the search replies.
class PvpLeagueMgr : public Singleton<PvpLeagueMgr>, public IGameModule {
public:
    static constexpr int kMaxTeamPets = 6;

    void Init() override;
    void Release() override;

    /// Team 0, which every window edits and sends into a search.
    Ref<CommonFormationInfo> ShowFormation();

    std::uint32_t GetPoint() const { return point; }
    std::uint32_t GetLeaguePoint() const { return point; }
    std::uint32_t GetSeasonConfigId() const { return seasonCfgId; }
    std::uint32_t GetRankIndex() const { return rankIndex; }
    std::uint32_t GetTicketNumber() const { return ticketNumber; }
    std::uint32_t GetUpdateTicketTime() const { return updateTicketTime; }
    std::uint32_t GetTodayBuyTicket() const { return todayBuyTicket; }
    std::uint32_t GetWinNumber() const { return winNumber; }
    std::uint32_t GetLoseNumber() const { return loseNumber; }
    std::uint32_t GetRuleTypeNumber() const { return ruleTypeNumber; }

    /// None while no season is known: then nothing may be searched or added.
    const Ref<MSG::MsgPvpLeagueSeasonInfoSync>& GetSeasonInfoSync() const { return seasonInfoSync; }

    /// The row of the grade that the grade module last told for the league.
    Ref<PvpGradeConfig> GetCurPvpLeagueGradeConfig() const;

    /// In team order, up to the first id of 0, without the pets that the player no longer has.
    List<Ref<MSG::MsgPetInfo>> GetTeamPetList(int teamIndex) const;

    /// Within one of today's open windows, both ends included.
    bool IsInSeasonTime() const;
    std::string GetDateString() const;

    /// Truncated to a whole percent; 0 without fights.
    std::uint32_t GetWinRate() const;

    /// Forgets the season's state, its record included, and empties the three teams.
    void clear();

    Event<> OnBaseInfoAction;
    Event<const List<Ref<MSG::MsgPvpLeagueRankItem>>&> OnRankListAction;
    Event<> OnGetPlayerRankAction;
    Event<> OnBuyTicketAction;
    Event<> OnPetTeamInfoAction;
    Event<std::uint32_t, std::uint32_t> OnBuyStoreItemAction;
    Event<std::uint32_t> OnStartSearchAction;
    Event<std::uint32_t> OnCancelSearchAction;
    Event<Ref<MSG::MsgPvpLeagueRuleDescRes>> OnRuleDescAction;

private:
    using Team = List<std::uint64_t>;

    void onBaseInfoSync(Ref<MSG::MsgPvpLeagueBaseInfoSync> sync);
    void onRankListRes(Ref<MSG::MsgPvpLeagueRankListRes> reply);
    void onBuyTicketRes() { OnBuyTicketAction(); }
    void onSeasonInfoSync(Ref<MSG::MsgPvpLeagueSeasonInfoSync> sync);
    void onPetTeamSync(Ref<MSG::MsgPvpLeaguePetTeamSync> sync);
    void onAddPetRes(Ref<MSG::MsgPvpLeagueAddpetToTeamRes> reply);
    void onRemovePetRes(Ref<MSG::MsgPvpLeagueRemovePetFromTeamRes> reply);
    void onSwitchPetRes(Ref<MSG::MsgPvpLeagueSwitchPetTeamPetRes> reply);
    void onStartSearchRes(Ref<MSG::MsgPvpLeagueStartSearchRes> reply);
    void onCancelSearchRes(Ref<MSG::MsgPvpLeagueCancelSearchRes> reply);
    void onRuleDescRes(Ref<MSG::MsgPvpLeagueRuleDescRes> reply);
    void OnDisConnecAction() { clear(); }

    /// None for an index that names no team.
    Ref<Team> TeamOf(std::uint32_t teamIndex) const { return petTeamListDict.Get(teamIndex); }

    std::uint32_t point = 0;
    std::uint32_t seasonCfgId = 0;
    std::uint32_t winNumber = 0;
    std::uint32_t loseNumber = 0;
    std::uint32_t ruleTypeNumber = 0;
    std::uint32_t ticketNumber = 0;
    std::uint32_t updateTicketTime = 0;
    std::uint32_t todayBuyTicket = 0;
    std::uint32_t rankIndex = 0;
    Ref<MSG::MsgPvpLeagueSeasonInfoSync> seasonInfoSync;
    OrderedMap<std::uint32_t, Ref<Team>> petTeamListDict;
};

}  // namespace wm
