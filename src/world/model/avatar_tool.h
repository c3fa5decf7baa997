#pragma once

#include <cstdint>
#include <string>

#include "engine/base/list.h"
#include "world/model/stylish_type.h"
#include "world/player_role_type.h"

namespace MSG {
struct MsgPlayerAvatarInfo;
}

namespace wm {

/// The rules and names of outfits. A part id of 0 means that nothing is worn.
class AvatarTool {
public:
    static List<eAvatarPartType> GetStylishAvatarType(eStylishType type);
    static std::uint32_t GetAvatarParam(const MSG::MsgPlayerAvatarInfo& info, eStylishType type);

    /// Puts a part on, and changes whatever cannot be worn with it.
    static void SetAvatarInfo(MSG::MsgPlayerAvatarInfo& info, ePlayerRoleType role, eStylishType type,
                              std::uint32_t id);

    /// A dress, which takes the place of trousers and shorts.
    static bool IsLongBody(ePlayerRoleType role, std::uint32_t bodyId);

    /// The name of the part's node, such as "hair2".
    static std::string GetAvatarMainName(eAvatarPartType part);

    /// The name of the part's asset, such as "hair-003".
    static std::string GetAvatarFullName(eAvatarPartType part, std::uint32_t id);

    /// The part's icon, such as "boy_hat-012".
    static std::string GetStylishSpriteName(ePlayerRoleType role, eStylishType type, std::uint32_t id);

    static std::string GetAvatarAssetBundleName(eAvatarPartType part, ePlayerRoleType role);
};

}  // namespace wm
