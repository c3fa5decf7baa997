#pragma once

#include "battle/team/common_formation_info.h"

namespace wm::PvpFormation {

/// A team of these modes holds one pet of each species.
bool HasSpeciesOf(const List<CommonFormationInfo::Pet>& team, const CommonFormationInfo::Pet& pet);

/// The formation window's ranking, medals and grade belong to other modes.
void HideRankingParts(Handle<Node> container);

}  // namespace wm::PvpFormation
