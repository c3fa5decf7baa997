/*
 * Gives PvP formation code two helpers: a species test for a team and a way to hide the ranking
 * parts of a container.
 */
#include "pvp/pvp_formation.h"

#include "engine/scene/node.h"
#include "protocol/pets/pet_info.pb.h"

namespace wm::PvpFormation {
namespace {

constexpr std::string_view kRankingParts[] = {"RankingContainer", "MedalContainer",
                                              "PvpLeagueGradeContainer"};

}  // namespace

bool HasSpeciesOf(const List<CommonFormationInfo::Pet>& team, const CommonFormationInfo::Pet& pet) {
    // Compares petCfgId, so two different pets of one species match.
    return team.Any(
        [&](const CommonFormationInfo::Pet& member) { return member->petCfgId == pet->petCfgId; });
}

void HideRankingParts(Handle<Node> container) {
    for (const std::string_view name : kRankingParts) {
        // A layout may lack some of these nodes.
        if (const Handle<Node> child = container->Find(name)) {
            child->SetActive(false);
        }
    }
}

}  // namespace wm::PvpFormation
