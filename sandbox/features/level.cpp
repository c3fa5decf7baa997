/*
 * Keeps a role's level and experience and reports them to the client. The command and GiveExp both
 * go through SetLevel, which empties the session's notice, lets the LevelChanged hooks fill it in
 * and only then sends it.
 */
#include "sandbox/features/level.h"

#include "pets/tables/character_config.h"
#include "protocol/system/player.pb.h"
#include "sandbox/roles/online.h"
#include "sandbox/server/gm_commands.h"
#include "sandbox/server/tables.h"

namespace wm::sandbox {
namespace {

constexpr std::uint32_t kTopLevel = 100;

/// Early, since the client judges much else by the level.
constexpr int kSendOrder = -100;

void SetLevelCommand(Session& session, const GmArguments& arguments) {
    const std::uint32_t level = arguments.Number(0);
    // Cleared first, because SetLevel reports the experience as it stands.
    RoleOf(session).exp = 0;
    SetLevel(session, level);
}

WM_SANDBOX_HOOK_AT(BeforeEnterWorld, kSendOrder, SendLevel);
WM_SANDBOX_GM(setlv, SetLevelCommand);

}  // namespace

void SendLevel(Session& session) {
    MSG::PlayerBaseInfoSync sync;
    sync.level = RoleOf(session).level;
    sync.exp = RoleOf(session).exp;
    session.Send(MSG_PLAYER_BASE_INFO_SYNC, sync);
}

void SetLevel(Session& session, std::uint32_t level) {
    Role& role = RoleOf(session);
    // The notice stays in the session between calls, so it is emptied here lest values from an
    // earlier change go out again.
    MSG::MsgPlayerChangeLvSync& change = LevelChange(session) = {};
    change.fromLv = role.level;
    change.toLv = role.level = std::clamp(level, 1U, kTopLevel);
    if (change.toLv != change.fromLv) {
        Raise(SessionEvent::LevelChanged, session);
    }
    // A drop in level raises the event but sends no notice.
    if (change.toLv > change.fromLv) {
        session.Send(MSG_PLAYER_CHANGE_LV_SYNC, change);
    }
    SendLevel(session);
}

void GiveExp(Session& session, std::uint32_t amount) {
    const auto& levels = Table<CharacterConfig>(session.Server(), "Character");
    Role& role = RoleOf(session);
    role.exp += amount;
    std::uint32_t level = role.level;
    // The next level's row holds its price. With 130 experience at level 3 and a price of 120, the
    // role reaches level 4 and keeps 10.
    while (levels.IsContain(level + 1) && role.exp >= levels.GetConfig(level + 1)->Exp) {
        role.exp -= levels.GetConfig(++level)->Exp;
    }
    SetLevel(session, level);
}

MSG::MsgPlayerChangeLvSync& LevelChange(Session& session) {
    return session.State<MSG::MsgPlayerChangeLvSync>();
}

}  // namespace wm::sandbox
