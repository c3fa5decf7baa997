/*
 * Reads the player's own figures afresh from the manager singletons at each call and keeps nothing
 * itself. A caller therefore gets what the managers hold at that moment, and has to ask again
 * after a change.
 */
#include "social/ranks/rank_own_values.h"

#include "pets/dex/pet_dex_mgr.h"
#include "pets/pet_mgr.h"
#include "pets/stats/pet_math.h"
#include "protocol/battle/arena.pb.h"
#include "pvp/arena/arena_mgr.h"
#include "pvp/cross_league/cross_fight_type.h"
#include "pvp/cross_league/cross_pvp_league_mgr.h"
#include "pvp/league/pvp_league_mgr.h"
#include "world/players/player_mgr.h"

namespace wm::RankOwnValues {

std::string RoleName() {
    return PlayerMgr::Instance().GetRoleName();
}

std::uint32_t Level() {
    return static_cast<std::uint32_t>(PlayerMgr::Instance().GetLevel());
}

std::uint32_t NormalValue(eRankType type) {
    // The dex list is the one special case: any other type, even one with a point function of its
    // own below, gets the summed fight power of the team's pets.
    if (type == eRankType::eRT_PetDex) {
        return static_cast<std::uint32_t>(PetDexMgr::Instance().GetPetDexCnt());
    }
    return PetMath::GetFightPowerPyPetList(PetMgr::Instance().GetTeamAllPetInfo().Values());
}

std::uint32_t ArenaPoint() {
    const Ref<MSG::MsgArenaInfoSync>& info = ArenaMgr::Instance().GetArenaInfo();
    return info ? info->arenaPoint : 0;
}

std::uint32_t CrossServerPoint() {
    return CrossPvpLeagueMgr::Instance().GetLeaguePoint(cCrossFightType::eCFT_NormalPvp, 0);
}

std::uint32_t LeaguePoint() {
    return PvpLeagueMgr::Instance().GetPoint();
}

}  // namespace wm::RankOwnValues
