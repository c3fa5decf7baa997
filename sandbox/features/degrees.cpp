// Degree charms are worn from the bag, one at a time or all that are held, as many as the degree lists; once
// all are worn, the degree rises for its gold. Charms are composed from their recipes.

#include "pets/tables/pet_advanced_composite_config.h"
#include "pets/tables/pet_advanced_config.h"
#include "pets/tables/pet_config.h"
#include "protocol/pets/degree.pb.h"
#include "protocol/pets/pet_pos.pb.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/pets.h"
#include "sandbox/features/wallet.h"
#include "sandbox/server/tables.h"

namespace wm::sandbox {
namespace {

using Pet = Ref<MSG::MsgPetInfo>;

// Null for a missing position, an empty place or an egg, so the handlers below need a single test
// to turn all three down.
Pet PetAt(Session& session, const Ref<MSG::MsgPetPosInfo>& position) {
    const Pet pet = position ? PetInPlace(session, position->container, position->posIndex) : nullptr;
    return pet && !pet->isEgg ? pet : nullptr;
}

// Finds the row for the pet's present degree: the one that lists what it must wear and pay to
// leave that degree. Null if the species is unknown or has no type, or if no row fits, as when the
// table goes no higher.
Ref<PetAdvancedConfig> DegreeOf(Session& session, const MSG::MsgPetInfo& pet) {
    const auto species = Table<PetConfig, int>(session.Server(), "pet").GetConfig(pet.petCfgId, false);
    if (!species || species->Type.empty()) {
        return nullptr;
    }
    for (const auto& row : Table<PetAdvancedConfig>(session.Server(), "PetAdvanced").config.Values()) {
        // Only the first type of the species decides. A pet with two types follows the rows of the
        // first, even if another row of the same level lists the second.
        if (row->AdvancedLevel == pet.degree && row->PetType.Contains(species->Type.front())) {
            return row;
        }
    }
    return nullptr;
}

// A charm fits if the degree lists it, the pet does not wear it yet and the bag holds at least
// one. Each id is worn once, so an id listed twice still needs one charm.
bool CanWear(Session& session, const MSG::MsgPetInfo& pet, const PetAdvancedConfig& degree,
             std::uint32_t itemId) {
    return degree.ItemId.Contains(itemId) && !pet.degreeItemId.Contains(itemId) &&
           ItemCount(session, itemId) > 0;
}

void OnWearDegreeItem(Session& session, const MSG::MsgPetDegreeWearItemReq& request) {
    const Pet pet = PetAt(session, request.petPosInfo);
    const auto degree = pet ? DegreeOf(session, *pet) : nullptr;
    // The tests run from left to right and TakeItem is last, so a charm leaves the bag only when
    // it can be worn.
    if (!degree || !CanWear(session, *pet, *degree, request.itemId) ||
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

// Wears whatever fits and passes over the rest: with three charms listed and two in the bag, those
// two are worn. The reply names the ones put on now and is sent even if there were none.
void OnQuickWear(Session& session, const MSG::MsgPetDegreeQuickWearItemReq& request) {
    const Pet pet = PetAt(session, request.petPosInfo);
    const auto degree = pet ? DegreeOf(session, *pet) : nullptr;
    if (!degree) {
        return;
    }
    MSG::MsgPetDegreeQuickWearItemRes reply;
    reply.petPosInfo = request.petPosInfo;
    for (const std::uint32_t itemId : degree->ItemId) {
        // Checked anew for each id, since the charms put on earlier in the loop already count as
        // worn.
        if (CanWear(session, *pet, *degree, itemId) && TakeItem(session, itemId, 1)) {
            pet->degreeItemId.push_back(itemId);
            reply.itemId.push_back(itemId);
        }
    }
    SendPet(session, pet->petObjId);
    session.Send(MSG_PET_DEGREE_QUICKWEAR_ITEM_RES, reply);
}

void OnDegreeUp(Session& session, const MSG::MsgPetDegreeUpReq& request) {
    const Pet pet = PetAt(session, request.petPosInfo);
    const auto degree = pet ? DegreeOf(session, *pet) : nullptr;
    // The level, the star and all the charms listed must be there. A degree that lists no charms
    // passes the last test.
    const bool isReady =
        degree && pet->level >= degree->LevelLimit && pet->star >= degree->StarLimit &&
        !degree->ItemId.Any([&](std::uint32_t itemId) { return !pet->degreeItemId.Contains(itemId); });
    // The gold is taken last, once the pet is ready, so a refused request costs nothing.
    if (!isReady || !TakeCurrency(session, eCurrencyType::eCT_Gold, degree->CostGold)) {
        return;
    }
    pet->degree += 1;
    // The charms are used up with the degree. The next row has its own list, which must be worn
    // from the start.
    pet->degreeItemId.clear();
    SendPet(session, pet->petObjId);
    MSG::MsgPetDegreeUpRes reply;
    reply.petPosInfo = request.petPosInfo;
    reply.petDegree = pet->degree;
    session.Send(MSG_PET_DEGREE_UP_RES, reply);
}

// Composes one item per request, in three steps: check the materials, take the gold, take the
// materials. Nothing is spent until the whole list has been checked.
void OnCompose(Session& session, const MSG::MsgPetDegreeCompositeReq& request) {
    const auto recipe = Table<PetAdvancedCompositeConfig>(session.Server(), "PetAdvancedComposite")
                            .GetConfig(request.cfgId, false);
    // The two lists are read side by side by index, so a recipe whose lengths differ is refused
    // before the loops.
    if (!recipe || recipe->NeedItem.Count() != recipe->NeedItemNumber.Count()) {
        return;
    }
    for (int index = 0; index < recipe->NeedItem.Count(); ++index) {
        if (ItemCount(session, recipe->NeedItem[index]) < recipe->NeedItemNumber[index]) {
            return;
        }
    }
    // Comes before the materials are taken: if the gold is short, the request ends with the bag
    // untouched.
    if (!TakeCurrency(session, eCurrencyType::eCT_Gold, recipe->CostGold)) {
        return;
    }
    for (int index = 0; index < recipe->NeedItem.Count(); ++index) {
        TakeItem(session, recipe->NeedItem[index], recipe->NeedItemNumber[index]);
    }
    GiveItem(session, recipe->CompositeItem, 1);
    MSG::MsgPetDegreeCompositeRes reply;
    reply.cfgId = request.cfgId;
    session.Send(MSG_PET_DEGREE_COMPOSITE_RES, reply);
}

WM_SANDBOX_HANDLER(MSG_PET_DEGREE_WEAR_ITEM_REQ, OnWearDegreeItem);
WM_SANDBOX_HANDLER(MSG_PET_DEGREE_QUICKWEAR_ITEM_REQ, OnQuickWear);
WM_SANDBOX_HANDLER(MSG_PET_DEGREE_UP_REQ, OnDegreeUp);
WM_SANDBOX_HANDLER(MSG_PET_DEGREE_COMPOSITE_REQ, OnCompose);

}  // namespace
}  // namespace wm::sandbox
