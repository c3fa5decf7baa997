// Drawing a new nature for gold and a given-up pet of the rank that the changed pet's rank asks for. The
// drawn nature waits until the player keeps or refuses it; a request that cannot be met gets no reply.

#include "pets/tables/pet_config.h"
#include "pets/tables/pet_wash_character_config.h"
#include "protocol/pets/characteristic.pb.h"
#include "protocol/pets/pet_pos.pb.h"
#include "sandbox/features/pets.h"
#include "sandbox/features/wallet.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/tables.h"

namespace wm::sandbox {
namespace {

// Drawn natures run from 1 to this number, which leaves zero free to mean that no draw is waiting.
constexpr std::uint32_t kNatureCount = 24;
constexpr std::uint32_t kGoldAndPet = 2;
// Steps through the natures so that every run draws the same ones.
constexpr std::uint32_t kDrawStride = 7;

// One draw can wait at a time, and a later draw overwrites it. A nonzero drawn marks petId as
// waiting for an answer. The handlers never set made back, so the sequence of draws goes on from
// where it stood.
struct NatureDraws {
    static constexpr char kSection[] = "nature_draws";
    std::uint32_t made = 0;
    std::uint64_t petId = 0;
    std::uint32_t drawn = 0;
};
WM_SANDBOX_SAVED(NatureDraws, made, petId, drawn);

NatureDraws& DrawsOf(Session& session) {
    return RoleOf(session).Section<NatureDraws>();
}

Ref<PetConfig> SpeciesOf(Session& session, const MSG::MsgPetInfo& pet) {
    return Table<PetConfig, int>(session.Server(), "pet").GetConfig(static_cast<int>(pet.petCfgId), false);
}

void OnDraw(Session& session, const MSG::MsgPetChangeCharacteristicDrawReq& request) {
    if (request.useType != kGoldAndPet || !request.petPosInfo || !request.washPetPosInfo) {
        return;
    }
    const auto pet = PetInPlace(session, request.petPosInfo->container, request.petPosInfo->posIndex);
    const auto given =
        PetInPlace(session, request.washPetPosInfo->container, request.washPetPosInfo->posIndex);
    // The same pet in both places would be its own price, so that is refused along with eggs.
    if (!pet || !given || pet == given || pet->isEgg || given->isEgg) {
        return;
    }
    const auto species = SpeciesOf(session, *pet);
    const auto givenSpecies = SpeciesOf(session, *given);
    const auto price = species ? Table<PetWashCharacterConfig, ePetRank>(session.Server(), "PetWashCharacter")
                                     .GetConfig(species->Rank, false)
                               : nullptr;
    // The price row is found by the changed pet's rank, and the rank it names is compared with the
    // given pet's. Gold is taken by the last condition, so a request that fails an earlier one
    // costs nothing.
    if (!price || !givenSpecies || givenSpecies->Rank != price->NeedRankPet || given->getSign == 1 ||
        !TakeCurrency(session, eCurrencyType::eCT_Gold, price->CostGold)) {
        return;
    }
    if (!GiveUpPet(session, given->petObjId)) {
        return;
    }
    NatureDraws& draws = DrawsOf(session);
    ++draws.made;
    // The object id is kept rather than the place, because the answer comes in a later message
    // that names no place.
    draws.petId = pet->petObjId;
    // With nature 5 the first draw gives (5 + 7) % 24 + 1 = 13. If that is refused, the second
    // gives (5 + 14) % 24 + 1 = 20.
    draws.drawn = (pet->charactersticType + draws.made * kDrawStride) % kNatureCount + 1;
    MSG::MsgPetChangeCharacteristicDrawRes reply;
    reply.useType = request.useType;
    reply.petPosInfo = request.petPosInfo;
    reply.drawPetCharacteristic = draws.drawn;
    session.Send(MSG_PET_CHANGECHARACTERISTIC_DRAW_RES, reply);
}

void OnReplace(Session& session, const MSG::MsgPetChangeCharacteristicReplaceReq& request) {
    NatureDraws& draws = DrawsOf(session);
    // The pet may be gone since the draw; the waiting draw is then dropped without a reply.
    if (draws.drawn == 0 || !HasPet(session, draws.petId)) {
        draws.drawn = 0;
        return;
    }
    if (request.isReplace) {
        PetOf(session, draws.petId)->charactersticType = draws.drawn;
        SendPet(session, draws.petId);
    }
    // Kept or refused, the draw is used up, so a second answer to it stops at the check above.
    draws.drawn = 0;
    MSG::MsgPetChangeCharacteristicReplaceRes reply;
    reply.isReplace = request.isReplace;
    session.Send(MSG_PET_CHANGECHARACTERISTIC_REPLACE_RES, reply);
}

WM_SANDBOX_HANDLER(MSG_PET_CHANGECHARACTERISTIC_DRAW_REQ, OnDraw);
WM_SANDBOX_HANDLER(MSG_PET_CHANGECHARACTERISTIC_REPLACE_REQ, OnReplace);

}  // namespace
}  // namespace wm::sandbox
