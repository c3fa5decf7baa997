/*
 * Holds one wild pet per session between the offer and the client's answer, and starts a battle
 * with that pet's id and level when the answer is yes.
 */
#include "sandbox/features/field_pets.h"

#include "protocol/pets/pet_info.pb.h"
#include "protocol/world/field_pet.pb.h"
#include "sandbox/battle/battle.h"
#include "sandbox/server/handlers.h"

// The offer lasts while the connection does; a new login forgets it.
namespace wm::sandbox {
namespace {

struct Offer {
    MSG::MsgFieldPetInfoSync pet;
};

void OnAnswer(Session& session, const MSG::MsgFieldPetContinueFightReq& request) {
    // Taking the pet out leaves an empty offer behind, so a second answer finds petCfgId 0 and
    // starts no second battle.
    const MSG::MsgFieldPetInfoSync pet = std::exchange(session.State<Offer>().pet, {});
    session.Send(MSG_FIELDPET_CONTINUEFIGHT_RES, MSG::MsgFieldPetContinueFightRes());
    if (request.isContinueFight && pet.petCfgId != 0) {
        StartWildBattle(session, pet.petCfgId, pet.petLv);
    }
}

WM_SANDBOX_HANDLER(MSG_FIELDPET_CONTINUEFIGHT_REQ, OnAnswer);

}  // namespace

void OfferToGoOn(Session& session, const MSG::MsgPetInfo& wildPet) {
    MSG::MsgFieldPetInfoSync& offer = session.State<Offer>().pet;
    offer.petCfgId = wildPet.petCfgId;
    offer.petLv = wildPet.level;
    offer.isShiny = wildPet.isShiny;
    session.Send(MSG_FIELDPET_INFO_SYNC, offer);
}

}  // namespace wm::sandbox
