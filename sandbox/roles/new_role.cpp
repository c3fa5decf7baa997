/*
 * Checks names and builds new roles, with an outfit made of the starter pieces and the chosen ones
 * laid over them. Clothes and sex are checked before the store is touched, so a refused request
 * adds nothing. `AddRole` takes the name as it stands; `CheckRoleName` is a separate step that
 * belongs before it.
 */
#include "sandbox/roles/new_role.h"

#include "protocol/system/player.pb.h"
#include "sandbox/roles/role_store.h"
#include "sandbox/server/tables.h"
#include "social/fashion/stylish_config.h"
#include "world/model/avatar_tool.h"

namespace wm::sandbox {
namespace {

constexpr std::size_t kMaxNameBytes = 24;
constexpr std::uint32_t kMaleHeadImage = 1;
constexpr std::uint32_t kFemaleHeadImage = 2;

std::optional<MSG::MsgPlayerAvatarInfo> Dress(GameServer& server, ePlayerRoleType sex,
                                              const List<std::uint32_t>& stylishIds) {
    MSG::MsgPlayerAvatarInfo avatar = StarterOutfit(sex);
    for (const std::uint32_t id : stylishIds) {
        const Ref<StylishConfig> piece = Table<StylishConfig>(server, "Stylish").GetConfig(id, false);
        // One piece that is unknown or meant for the other sex refuses the whole outfit.
        if (!piece || piece->SexType != sex) {
            return std::nullopt;
        }
        AvatarTool::SetAvatarInfo(avatar, sex, piece->StylishType, piece->Param);
    }
    return avatar;
}

}  // namespace

MSG::MsgPlayerAvatarInfo StarterOutfit(ePlayerRoleType sex) {
    using enum eStylishType;
    MSG::MsgPlayerAvatarInfo avatar;
    for (const eStylishType essential : {eST_Hair, eST_Face, eST_Body, eST_Shoe}) {
        AvatarTool::SetAvatarInfo(avatar, sex, essential, 1);
    }
    return avatar;
}

NameCheck CheckRoleName(GameServer& server, std::string_view name) {
    // Counts bytes, not characters: in UTF-8, 24 bytes hold 24 Latin letters but just 8 characters
    // of three bytes.
    if (name.empty() || name.size() > kMaxNameBytes) {
        return NameCheck::Failed;
    }
    return RoleStore::Of(server).FindByName(name) ? NameCheck::Taken : NameCheck::Free;
}

Ref<Role> AddRole(GameServer& server, const MSG::MsgSetRoleNameReq& request) {
    // The cast lets any number through, so the sex is compared with both known values below.
    const auto sex = static_cast<ePlayerRoleType>(request.role);
    const bool isMale = sex == ePlayerRoleType::ePST_RoleMale;
    const auto avatar = Dress(server, sex, request.stylishCfgId);
    if (!avatar || (!isMale && sex != ePlayerRoleType::ePST_RoleFemale)) {
        return nullptr;
    }
    const Ref<Role> role = RoleStore::Of(server).Add();
    role->name = request.rolename;
    role->sex = sex;
    role->avatar = *avatar;
    role->headImage = isMale ? kMaleHeadImage : kFemaleHeadImage;
    role->createdAt = server.Now();
    return role;
}

}  // namespace wm::sandbox
