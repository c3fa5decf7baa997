#pragma once

#include <string>

#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "world/model/stylish_type.h"
#include "world/player_role_type.h"

namespace MSG {
struct MsgPlayerAvatarInfo;
}

namespace wm {

struct StylishStoreConfig;

enum class eSelectRoleAvatarTabType : int {
    eSRATT_Hat = 1,
    eSRATT_Accessory,
    eSRATT_Body,
    eSRATT_Bag,
    eSRATT_Leg,
    eSRATT_Shoe,
    eSRATT_Socks,
};

/// What a new role may wear and be called.
class SelectRoleTool {
public:
    static Ref<MSG::MsgPlayerAvatarInfo> GetDefaultAvatarInfo(ePlayerRoleType role);
    static List<eStylishType> GetStylishTypeList(eSelectRoleAvatarTabType tab);
    static List<Ref<StylishStoreConfig>> GetDefaultAllStylishStoreConfig(ePlayerRoleType sexType,
                                                                         eStylishType stylishType);

    /// Empty when the tables seem to hold no name that is short enough.
    static std::string GetRandomName();

    /// Tells the player, by a hint, why a name cannot be used. The keys are those of two of the hints. The
    /// name is checked as typed, blanks included.
    static bool CheckName(std::string_view name, std::string_view emptyKey, std::string_view tooLongKey);
};

}  // namespace wm
