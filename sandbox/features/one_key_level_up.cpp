// The one-key level-up feeds the bag's experience items, the least first, until the pet reaches the level
// that the player's level allows.

#include "engine/base/checked.h"
#include "pets/tables/character_config.h"
#include "protocol/pets/pet_pos.pb.h"
#include "protocol/pets/pet_upgrade.pb.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/pets.h"
#include "sandbox/roles/online.h"
#include "sandbox/server/tables.h"

namespace wm::sandbox {
namespace {

/// The experience items of the table, the weakest first.
List<Ref<ItemConfig>> ExpItems(Session& session) {
    // Collected afresh from the table on each request, so the list names item types and says
    // nothing of what the bag holds.
    List<Ref<ItemConfig>> items;
    for (const auto& [id, item] : Table<ItemConfig>(session.Server(), "Item").config) {
        if (item->ItemType == eItemType::eIT_Exp) {
            items.push_back(item);
        }
    }
    // Param1 is the experience that one item gives, so amounts of 500 and 100 come out as 100,
    // then 500.
    items.Sort([](const Ref<ItemConfig>& left, const Ref<ItemConfig>& right) {
        return left->Param1 < right->Param1;
    });
    return items;
}

// An empty place or an egg gets no answer. Otherwise one reply sums up the whole run, even when no
// item was taken and fromLv equals toLv.
void OnOneKeyLevelUp(Session& session, const MSG::MsgPetOneKeyUpLvReq& request) {
    const auto pet = PetInPlace(session, request.petPosInfo->container, request.petPosInfo->posIndex);
    const auto owner = Table<CharacterConfig>(session.Server(), "Character").GetConfig(RoleOf(session).level);
    if (!pet || pet->isEgg) {
        return;
    }
    MSG::MsgPetOneKeyUpLvRes reply;
    reply.petPosInfo = request.petPosInfo;
    reply.fromLv = pet->level;
    reply.skillInfoList = MakeRef<MSG::MsgPetLearnSkillInfoList>();
    for (const Ref<ItemConfig>& item : ExpItems(session)) {
        // The level is tested first, so no item is taken once the cap is reached. It is read again
        // each round and relies on GivePetExp raising it on this same pet. When TakeItem fails,
        // the next stronger item follows.
        while (pet->level < owner->SpriteMaxLv && TakeItem(session, item->ID, 1)) {
            const auto exp = Truncate<std::uint32_t>(item->Param1);
            const auto growth = GivePetExp(session, pet->petObjId, exp);
            // Counts each item in full: two of 100 and one of 500 make 700.
            reply.totalAddExp += exp;
            if (growth->skillInfoList) {
                reply.skillInfoList->skillInfo.Append(growth->skillInfoList->skillInfo);
            }
        }
    }
    reply.toLv = pet->level;
    session.Send(MSG_PET_ONEKEYUPLV_RES, reply);
}

WM_SANDBOX_HANDLER(MSG_PET_ONEKEYUPLV_REQ, OnOneKeyLevelUp);

}  // namespace
}  // namespace wm::sandbox
