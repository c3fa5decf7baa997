/*
 * Loads the species rows, which other pet tables reach by species id, and answers questions about
 * their stats, skills and types. LoadByLine copies the columns and turns lists that hold only a
 * placeholder into empty ones, so later code can simply test for emptiness. OnLoaded groups the
 * rows by TieId; the tie lookup reads that index, while the dex and model lookups go through the
 * rows themselves.
 */
#include "pets/tables/pet_config.h"

namespace wm {

namespace {

// Species with a higher number still load and can be looked up; they are only left out of the dex
// size.
constexpr std::uint32_t kLastCountedDex = 499;

List<std::uint32_t> FormsIn(const ConfigBase& row, std::string_view column) {
    List<std::uint32_t> forms = row.GetList<std::uint32_t>(column);
    // A leading 0 empties the whole list, whatever follows it.
    if (!forms.empty() && forms.front() == 0) {
        forms.clear();
    }
    return forms;
}

List<int> SkillsIn(const ConfigBase& row, std::string_view column) {
    List<int> skills = row.GetList<int>(column);
    // Only a lone entry below 1 means none. A longer list keeps its zeros, since dropping one
    // would shift LearnSkillLv against LearnSkillId.
    if (skills.size() == 1 && skills.front() < 1) {
        skills.clear();
    }
    return skills;
}

}  // namespace

WM_CONFIG_TABLE(PetConfigMgr);

void PetConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, PetDex, IsSireth, IsMega, OriginName, ResourceName, Rank, TrainRank, Type, EggGroup);
    WM_READ_LANG_COLUMNS(Name, VKType, PetDexIntro);
    WM_READ_COLUMNS(Ability, HiddenAbility, LevelingRate, Height, Weight, IsHaveShiny);
    WM_READ_COLUMNS(HP, Attack, Defense, SpecialAttack, SpecialDefense, Speed, SumValue);
    WM_READ_COLUMNS(HPShiny, AttackShiny, DefenseShiny, SpecialAttackShiny, SpecialDefenseShiny, SpeedShiny);
    WM_READ_COLUMNS(SumValueShiny, PetStar, AtlasName, Generation, PetCry, PetMusic);
    WM_READ_COLUMNS(FollowNeedHappiness, FollowType, FollowSpeed, FollowScale, FollowOffset, IsWalking);
    WM_READ_COLUMNS(FollowIdleOffset, FollowRunOffset);
    HatchStep = GetUInt("HatchStep");
    TieId = GetUInt("TieId");
    MegaID = FormsIn(*this, "MegaID");
    SirethID = FormsIn(*this, "SirethID");
    InitSkill = SkillsIn(*this, "InitSkill");
    HatchSkill = SkillsIn(*this, "HatchSkill");
    LearnSkillLv = SkillsIn(*this, "LearnSkillLv");
    LearnSkillId = SkillsIn(*this, "LearnSkillId");
    TMSkill = SkillsIn(*this, "TMSkill");
    TutorSkill = SkillsIn(*this, "TutorSkill");
}

std::uint32_t PetConfig::MaxPetDexNumber() {
    std::uint32_t highest = 0;
    for (const auto& [id, species] : PetConfigMgr::Instance().config) {
        // Dex numbers 12, 499 and 1001 give 499; a table without counted species gives 0.
        if (species->PetDex <= kLastCountedDex) {
            highest = std::max(highest, species->PetDex);
        }
    }
    return highest;
}

std::uint32_t PetConfig::GetPetValue(ePetValueType stat, ePetType form) const {
    // Any form but the shiny one reads the plain columns.
    const bool isShiny = form == ePetType::ePT_Shiny;
    switch (stat) {
        case ePetValueType::ePVT_Hp:
            return isShiny ? HPShiny : HP;
        case ePetValueType::ePVT_Attack:
            return isShiny ? AttackShiny : Attack;
        case ePetValueType::ePVT_Defense:
            return isShiny ? DefenseShiny : Defense;
        case ePetValueType::ePVT_SpeficAttack:
            return isShiny ? SpecialAttackShiny : SpecialAttack;
        case ePetValueType::ePVT_SpeficDefense:
            return isShiny ? SpecialDefenseShiny : SpecialDefense;
        case ePetValueType::ePVT_Speed:
            return isShiny ? SpeedShiny : Speed;
    }
    return 0;
}

std::uint32_t PetConfig::GetSumValue(ePetType form) const {
    return form == ePetType::ePT_Shiny ? SumValueShiny : SumValue;
}

List<int> PetConfig::GetCurCanLearnSkillIdList(int level) const {
    List<int> skills;
    for (int index = 0; index < LearnSkillId.Count(); ++index) {
        // A skill with no level at its index can be learnt at any level. With levels 1, 5, 12 and
        // a pet at level 5, the first two skills are returned.
        if (!LearnSkillLv.HasIndex(index) || LearnSkillLv[index] <= level) {
            skills.push_back(LearnSkillId[index]);
        }
    }
    return skills;
}

ePetAttributeType PetConfig::FirstType() const {
    // Calling front() on an empty list is undefined, so this case is logged and yields the enum's
    // zero value.
    if (Type.empty()) {
        Log::Error("Species {0} has no elemental type", ID);
        return {};
    }
    return Type.front();
}

List<Ref<PetConfig>> PetConfigMgr::GetPetCfgByTieId(std::uint32_t tieId) const {
    return tieIdPetconfigDict.Get(tieId);
}

List<Ref<PetConfig>> PetConfigMgr::GetPetCfgByPetDex(std::uint32_t dex) const {
    return config.Values().FindAll([&](const Ref<PetConfig>& species) { return species->PetDex == dex; });
}

Ref<PetConfig> PetConfigMgr::GetConfigByModelName(std::string_view name) const {
    Ref<PetConfig> last;
    // There is no early exit, because a later row with the same model must replace an earlier one.
    for (const auto& [id, species] : config) {
        if (species->ResourceName == name) {
            last = species;
        }
    }
    return last;
}

void PetConfigMgr::OnLoaded() {
    // Starting from an empty index keeps a repeated call from listing a species twice.
    tieIdPetconfigDict.clear();
    for (const auto& [id, species] : config) {
        tieIdPetconfigDict[species->TieId].push_back(species);
    }
}

}  // namespace wm
