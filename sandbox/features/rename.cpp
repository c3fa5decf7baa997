// A new name for a rename card.
#include "protocol/system/player.pb.h"
#include "sandbox/features/inventory.h"
#include "sandbox/roles/new_role.h"
#include "sandbox/roles/online.h"

namespace wm::sandbox {
namespace {

constexpr std::uint32_t kRenameCard = 200005;

void OnRename(Session& session, const MSG::MsgPlayerChangeNameReq& request) {
    Role& role = RoleOf(session);
    NameCheck check = CheckRoleName(session.Server(), request.rolename);
    // The card is taken only once the name is known to be free, so a refused name costs no card; a
    // free name without a card turns into Failed.
    if (check == NameCheck::Free && !TakeItem(session, kRenameCard, 1)) {
        check = NameCheck::Failed;
    }
    if (check == NameCheck::Free) {
        role.name = request.rolename;
    }
    MSG::MsgPlayerChangeNameRes reply;
    reply.errorCode = static_cast<int>(check);
    // After a refusal this is still the old name, as the role's name changes only when both checks
    // pass.
    reply.rolename = role.name;
    session.Send(MSG_PLAYER_CHANGE_NAME_RES, reply);
}

WM_SANDBOX_HANDLER(MSG_PLAYER_CHANGE_NAME_REQ, OnRename);

}  // namespace
}  // namespace wm::sandbox
