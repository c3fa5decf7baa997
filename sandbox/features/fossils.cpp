// The fossil NPC wakes the pet that a fossil of the bag holds, and keeps the fossil.

#include "config/item_config.h"
#include "config/item_enums.h"
#include "engine/base/checked.h"
#include "protocol/world/npc.pb.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/npcs.h"
#include "sandbox/features/pet_rules.h"
#include "sandbox/features/pets.h"
#include "sandbox/server/tables.h"

namespace wm::sandbox {
namespace {

constexpr std::uint32_t kRefused = 1;
constexpr std::uint32_t kWokenLevel = 1;

void WakeFossil(Session& session, const MSG::MsgNpcSelectCommandReq& request,
                MSG::MsgNpcSelectCommandRes& reply) {
    const Ref<ItemConfig> fossil =
        Table<ItemConfig>(session.Server(), "Item").GetConfig(request.param1, false);
    // The refusal stands from the start, and only a pet that was really added clears it.
    reply.errorCode = kRefused;
    // TakeItem comes last because it changes the bag: an unknown item or one of another type is
    // refused before anything is taken.
    if (!fossil || fossil->ItemType != eItemType::eIT_GiveNpcPetFossil || !TakeItem(session, fossil->ID, 1)) {
        return;
    }
    const auto species = Truncate<std::uint32_t>(fossil->Param1);
    if (AddPet(session, MakePet(session.Server(), species, kWokenLevel))) {
        reply.errorCode = 0;
    } else {
        // The fossil has already left the bag here, so a failed AddPet has to hand it back or the
        // player would lose it for nothing.
        GiveItem(session, fossil->ID, 1);
    }
}

WM_SANDBOX_NPC_COMMAND(eNpcCommandType::eNCT_GiveNpcItem, WakeFossil);

}  // namespace
}  // namespace wm::sandbox
