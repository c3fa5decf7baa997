// Degree items worn one at a time from the bag, as many as the degree asks for.

#include "protocol/pets/degree.pb.h"
#include "protocol/pets/pet_pos.pb.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/pets.h"

namespace wm::sandbox {
namespace {

constexpr int kItemsPerDegree = 5;

void OnWearDegreeItem(Session& session, const MSG::MsgPetDegreeWearItemReq& request) {
    const auto pet = PetInPlace(session, request.petPosInfo->container, request.petPosInfo->posIndex);
    const auto item = FindItem(session, request.itemId);
    if (!pet || pet->isEgg || !item || item->ItemType != eItemType::eIT_UpDegreeMaterial ||
        pet->degreeItemId.Contains(request.itemId) || pet->degreeItemId.Count() >= kItemsPerDegree ||
        !TakeItem(session, request.itemId, 1)) {
        return;
    }
    pet->degreeItemId.push_back(request.itemId);
    SendPet(session, pet->petObjId);
    MSG::MsgPetDegreeWearItemRes reply;
    reply.petPosInfo = request.petPosInfo;
    reply.itemId = request.itemId;
    session.Send(MSG_PET_DEGREE_WEAR_ITEM_RES, reply);
}

WM_SANDBOX_HANDLER(MSG_PET_DEGREE_WEAR_ITEM_REQ, OnWearDegreeItem);

}  // namespace
}  // namespace wm::sandbox
