#include "world/model/player_avatar.h"

#include "core/random_tool.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "protocol/world/avatar.pb.h"
#include "social/fashion/stylish_config_tool.h"
#include "world/model/actor_avatar.h"
#include "world/model/avatar_tool.h"

namespace wm {
namespace {

using enum eStylishType;

std::uint32_t DrawPart(ePlayerRoleType role, eStylishType type) {
    if (type == eST_Hair) {
        return RandomTool::GetRandValue(1, StylishConfigTool::GetMaxHairCnt(role));
    }
    const auto row = RandomTool::GetListValue(StylishConfigTool::GetAllStylishConfig(role, type));
    return row ? row->Param : 1;
}

}  // namespace

WM_COMPONENT(PlayerAvatar);

void PlayerAvatar::Describe(Fields& fields) {
    fields.Add("playerRoleType", playerRoleType);
}

void PlayerAvatar::Awake() {
    actorAvatar = MakeRef<ActorAvatar>(node, playerRoleType);
    Refresh();
}

void PlayerAvatar::Update() {
    if (actorAvatar && !refresh) {
        Refresh();
    }
}

void PlayerAvatar::Refresh() {
    // A showcase may stand in a scene that is shown before the tables are loaded.
    if (StylishConfigMgr::Instance().config.empty()) {
        StylishConfigMgr::Instance().Init("stylish");
    }
    const auto outfit = MakeRef<MSG::MsgPlayerAvatarInfo>();
    for (const eStylishType type : kStylishTypes) {
        AvatarTool::SetAvatarInfo(*outfit, playerRoleType, type, DrawPart(playerRoleType, type));
    }
    if (RandomTool::GetRandValue(0, 1) == 0) {
        outfit->hat = 0;
    }
    outfit->accessory = 0;
    actorAvatar->Refresh(outfit);
    refresh = true;
}

}  // namespace wm
