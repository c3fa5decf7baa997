#pragma once

#include "protocol/world/avatar.pb.h"
#include "sandbox/features/pet_rules.h"
#include "sandbox/roles/new_role.h"

namespace wm::sandbox {

constexpr ePlayerRoleType kBoy = ePlayerRoleType::ePST_RoleMale;
constexpr ePlayerRoleType kGirl = ePlayerRoleType::ePST_RoleFemale;

/// Gives a made-up rival of a rank list what the podiums show of him: a role model of his sex in its first
/// clothes, and his pet. `Row` is any rank row with `roleType`, `avatarInfo` and `petInfo`.
template <class Row>
void GiveRivalLooks(GameServer& server, Row& row, ePlayerRoleType sex, std::uint32_t species) {
    row.roleType = static_cast<std::uint32_t>(sex);
    row.avatarInfo = MakeRef<MSG::MsgPlayerAvatarInfo>(StarterOutfit(sex));
    row.petInfo = MakePet(server, species, row.lv);
}

}  // namespace wm::sandbox
