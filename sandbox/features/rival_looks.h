#pragma once

#include "protocol/world/avatar.pb.h"
#include "sandbox/features/pet_rules.h"
#include "sandbox/roles/new_role.h"

namespace wm::sandbox {

/// Gives a made-up rival of a rank list what the podiums show of him: a role model in its first clothes and
/// his pet. `Row` is any rank row with `roleType`, `avatarInfo` and `petInfo`.
template <class Row>
void GiveRivalLooks(GameServer& server, Row& row, std::uint32_t place, std::uint32_t species) {
    row.roleType = 1 + place % 2;
    row.avatarInfo =
        MakeRef<MSG::MsgPlayerAvatarInfo>(StarterOutfit(static_cast<ePlayerRoleType>(row.roleType)));
    row.petInfo = MakePet(server, species, row.lv);
}

}  // namespace wm::sandbox
