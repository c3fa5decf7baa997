// Evolving a pet into the next form of its chain, at its level and with its materials. The hour of a form
// that evolves only by day or by night and the friendship it needs are left to the client's checks. A form
// that needs nothing but a level comes by itself.

#include "sandbox/features/evolution.h"

#include "pets/tables/pet_evolution_config.h"
#include "protocol/pets/pet_growth.pb.h"
#include "protocol/pets/pet_upgrade.pb.h"
#include "sandbox/features/dex.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/pets.h"
#include "sandbox/server/tables.h"

namespace wm::sandbox {
namespace {

bool HasMaterials(Session& session, const PetEvolutionConfig& form) {
    for (int index = 0; index < form.ItemId.Count(); ++index) {
        const std::uint32_t need = form.ItemNumber.HasIndex(index) ? form.ItemNumber[index] : 0;
        if (form.ItemId[index] != 0 && ItemCount(session, form.ItemId[index]) < need) {
            return false;
        }
    }
    return true;
}

void TakeMaterials(Session& session, const PetEvolutionConfig& form) {
    for (int index = 0; index < form.ItemId.Count(); ++index) {
        if (form.ItemId[index] != 0 && form.ItemNumber.HasIndex(index)) {
            TakeItem(session, form.ItemId[index], form.ItemNumber[index]);
        }
    }
}

Ref<MSG::MsgPetEvolutionInfo> Evolve(Session& session, MSG::MsgPetInfo& pet, const PetEvolutionConfig& form) {
    const auto evolution = MakeRef<MSG::MsgPetEvolutionInfo>();
    evolution->fromPetCfgId = pet.petCfgId;
    evolution->evolvedPetCfgId = form.ID;
    evolution->petSexType = pet.sex;
    evolution->isShiny = pet.isShiny;
    evolution->petId = pet.petObjId;
    // The new form's greater health comes on top of what the pet had.
    const std::uint32_t oldMaxHp = PetStat(session.Server(), pet, ePetValueType::ePVT_Hp);
    pet.petCfgId = form.ID;
    const std::uint32_t newMaxHp = PetStat(session.Server(), pet, ePetValueType::ePVT_Hp);
    pet.hp = std::min(newMaxHp, pet.hp + (newMaxHp > oldMaxHp ? newMaxHp - oldMaxHp : 0));
    SendPet(session, pet.petObjId);
    // The new form is owned now, so the dex has it.
    RecordCatch(session, pet);
    SendDex(session);
    return evolution;
}

/// Needs nothing but a level: no hour, friendship or material.
bool NeedsLevelAlone(const PetEvolutionConfig& form) {
    constexpr char kAnyHour[] = "-1";
    return form.EvolvedType == ePetEvolveType::ePT_LevelUp && form.MinimumHappiness <= 0 &&
           (form.DayTime.empty() || form.DayTime == kAnyHour) && form.ItemId.empty();
}

List<Ref<PetEvolutionConfig>> Forms(GameServer& server) {
    return Table<PetEvolutionConfig>(server, "petevolution").config.Values();
}

void OnEvolve(Session& session, const MSG::MsgPetTeamEvolutionReq& request) {
    if (!HasPet(session, request.petId)) {
        return;
    }
    const auto pet = PetOf(session, request.petId);
    const auto form =
        Table<PetEvolutionConfig>(session.Server(), "petevolution").GetConfig(request.evolvedPetCfgId, false);
    if (pet->isEgg || !form || form->FromSpecies != pet->petCfgId || pet->level < form->NeedLv ||
        !HasMaterials(session, *form)) {
        return;
    }
    TakeMaterials(session, *form);
    MSG::MsgPetTeamEvolutionRes reply;
    reply.petId = pet->petObjId;
    reply.evolutionInfo = Evolve(session, *pet, *form);
    session.Send(MSG_PET_TEAM_EVOLUTION_RES, reply);
}

WM_SANDBOX_HANDLER(MSG_PET_TEAM_EVOLUTION_REQ, OnEvolve);

}  // namespace

std::uint32_t LevelThatEvolves(GameServer& server, std::uint32_t species) {
    const Ref<PetEvolutionConfig> form = Forms(server).Find([&](const Ref<PetEvolutionConfig>& row) {
        return row->FromSpecies == species && NeedsLevelAlone(*row);
    });
    return form ? form->NeedLv : 0;
}

void EvolveByLevel(Session& session, std::uint64_t petId) {
    const Ref<MSG::MsgPetInfo> pet = PetOf(session, petId);
    const List<Ref<PetEvolutionConfig>> forms = Forms(session.Server());
    while (!pet->isEgg) {
        const Ref<PetEvolutionConfig> form = forms.Find([&](const Ref<PetEvolutionConfig>& row) {
            return row->FromSpecies == pet->petCfgId && NeedsLevelAlone(*row) && pet->level >= row->NeedLv;
        });
        if (!form) {
            return;
        }
        MSG::MsgPetEvolutionSync sync;
        sync.evolutionInfo = Evolve(session, *pet, *form);
        session.Send(MSG_PET_EVOLUTION_SYNC, sync);
    }
}

}  // namespace wm::sandbox
