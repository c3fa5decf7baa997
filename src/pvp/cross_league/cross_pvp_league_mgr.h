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
struct MsgCrossPvpLeagueAddpetToTeamRes;
struct MsgCrossPvpLeagueCancelSearchRes;
struct MsgCrossPvpLeagueInfoSync;
struct MsgCrossPvpLeaguePetTeamSync;
struct MsgCrossPvpLeaguePlayerRankInfoSync;
struct MsgCrossPvpLeagueRankRes;
struct MsgCrossPvpLeagueRemovePetFromTeamRes;
struct MsgCrossPvpLeagueRuleDescRes;
struct MsgCrossPvpLeagueStartSearchRes;
struct MsgCrossServerRankPlayerInfo;
struct MsgPetInfo;
}  // namespace MSG

namespace wm {

/// The cross-server league as the server last told it: info, the player's ranks and points per cross fight
/// type and rank type, rank lists, the three league teams and the search replies.
class CrossPvpLeagueMgr : public Singleton<CrossPvpLeagueMgr>, public IGameModule {
public:
    using RankList = List<Ref<MSG::MsgCrossServerRankPlayerInfo>>;

    static constexpr std::uint32_t kTeamCount = 3;
    static constexpr int kMaxTeamPets = 6;

    void Init() override;
    void Release() override;

    const Ref<MSG::MsgCrossPvpLeagueInfoSync>& GetLeagueInfoSync() const { return leagueInfoSync; }
    Ref<MSG::MsgCrossPvpLeaguePlayerRankInfoSync> GetPlayerRankInfo(int crossFightType, int rankType) const;
    std::uint32_t GetLeaguePoint(int crossFightType, int rankType) const;
    std::uint32_t GetRankIndex(int crossFightType, int rankType) const;
    std::uint32_t GetServerRankIndex(int crossFightType, int rankType) const;
    /// None before the first list of the pair.
    Ref<RankList> GetAllRankList(int crossFightType, int subType) const;
    /// In team order, up to the first id of 0, without the pets that the player no longer has.
    List<Ref<MSG::MsgPetInfo>> GetTeamPetList(int teamIndex) const;
    /// Within one of today's open windows, both ends included; the season's dates are not consulted.
    bool IsInSeasonTime() const;
    std::uint32_t GetLastCrossFightType() const { return lastCrossFightType; }

    /// "{0}%" of the wins, truncated; 0 without fights or info.
    std::string GetWinRateText() const;

    void StartSearchReq(std::uint32_t teamIndex);
    void CancelSearchReq();
    void AddPetToTeamReq(std::uint32_t teamIndex, std::uint64_t petId);
    void RemovePetFromTeamReq(std::uint32_t teamIndex, std::uint64_t petId);
    void RuleDescReq();
    void GetRankInfoReq(int crossFightType, int type);

    /// Searches with the team once it passes every check; the first that fails shows its hint.
    void StartToMatch(int teamIndex);
    /// The formation window on team 0.
    void ShowFormation();

    Event<> OnInfoUpdateAction;
    Event<std::uint32_t, std::uint32_t> OnSearchResAction;
    Event<std::uint32_t, std::uint32_t> OnCancelResAction;
    Event<> OnPetTeamInfoAction;
    Event<Ref<MSG::MsgCrossPvpLeagueRuleDescRes>> OnRuleDescAction;
    Event<int, int> OnRankInfoUpdate;

private:
    using Team = List<std::uint64_t>;

    void onInfoSync(Ref<MSG::MsgCrossPvpLeagueInfoSync> sync);
    void onPlayerRankInfoSync(Ref<MSG::MsgCrossPvpLeaguePlayerRankInfoSync> sync);
    void onStartSearchRes(Ref<MSG::MsgCrossPvpLeagueStartSearchRes> reply);
    void onCancelSearchRes(Ref<MSG::MsgCrossPvpLeagueCancelSearchRes> reply);
    void onPetTeamSync(Ref<MSG::MsgCrossPvpLeaguePetTeamSync> sync);
    void onAddPetRes(Ref<MSG::MsgCrossPvpLeagueAddpetToTeamRes> reply);
    void onRemovePetRes(Ref<MSG::MsgCrossPvpLeagueRemovePetFromTeamRes> reply);
    void onRuleDescRes(Ref<MSG::MsgCrossPvpLeagueRuleDescRes> reply);
    void onRankRes(Ref<MSG::MsgCrossPvpLeagueRankRes> reply);
    void clear();

    /// None for an index that names no team.
    Ref<Team> TeamOf(std::uint32_t teamIndex) const { return petTeamListDict.Get(teamIndex); }

    Ref<MSG::MsgCrossPvpLeagueInfoSync> leagueInfoSync;
    OrderedMap<int, OrderedMap<int, Ref<MSG::MsgCrossPvpLeaguePlayerRankInfoSync>>> playerRankInfoDict;
    OrderedMap<int, OrderedMap<int, Ref<RankList>>> playerRankListDict;
    /// Kept across a disconnect: a cancel names the mode of the last reply.
    std::uint32_t lastCrossFightType = 0;
    OrderedMap<std::uint32_t, Ref<Team>> petTeamListDict;
};

}  // namespace wm
