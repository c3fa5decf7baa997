#pragma once

namespace wm {

/// The server sends many more, which are kept by their numbers.
enum class ePetFightStatusType : int {
    ePFST_ChangeAttackLv = 10,
    ePFST_ChangeDefenseLv = 11,
    ePFST_ChangeSpeficAttackLv = 12,
    ePFST_ChangeSpeficDefenseLv = 13,
    ePFST_ChangeSpeedLv = 14,
    ePFST_HitLevel = 20,
    ePFST_DodgeLevel = 21,
    ePFST_Taunt = 101,
    /// These two numbers are provisional: only their range, 100 to 151, is known of the real servers.
    ePFST_Bound = 150,
    ePFST_CantEscapa = 151,
};

}  // namespace wm
