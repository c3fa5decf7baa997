/*
 * Reads the pets of an NPC's line-up from table rows and turns a pet id into a species. Loading
 * touches a field only when its cell has text, so an empty cell leaves the struct's default in
 * place. Relative ids are resolved at each GetPetId call, from the first pet that MiscMgr reports
 * at that moment.
 */
#include "world/npc/fight/npc_pet_config.h"

#include "app/values/misc_mgr.h"
#include "config/config_registry.h"

namespace wm {

WM_CONFIG_TABLE(NpcPetConfigMgr);

namespace {

// A relative id picks one of the nine starters, counted on from the player's first pet.
constexpr std::uint32_t kRelativeBase = 9994;
constexpr std::uint32_t kStarterCount = 9;

template <class T>
void ReadIfPresent(const ConfigBase& row, std::string_view column, T& field) {
    if (!row.GetString(column).empty()) {
        row.Read(column, field);
    }
}

}  // namespace

void NpcPetFightInfoConfig::Load(const ConfigBase& row) {
    ReadIfPresent(row, "PetId", petId);
    ReadIfPresent(row, "Level", Level);
    ReadIfPresent(row, "SexType", SexType);
    ReadIfPresent(row, "Star", Star);
    ReadIfPresent(row, "Degree", Degree);
    ReadIfPresent(row, "Train", Train);
    ReadIfPresent(row, "Intimacy", Intimacy);
    ReadIfPresent(row, "Ability", Ability);
    ReadIfPresent(row, "SkillId", SkillId);
    ReadIfPresent(row, "CarryItemId", CarryItemId);
    PetAddValueCfg.Load(row);
}

std::uint32_t NpcPetFightInfoConfig::GetPetId() const {
    if (petId < kRelativePetId) {
        return petId;
    }
    const std::uint32_t first = MiscMgr::Instance().GetFirstPetCfgId();
    // With a first pet of 1, id 10003 gives (1 + 10003 - 9994) % 9 = 1, the first pet itself. Id
    // 10002 leaves remainder 0, which stands for 9.
    const std::uint32_t remainder = (first + petId - kRelativeBase) % kStarterCount;
    return remainder == 0 ? kStarterCount : remainder;
}

void NpcPetConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, NpcId, Difficulty);
    NpcPetFightInfoCfg.Load(*this);
}

}  // namespace wm
