/*
 * Turns an index into kLadderPlayers into everything shown of that scripted player: ids, head,
 * outfit, team and trainer card. Nothing is stored; each value is derived from the index and the
 * table, which is why he looks the same wherever he appears. DescribeLadderPlayer goes the other
 * way, from a player id back to the index, and takes his places from the arena and the league.
 */
#include "sandbox/features/ladder_players.h"

#include "protocol/pets/pet_info.pb.h"
#include "protocol/world/avatar.pb.h"
#include "protocol/world/player_info.pb.h"
#include "protocol/world/proxy_player.pb.h"
#include "sandbox/features/arena.h"
#include "sandbox/features/dex.h"
#include "sandbox/features/league.h"
#include "sandbox/features/pet_rules.h"
#include "sandbox/server/session.h"
#include "world/model/avatar_tool.h"

namespace wm::sandbox {
namespace {

constexpr std::uint64_t kFirstLadderId = 9000;
// Far above the ids that the nursery gives roles' pets.
constexpr std::uint64_t kFirstLadderPetId = 8'000'000'000;
// The stride between two players' pet ids; a place of 10 or more would run into the next player's
// ids.
constexpr std::size_t kMostLadderPets = 10;
constexpr std::uint32_t kHeadPictures = 4;
// Equals kPointsAStar in league.cpp; the card's stars match those behind the season rewards only
// while the two agree.
constexpr std::uint32_t kPointsPerStar = 10;

}  // namespace

std::uint64_t LadderPlayerId(std::size_t which) {
    return kFirstLadderId + which;
}

// Pictures run from 1 to 4 and then repeat: player 3 gets 4, player 4 gets 1 again.
std::uint32_t LadderPlayerHead(std::size_t which) {
    return static_cast<std::uint32_t>(which) % kHeadPictures + 1;
}

Ref<MSG::MsgPlayerAvatarInfo> LadderPlayerOutfit(std::size_t which) {
    const LadderPlayer& player = kLadderPlayers[which];
    const auto outfit = MakeRef<MSG::MsgPlayerAvatarInfo>();
    for (std::size_t slot = 0; slot < player.outfit.size(); ++slot) {
        if (player.outfit[slot] != 0) {
            AvatarTool::SetAvatarInfo(*outfit, player.sex, kStylishTypes[slot], player.outfit[slot]);
        }
    }
    return outfit;
}

// The second pet of player 2 is 8000000000 + 2 * 10 + 1 = 8000000021.
std::uint64_t LadderPetId(std::size_t which, std::size_t place) {
    return kFirstLadderPetId + which * kMostLadderPets + place;
}

List<Ref<MSG::MsgPetInfo>> LadderPlayerTeam(GameServer& server, std::size_t which) {
    List<Ref<MSG::MsgPetInfo>> team;
    const auto& species = kLadderPlayers[which].species;
    for (std::size_t place = 0; place < species.size(); ++place) {
        team.push_back(
            MakeSteadyPet(server, LadderPetId(which, place), species[place], kLadderPlayers[which].level));
    }
    return team;
}

bool DescribeLadderPlayer(Session& session, std::uint64_t id, MSG::MsgProxyPlayerInfoRes& card) {
    // The lower bound is tested first because the subtraction is unsigned and would wrap for a
    // smaller id. With five players, ids 9000 to 9004 pass.
    if (id < kFirstLadderId || id - kFirstLadderId >= kLadderPlayers.size()) {
        return false;
    }
    const std::size_t which = id - kFirstLadderId;
    const LadderPlayer& player = kLadderPlayers[which];
    card.name = player.name;
    card.lv = player.level;
    card.headImage = LadderPlayerHead(which);
    card.roleType = static_cast<std::uint32_t>(player.sex);
    card.avatarInfo = LadderPlayerOutfit(which);
    card.isOnLine = true;
    card.teamPetInfos = LadderPlayerTeam(session.Server(), which);
    card.petDexNumber = ShownDexCount(nullptr, id, player.level);
    card.personalNote = "Training for the next bout.";
    // arenaInfo and pvpLeague are written through and not made here, so the card must already have
    // both.
    card.arenaInfo->isSysOpen = true;
    card.arenaInfo->point = ArenaRivalPoints(which);
    card.arenaInfo->rank = ArenaRivalPlace(session, which);
    const std::uint32_t leaguePoints = LeagueLadderPoints(which);
    card.pvpLeague->isSysOpen = true;
    card.pvpLeague->rank = LeagueLadderPlace(session, which);
    card.pvpLeague->star = leaguePoints / kPointsPerStar;
    return true;
}

}  // namespace wm::sandbox
