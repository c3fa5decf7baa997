/*
 * Keeps the saved list of species a role has owned and shows its size to others. RecordCatch adds
 * to it and reports new kinds to the achievements and the opening week; SendDex gives the client
 * the whole list before the role enters the world.
 */
#include "sandbox/features/dex.h"

#include "protocol/pets/dex.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "sandbox/features/achievements.h"
#include "sandbox/features/seven_day.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"

namespace wm::sandbox {
namespace {

struct Dex {
    static constexpr char kSection[] = "dex";
    OrderedMap<std::uint32_t, Ref<MSG::MsgPetDexInfo>> records;
};
WM_SANDBOX_SAVED(Dex, records);

WM_SANDBOX_HOOK(BeforeEnterWorld, SendDex);

}  // namespace

void RecordCatch(Session& session, const MSG::MsgPetInfo& pet) {
    auto& records = RoleOf(session).Section<Dex>().records;
    // TryAdd leaves an existing record in place, so a second pet of a species updates that record
    // and does not count as a new kind.
    const bool isNewKind = records.TryAdd(pet.petCfgId, MakeRef<MSG::MsgPetDexInfo>());
    MSG::MsgPetDexInfo& record = *records.At(pet.petCfgId);
    record.petId = pet.petCfgId;
    record.isCatched = true;
    // Once shiny, the record stays so: a plain pet of the same species caught later does not clear
    // the mark.
    record.isShiny = record.isShiny || pet.isShiny;
    if (isNewKind) {
        const auto kinds = static_cast<std::uint32_t>(records.Count());
        // The total number of kinds is passed, not a step of one; the new record is already in it.
        ReachAchievement(session, eAchievementType::eAT_PetDex, kinds);
        ReachOpeningWeek(session, eOpenServAtyType::eOSAT_PetDex, kinds);
    }
}

bool HasCaught(Session& session, std::uint32_t species) {
    const auto* record = RoleOf(session).Section<Dex>().records.Find(species);
    return record && (*record)->isCatched;
}

std::uint32_t DexCount(Role& role) {
    return static_cast<std::uint32_t>(role.Section<Dex>().records.Count());
}

std::uint32_t ShownDexCount(Role* role, std::uint64_t playerId, std::uint32_t level) {
    if (role) {
        return DexCount(*role);
    }
    constexpr std::uint32_t kFewest = 3;
    constexpr std::uint64_t kSpreadSeed = 97;
    constexpr std::uint32_t kSpread = 9;
    const auto spread = static_cast<std::uint32_t>(playerId % kSpreadSeed);
    // Level 21 and id 1000 give 3 + 10 + 3 = 16, as 1000 % 97 = 30 and 30 % 9 = 3. Nothing is
    // random, so the same player shows the same number at each look until his level changes it.
    return kFewest + level / 2 + spread % kSpread;
}

void SendDex(Session& session) {
    MSG::MsgPetDexSync sync;
    sync.petDex = RoleOf(session).Section<Dex>().records.Values();
    session.Send(MSG_PETDEX_SYNC, sync);
}

}  // namespace wm::sandbox
