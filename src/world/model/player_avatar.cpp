/*
 * Dresses a role model by drawing a style for each slot and passing the whole outfit to its
 * ActorAvatar. Awake creates that avatar and then draws the first outfit; calling Refresh later
 * draws another. Refresh uses the avatar without a check, so it must not run before Awake.
 */
#include "world/model/player_avatar.h"

#include "core/random_tool.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "protocol/world/avatar.pb.h"
#include "social/fashion/stylish_config_tool.h"
#include "social/fashion/stylish_store_config.h"
#include "world/model/actor_avatar.h"
#include "world/model/avatar_tool.h"
#include "world/npc/store/npc_store_config.h"

namespace wm {
namespace {

using enum eStylishType;

// An id from 1 to the number of styles, which the tables number from 1.
std::uint32_t DrawPart(ePlayerRoleType role, eStylishType type) {
    // Hair is counted by its own call, the other slots by their table rows. With a count of 0 or 1
    // the answer is 1 and nothing is drawn, which keeps the range valid.
    const int count = type == eST_Hair ? StylishConfigTool::GetMaxHairCnt(role)
                                       : StylishConfigTool::GetAllStylishConfig(role, type).Count();
    return static_cast<std::uint32_t>(count < 2 ? 1 : RandomTool::GetRandValue(1, count));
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
    if (NpcHairStoreConfigMgr::Instance().config.empty()) {
        StylishConfigMgr::Instance().Init("stylish");
        NpcHairStoreConfigMgr::Instance().Init("scene/npchairstore");
        StylishStoreConfigMgr::Instance().Init("stylishstore");
    }
    const auto outfit = MakeRef<MSG::MsgPlayerAvatarInfo>();
    for (const eStylishType type : kStylishTypes) {
        AvatarTool::SetAvatarInfo(*outfit, playerRoleType, type, DrawPart(playerRoleType, type));
    }
    // The loop has drawn a hat and an accessory like any other slot. One draw in two takes the hat
    // off again, and the accessory is cleared each time.
    if (RandomTool::GetRandValue(0, 1) == 0) {
        outfit->hat = 0;
    }
    outfit->accessory = 0;
    actorAvatar->Refresh(outfit);
    refresh = true;
}

}  // namespace wm
