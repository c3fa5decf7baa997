// A star step asks for its level and costs the material and the gold of its row; a merge gives up its
// material pets. Every request is answered, so that the client's button comes back.

#include "pets/tables/pet_config.h"
#include "pets/tables/pet_up_star_lv_config.h"
#include "protocol/pets/pet_upgrade.pb.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/pets.h"
#include "sandbox/features/wallet.h"
#include "sandbox/server/tables.h"

namespace wm::sandbox {
namespace {

// Finds the row of the step that leads on from the pet's present star and sub-star, for the first
// of its species' types. Null means that there is no such step: the species is unknown or has no
// type, or no row fits. OnRaiseStar takes that as a refusal.
Ref<PetUpStarLvConfig> StepOf(Session& session, const MSG::MsgPetInfo& pet) {
    const auto species = Table<PetConfig, int>(session.Server(), "pet").GetConfig(pet.petCfgId, false);
    if (!species || species->Type.empty()) {
        return nullptr;
    }
    for (const Ref<PetUpStarLvConfig>& row :
         Table<PetUpStarLvConfig>(session.Server(), "PetUpStarLv").config.Values()) {
        if (row->Star == pet.star && row->SubStar == pet.subStar &&
            row->IsHavePetType(species->Type.front())) {
            return row;
        }
    }
    return nullptr;
}

/// Only the first material of a row counts.
bool CanPay(Session& session, const PetUpStarLvConfig& step) {
    // A row with no item or no number asks for gold alone. Pay tests the same two lists, and the
    // two must stay in step.
    const bool hasMaterial = step.NeedItem.empty() || step.ItemNumber.empty() ||
                             ItemCount(session, step.NeedItem.front()) >= step.ItemNumber.front();
    return hasMaterial && Balance(session, eCurrencyType::eCT_Gold) >= step.CostGold;
}

// Relies on CanPay having agreed beforehand, as the results of both takings are ignored.
void Pay(Session& session, const PetUpStarLvConfig& step) {
    if (!step.NeedItem.empty() && !step.ItemNumber.empty()) {
        TakeItem(session, step.NeedItem.front(), step.ItemNumber.front());
    }
    TakeCurrency(session, eCurrencyType::eCT_Gold, step.CostGold);
}

bool Merge(Session& session, const List<std::uint64_t>& materials) {
    // An empty list passes, so a step without material pets goes through.
    for (const std::uint64_t material : materials) {
        if (!HasPet(session, material) || !GiveUpPet(session, material)) {
            return false;
        }
    }
    return true;
}

void OnRaiseStar(Session& session, const MSG::MsgPetTeamUpgrateStarReq& request) {
    const auto pet = PetOf(session, request.petId);
    const Ref<PetUpStarLvConfig> step = StepOf(session, *pet);
    // The tests run from left to right, and step must come first because it may be null. A row
    // whose LvLimit is 0 can't be taken at any level.
    const bool isReady = step && step->LvLimit != 0 && pet->level >= step->LvLimit && CanPay(session, *step);
    // Pets are given up only when level and costs are met, and the material and gold go only after
    // RaiseStar has succeeded. Pay uses the row found before the raise, since StepOf would by now
    // look for the step after it.
    if (isReady && Merge(session, request.materialPetId) && RaiseStar(session.Server(), *pet)) {
        Pay(session, *step);
        SendPet(session, request.petId);
    }
    // Sent on success and refusal alike. The star is read from the pet after the attempt, so a pet
    // that wasn't ready comes back with the star it had.
    MSG::MsgPetTeamUpgrateStarRes reply;
    reply.petId = request.petId;
    reply.star = pet->star;
    session.Send(MSG_PET_TEAM_UPGRATE_STAR_RES, reply);
}

WM_SANDBOX_HANDLER(MSG_PET_TEAM_UPGRATE_STAR_REQ, OnRaiseStar);

}  // namespace
}  // namespace wm::sandbox
