// The hatchery: two parents left with the hatch NPC make an egg after a while, the egg NPC hands it over, and
// an egg carried in the team hatches once it has been carried for its species' hatching time. Both go by the
// server's clock, walking or standing, as the client counts its eggs each second.

#include <utility>

#include "config/const_value_config.h"
#include "items/currency/currency_type.h"
#include "pets/pet_enums.h"
#include "pets/tables/pet_config.h"
#include "protocol/pets/hatch.pb.h"
#include "protocol/pets/pet_collection.pb.h"
#include "sandbox/features/dex.h"
#include "sandbox/features/pets.h"
#include "sandbox/features/wallet.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/gm_commands.h"
#include "sandbox/server/tables.h"

namespace wm::sandbox {
namespace {

using Pet = Ref<MSG::MsgPetInfo>;

constexpr std::uint32_t kBreedSeconds = 60;
constexpr std::uint32_t kFemale = 2;
constexpr std::uint32_t kHalfTimeAbilities[] = {86, 156};
constexpr double kEggTickSeconds = 1;

struct Hatchery {
    static constexpr char kSection[] = "hatchery";
    Pet first;
    Pet second;
    /// By the server's clock; 0 while no pair breeds.
    std::uint32_t eggReadyAt = 0;
    std::uint32_t eggSpecies = 0;
    bool hasEgg = false;
    /// When the team's eggs were last counted on.
    std::uint32_t eggsCountedAt = 0;
};

WM_SANDBOX_SAVED(Hatchery, first, second, eggReadyAt, eggSpecies, hasEgg, eggsCountedAt);

Hatchery& HatcheryOf(Session& session) {
    return RoleOf(session).Section<Hatchery>();
}

Ref<PetConfig> SpeciesOf(Session& session, std::uint32_t species) {
    return Table<PetConfig, int>(session.Server(), "pet").GetConfig(static_cast<int>(species), false);
}

void SendParents(Session& session) {
    const Hatchery& hatchery = HatcheryOf(session);
    MSG::MsgHatchPetInfoRes info;
    info.hatchPet1 = hatchery.first;
    info.hatchPet2 = hatchery.second;
    session.Send(MSG_HATCHPET_INFO_RES, info);
}

void SendEggState(Session& session) {
    MSG::MsgHatchPetHatchEggInfoRes info;
    info.isHaveEgg = HatcheryOf(session).hasEgg;
    session.Send(MSG_HATCHPET_HATCHEGG_INFO_RES, info);
}

// The rule that the hatch window explains: a shared egg group and two sexes, or one Morvex with anyone.
bool CanBreed(Session& session, const MSG::MsgPetInfo& one, const MSG::MsgPetInfo& other) {
    using enum ePetEggGroupType;
    const Ref<PetConfig> first = SpeciesOf(session, one.petCfgId);
    const Ref<PetConfig> second = SpeciesOf(session, other.petCfgId);
    if (!first || !second || first->EggGroup.Contains(ePEGT_Undiscovered) ||
        second->EggGroup.Contains(ePEGT_Undiscovered)) {
        return false;
    }
    const bool firstMorvex = first->EggGroup.Contains(ePEGT_Mimic);
    const bool secondMorvex = second->EggGroup.Contains(ePEGT_Mimic);
    if (firstMorvex || secondMorvex) {
        return firstMorvex != secondMorvex;
    }
    const bool shareGroup =
        second->EggGroup.Any([&](ePetEggGroupType group) { return first->EggGroup.Contains(group); });
    return shareGroup && one.sex != other.sex;
}

// The egg is of the mother's species, or else of the first parent's.
void StartBreeding(Session& session) {
    Hatchery& hatchery = HatcheryOf(session);
    hatchery.eggReadyAt = 0;
    if (!hatchery.first || !hatchery.second || hatchery.hasEgg ||
        !CanBreed(session, *hatchery.first, *hatchery.second)) {
        return;
    }
    const Pet& mother = hatchery.second->sex == kFemale ? hatchery.second : hatchery.first;
    hatchery.eggSpecies = mother->petCfgId;
    hatchery.eggReadyAt = session.Server().Now() + kBreedSeconds;
}

void LayEggIfDue(Session& session) {
    Hatchery& hatchery = HatcheryOf(session);
    if (hatchery.eggReadyAt == 0 || session.Server().Now() < hatchery.eggReadyAt) {
        return;
    }
    hatchery.eggReadyAt = 0;
    hatchery.hasEgg = true;
    SendEggState(session);
}

void Hatch(Session& session, const Pet& egg) {
    egg->isEgg = false;
    RecordCatch(session, *egg);
    SendPet(session, egg->petObjId);
    SendDex(session);
    MSG::MsgPetEggHatchSync sync;
    sync.petInfo = egg;
    session.Send(MSG_PET_EGG_HATCH_SYNC, sync);
}

bool HalvesHatching(const List<Pet>& team) {
    return team.Any([](const Pet& pet) {
        return !pet->isEgg &&
               std::ranges::find(kHalfTimeAbilities, pet->abilityType) != std::end(kHalfTimeAbilities);
    });
}

/// Adds the seconds since the last count to the team's eggs, or all that they need.
void WarmEggs(Session& session, bool finishAll) {
    Hatchery& hatchery = HatcheryOf(session);
    const std::uint32_t now = session.Server().Now();
    const std::uint32_t carried = hatchery.eggsCountedAt == 0 ? 0 : now - hatchery.eggsCountedAt;
    hatchery.eggsCountedAt = now;
    const List<Pet> team = TeamOf(session);
    const std::uint32_t seconds = HalvesHatching(team) ? carried * 2 : carried;
    for (const Pet& pet : team) {
        if (const Ref<PetConfig> species = pet->isEgg ? SpeciesOf(session, pet->petCfgId) : nullptr) {
            pet->hatchPetEggSeconds = finishAll ? species->HatchStep : pet->hatchPetEggSeconds + seconds;
        }
    }
}

/// Warms the team's eggs, and hatches those that are done.
void CountEggs(Session& session, bool finishAll) {
    WarmEggs(session, finishAll);
    for (const Pet& pet : TeamOf(session)) {
        const Ref<PetConfig> species = pet->isEgg ? SpeciesOf(session, pet->petCfgId) : nullptr;
        if (species && pet->hatchPetEggSeconds >= species->HatchStep) {
            Hatch(session, pet);
        }
    }
}

void OnWalked(Session& session);

/// Whether the session's egg clock runs; a re-entry into the world starts no second one.
struct EggClock {
    bool isRunning = false;
};

void TickEggs(Session& session) {
    session.After(kEggTickSeconds, [](Session& later) {
        if (FindRole(later)) {
            OnWalked(later);
        }
        TickEggs(later);
    });
}

void OnEnterWorld(Session& session) {
    HatcheryOf(session).eggsCountedAt = session.Server().Now();
    if (!std::exchange(session.State<EggClock>().isRunning, true)) {
        TickEggs(session);
    }
    SendParents(session);
    SendEggState(session);
    LayEggIfDue(session);
}

// The time since the last count counts too, as the client counted it.
void OnLeaveWorld(Session& session) {
    WarmEggs(session, false);
}

// A step counts at once, so that an egg that is done hatches in front of the player.
void OnWalked(Session& session) {
    LayEggIfDue(session);
    CountEggs(session, false);
}

void OnPutPet(Session& session, const MSG::MsgHatchPetPutPetReq& request) {
    Hatchery& hatchery = HatcheryOf(session);
    const Pet pet = PetInPlace(session, request.containerType, request.posIndex);
    if (!pet || pet->isEgg || (hatchery.first && hatchery.second) || !GiveUpPet(session, pet->petObjId)) {
        throw Error("That pet cannot be left at the hatchery");
    }
    (hatchery.first ? hatchery.second : hatchery.first) = pet;
    StartBreeding(session);
    SendParents(session);
    MSG::MsgHatchPetPutPetRes reply;
    reply.petPetInfo = pet;
    session.Send(MSG_HATCHPET_PUTPET_RES, reply);
}

void OnGetPet(Session& session, const MSG::MsgHatchPetGetPetReq& request) {
    Hatchery& hatchery = HatcheryOf(session);
    Pet& place = request.hatchPos == 1 ? hatchery.first : hatchery.second;
    const auto fee = Table<ConstValueConfig, std::string>(session.Server(), "ConstValue")
                         .GetConfig("Hatch_GetPetCostGold")
                         ->GetUIntValue();
    if (!place || (request.hatchPos != 1 && request.hatchPos != 2)) {
        throw Error(Format("There is no parent at {0}", request.hatchPos));
    }
    if (!TakeCurrency(session, eCurrencyType::eCT_Gold, fee)) {
        throw Error("Too little gold to take a parent back");
    }
    const Pet pet = std::exchange(place, nullptr);
    AddPet(session, pet);
    hatchery.eggReadyAt = 0;
    SendParents(session);
    MSG::MsgHatchPetGetPetRes reply;
    reply.petPetInfo = pet;
    session.Send(MSG_HATCHPET_GETPET_RES, reply);
}

void OnGetEgg(Session& session, const MSG::MsgHatchPetGetHatchEggReq&) {
    Hatchery& hatchery = HatcheryOf(session);
    MSG::MsgHatchPetGetHatchEggRes reply;
    if (!hatchery.hasEgg) {
        reply.errorCode = 1;
        session.Send(MSG_HATCHPET_GET_HATCHEGG_RES, reply);
        return;
    }
    const Pet egg = MakePet(session.Server(), hatchery.eggSpecies, 1);
    egg->isEgg = true;
    egg->hatchPetEggSeconds = 0;
    if (!AddPet(session, egg)) {
        reply.errorCode = 2;
        session.Send(MSG_HATCHPET_GET_HATCHEGG_RES, reply);
        return;
    }
    hatchery.hasEgg = false;
    StartBreeding(session);
    SendEggState(session);
    reply.hatchEggInfo = AsSent(egg);
    session.Send(MSG_HATCHPET_GET_HATCHEGG_RES, reply);
}

/// "layegg": the parents' egg is ready now.
void LayEggCommand(Session& session, const GmArguments&) {
    if (HatcheryOf(session).eggReadyAt != 0) {
        HatcheryOf(session).eggReadyAt = session.Server().Now();
        LayEggIfDue(session);
    }
}

/// "hatchegg": every egg of the team hatches.
void HatchEggCommand(Session& session, const GmArguments&) {
    CountEggs(session, true);
}

WM_SANDBOX_HOOK_AT(EnterWorld, 1, OnEnterWorld);
WM_SANDBOX_HOOK(Walked, OnWalked);
WM_SANDBOX_HOOK(LeaveWorld, OnLeaveWorld);
WM_SANDBOX_HANDLER(MSG_HATCHPET_PUTPET_REQ, OnPutPet);
WM_SANDBOX_HANDLER(MSG_HATCHPET_GETPET_REQ, OnGetPet);
WM_SANDBOX_HANDLER(MSG_HATCHPET_GET_HATCHEGG_REQ, OnGetEgg);
WM_SANDBOX_GM(layegg, LayEggCommand);
WM_SANDBOX_GM(hatchegg, HatchEggCommand);

}  // namespace
}  // namespace wm::sandbox
