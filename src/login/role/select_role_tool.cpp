/*
 * Supplies the starting clothes, the pieces on offer and the name rules for a new role. The
 * functions keep no state here: each works from its arguments, the constants and the configuration
 * tables. Drawn and typed names share one length limit, so a drawn name also passes the length
 * check in CheckName.
 */
#include "login/role/select_role_tool.h"

#include "config/forbidden_text_config.h"
#include "config/msg_cfg_tool.h"
#include "core/random_tool.h"
#include "engine/base/text.h"
#include "login/role/name_config.h"
#include "protocol/world/avatar.pb.h"
#include "social/fashion/stylish_config_tool.h"
#include "social/fashion/stylish_store_config.h"
#include "ui/boxes/hints_ui.h"

namespace wm {
namespace {

// Compared with size(), which counts bytes, not characters: 24 plain letters fit, but only eight
// characters of three bytes each.
constexpr std::size_t kMaxNameBytes = 24;
constexpr int kMaxNameDraws = 1000;
constexpr std::uint32_t kMaleHat = 23;
constexpr std::uint32_t kFemaleHat = 32;
constexpr std::uint32_t kFemaleShorts = 28;

}  // namespace

Ref<MSG::MsgPlayerAvatarInfo> SelectRoleTool::GetDefaultAvatarInfo(ePlayerRoleType role) {
    // Each call makes a new record, so changing one model's clothes leaves the other's defaults
    // alone.
    const auto outfit = MakeRef<MSG::MsgPlayerAvatarInfo>();
    outfit->hair = 1;
    outfit->face = 1;
    outfit->body = 1;
    outfit->shoe = 1;
    outfit->bag = 1;
    outfit->watch = 1;
    if (role == ePlayerRoleType::ePST_RoleMale) {
        outfit->hat = kMaleHat;
        outfit->leg = 1;
    } else if (role == ePlayerRoleType::ePST_RoleFemale) {
        outfit->hat = kFemaleHat;
        outfit->shorts = kFemaleShorts;
        outfit->socks = 1;
    }
    return outfit;
}

List<eStylishType> SelectRoleTool::GetStylishTypeList(eSelectRoleAvatarTabType tab) {
    using enum eSelectRoleAvatarTabType;
    using enum eStylishType;
    switch (tab) {
        case eSRATT_Hat:
            return {eST_Hat};
        case eSRATT_Accessory:
            return {eST_Accessory};
        case eSRATT_Body:
            return {eST_Body};
        case eSRATT_Bag:
            return {eST_Bag};
        case eSRATT_Leg:
            // One tab covers both types: the default clothes fill leg for a male role and shorts
            // for a female one.
            return {eST_Leg, eST_Shorts};
        case eSRATT_Shoe:
            return {eST_Shoe};
        case eSRATT_Socks:
            return {eST_Socks};
    }
    return {};
}

List<Ref<StylishStoreConfig>> SelectRoleTool::GetDefaultAllStylishStoreConfig(ePlayerRoleType sexType,
                                                                              eStylishType stylishType) {
    return StylishConfigTool::GetAllStylishStoreConfig(sexType, stylishType)
        .FindAll([](const Ref<StylishStoreConfig>& offer) {
            // All three must hold: a default offer that hangs on an NPC or on some unlock type is
            // left out.
            return offer->IsDefault && offer->IsUnlockTalkNpcId == 0 &&
                   offer->UnlockType == eStoreUnlockType::eSUT_None;
        });
}

std::string SelectRoleTool::GetRandomName() {
    // A name of 25 bytes or more is drawn again; the cap ends the loop when the tables hold only
    // long names.
    for (int draw = 0; draw < kMaxNameDraws; ++draw) {
        const auto first = RandomTool::GetDictValue(FirstNameConfigMgr::Instance().config);
        const auto last = RandomTool::GetDictValue(LastNameConfigMgr::Instance().config);
        std::string name =
            MsgCfgTool::GetMsgCfgFormat("RandomPlayerNameFormat", first->FirstName, last->LastName);
        if (name.size() <= kMaxNameBytes) {
            return name;
        }
    }
    return {};
}

bool SelectRoleTool::CheckName(std::string_view name, std::string_view emptyKey,
                               std::string_view tooLongKey) {
    std::string_view refusal;
    // The first rule broken decides the hint, so only one is shown.
    if (name.empty()) {
        refusal = emptyKey;
    } else if (name.size() > kMaxNameBytes) {
        refusal = tooLongKey;
    } else if (ForbiddenTextTool::IsContainsForbiddenText(name, true)) {
        refusal = "ContainsForbiddenText";
    } else {
        return true;
    }
    HintsUI::Instance().ShowByMsgId(refusal);
    return false;
}

}  // namespace wm
