// The item and the berry a pet holds. A held item comes from the bag and goes back to it.

#include "protocol/pets/carry_item.pb.h"
#include "protocol/pets/pet_pos.pb.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/pets.h"

namespace wm::sandbox {
namespace {

constexpr std::uint32_t kBerry = 2;

// Hands back the pet's own field by reference, so OnCarry and OnTakeOff read and write the slot in
// place. A wearType other than 2 means the carried item.
std::uint32_t& HeldIn(MSG::MsgPetInfo& pet, std::uint32_t wearType) {
    return wearType == kBerry ? pet.berryItemId : pet.carryItemId;
}

void OnCarry(Session& session, const MSG::MsgCarryItemReq& request) {
    const auto pet = PetInPlace(session, request.param1, request.param2);
    const auto item = FindItem(session, request.itemId);
    // TakeItem stands last so that one leaves the bag only after the other tests pass. A refusal
    // changes nothing and sends no reply.
    if (!pet || pet->isEgg || !item || !item->IsCarry ||
        item->IsBerry() != (request.wearItemType == kBerry) || !TakeItem(session, request.itemId, 1)) {
        return;
    }
    std::uint32_t& held = HeldIn(*pet, request.wearItemType);
    // 0 marks an empty slot. What the pet held goes back to the bag before the id is overwritten;
    // putting on the same item again takes one and returns one.
    if (held != 0) {
        GiveItem(session, held, 1);
    }
    held = request.itemId;
    SendPet(session, pet->petObjId);
    MSG::MsgCarryItemRes reply;
    reply.itemId = request.itemId;
    reply.param1 = request.param1;
    reply.param2 = request.param2;
    reply.wearItemType = request.wearItemType;
    session.Send(MSG_CARRY_ITEM_RES, reply);
}

void OnTakeOff(Session& session, const MSG::MsgPetTakeOffItemReq& request) {
    const auto pet = PetInPlace(session, request.petPosInfo->container, request.petPosInfo->posIndex);
    std::uint32_t* held = pet ? &HeldIn(*pet, request.wearItemType) : nullptr;
    if (!held || *held == 0) {
        return;
    }
    // The id is read through the pointer, so the item must be given before the slot is cleared;
    // SendPet then shows the empty slot.
    GiveItem(session, *held, 1);
    *held = 0;
    SendPet(session, pet->petObjId);
    MSG::MsgPetTakeOffItemRes reply;
    reply.petPosInfo = request.petPosInfo;
    reply.wearItemType = request.wearItemType;
    session.Send(MSG_PET_TAKEOFF_ITEM_RES, reply);
}

WM_SANDBOX_HANDLER(MSG_CARRY_ITEM_REQ, OnCarry);
WM_SANDBOX_HANDLER(MSG_PET_TAKEOFF_ITEM_REQ, OnTakeOff);

}  // namespace
}  // namespace wm::sandbox
