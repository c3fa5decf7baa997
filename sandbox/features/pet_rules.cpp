/*
 * Makes pets and applies the rules that change one pet at a time, drawing on the server's tables.
 * A new pet gets its species, level and talents first, then its skills, and is healed last,
 * because full hit points follow from the rest. Maximum stats are reckoned afresh by `PetMath`,
 * under a scope of tables that are built once per server. Growth compares the pet before and after
 * its levels, to raise its hit points and to find its new skills. Pets made for roles share one
 * set of dice and one id counter, while steady pets bring their own.
 */
#include "sandbox/features/pet_rules.h"

#include "config/const_value_config.h"
#include "config/item_config.h"
#include "pets/stats/pet_math.h"
#include "pets/stats/pet_stat_tables.h"
#include "pets/tables/characteristics_config.h"
#include "pets/tables/consortia_sci_tech_config.h"
#include "pets/tables/level_config.h"
#include "pets/tables/pet_advanced_promotion_config.h"
#include "pets/tables/pet_config.h"
#include "pets/tables/pet_intimacy_config.h"
#include "pets/tables/pet_star_config.h"
#include "pets/tables/pet_train_config.h"
#include "pets/tables/skill_config.h"
#include "runes/rune_config.h"
#include "sandbox/server/dice.h"
#include "sandbox/server/tables.h"

namespace wm::sandbox {

namespace {

constexpr std::uint32_t kTopLevel = 100;
constexpr int kSkillSlots = 4;
constexpr std::uint32_t kNatures = 25;
constexpr std::uint32_t kIndividualValues = 32;
constexpr std::uint32_t kStartingFriendship = 70;

struct Nursery {
    // Gives 0 to `sides` - 1, so callers add 1 where numbering starts at 1.
    std::uint32_t Roll(std::uint32_t sides) { return dice() % sides; }

    std::minstd_rand dice = NewDice();
    std::uint64_t lastId = 0;
};

Ref<PetConfig> SpeciesOf(GameServer& server, const MSG::MsgPetInfo& pet) {
    const Ref<PetConfig> species = Table<PetConfig, int>(server, "pet").GetConfig(pet.petCfgId, false);
    if (!species) {
        throw Error(Format("There is no species {0}", pet.petCfgId));
    }
    return species;
}

/// The server's own copies of the tables that the game reckons a pet's stats from.
struct StatTables {
    std::optional<PetStatTables> tables;
    /// The sample game has no guild research.
    ConfigTable<std::uint32_t, ConsortiaSciTechConfig> noResearch;
};

const PetStatTables& StatTablesOf(GameServer& server) {
    StatTables& held = server.State<StatTables>();
    if (!held.tables) {
        held.tables.emplace(PetStatTables{
            .pets = Table<PetConfig, int>(server, "pet"),
            .natures = Table<CharacteristicsConfig>(server, "Characteristics"),
            .constants = Table<ConstValueConfig, std::string>(server, "ConstValue"),
            .stars = Table<PetStarConfig>(server, "PetStar"),
            .training = Table<PetTrainConfig>(server, "PetTrain"),
            .intimacy = Table<PetIntimacyConfig>(server, "PetIntimacy"),
            .research = held.noResearch,
            .degrees = Table<PetAdvancedPromotionConfig>(server, "PetAdvancedPromotion"),
            .items = Table<ItemConfig>(server, "Item"),
            .runeTypes = Table<RuneTypeConfig, eRuneTypeDef>(server, "RuneType"),
        });
        held.tables->ReadConstants();
    }
    return *held.tables;
}

/// The steps are numbered without gaps.
Ref<PetStarConfig> StarStep(GameServer& server, const MSG::MsgPetInfo& pet, int stepsAhead) {
    const List<Ref<PetStarConfig>> steps = Table<PetStarConfig>(server, "PetStar").config.Values();
    const int index = stepsAhead + steps.FindIndex([&](const auto& step) {
        return step->Star == pet.star && step->SubStar == pet.subStar;
    });
    // Past the last step there is no index, and the null tells `RaiseStar` that the pet is at the
    // top.
    return steps.HasIndex(index) ? steps[index] : nullptr;
}

// The order of the rolls is part of the result: `MakeSteadyPet` replays them from a seed, so
// adding or moving a roll would change the pet that an id stands for.
void RollTalents(Nursery& nursery, MSG::MsgPetInfo& pet) {
    pet.sex = 1 + nursery.Roll(2);
    pet.charactersticType = 1 + nursery.Roll(kNatures);
    // Each list gets one entry per stat, so they keep the same length and order. Individual values
    // run from 0 to 31.
    for ([[maybe_unused]] const ePetValueType stat : kPetValueTypes) {
        pet.individualValue.push_back(nursery.Roll(kIndividualValues));
        pet.individualLock.push_back(false);
        pet.effortValue.push_back(0);
        pet.poolEffortValue.push_back(0);
        pet.intimacyAttrValue.push_back(0);
        pet.intimacyAttrLock.push_back(false);
        pet.petTrainInfo.push_back(MakeRef<MSG::MsgPetTrainInfo>());
    }
}

void TeachLatestSkills(GameServer& server, MSG::MsgPetInfo& pet, const PetConfig& species) {
    List<int> skills = species.InitSkill;
    skills.Append(species.GetCurCanLearnSkillIdList(static_cast<int>(pet.level)));
    // Starting skills come first and those learnt by level after them, and the last four are kept:
    // with 2 starting and 5 learnt, the loop begins at index 3 and puts 3 to 6 into slots 1 to 4.
    for (int index = std::max(skills.Count() - kSkillSlots, 0); index < skills.Count(); ++index) {
        TeachSkill(server, pet, pet.skillInfo.Count() + 1, skills[index]);
    }
}

// Only skills missing from the old level's list count as new, so one that was replaced at an
// earlier level is not offered again.
Ref<MSG::MsgPetLearnSkillInfoList> LearnSkillsSince(GameServer& server, MSG::MsgPetInfo& pet,
                                                    std::uint32_t oldLevel) {
    const Ref<PetConfig> species = SpeciesOf(server, pet);
    const List<int> earlier = species->GetCurCanLearnSkillIdList(static_cast<int>(oldLevel));
    const auto learned = MakeRef<MSG::MsgPetLearnSkillInfoList>();
    for (const int skillId : species->GetCurCanLearnSkillIdList(static_cast<int>(pet.level))) {
        const auto isIt = [&](const auto& known) { return std::cmp_equal(known->skillId, skillId); };
        if (earlier.Contains(skillId) || pet.skillInfo.Any(isIt)) {
            continue;
        }
        const auto skill = MakeRef<MSG::MsgPetLearnSkillInfo>();
        skill->skillId = skillId;
        // Counted anew for each skill: a pet with three skills that learns two puts the first into
        // slot 4 and has the second marked for replacement.
        skill->isNeedReplace = pet.skillInfo.Count() >= kSkillSlots;
        if (!skill->isNeedReplace) {
            // The count plus 1 is the next free slot only while the known skills fill the slots
            // from 1 without a gap.
            TeachSkill(server, pet, pet.skillInfo.Count() + 1, skillId);
        }
        learned->skillInfo.push_back(skill);
    }
    return learned;
}

Ref<MSG::MsgPetInfo> MakePetOnServer(GameServer& server, Nursery& nursery, std::uint64_t petObjId,
                                     std::uint32_t petCfgId, std::uint32_t level) {
    const auto pet = MakeRef<MSG::MsgPetInfo>();
    pet->petObjId = petObjId;
    pet->petCfgId = petCfgId;
    // A level of 0 becomes 1, and 250 becomes 100.
    pet->level = std::clamp(level, 1U, kTopLevel);
    pet->star = 1;
    pet->intimacyLv = 1;
    pet->friendShip = kStartingFriendship;
    pet->petTrainDegreeInfo = MakeRef<MSG::MsgPetTrainDegreeInfo>();
    pet->petTrainDegreeInfo->degree = 1;
    const Ref<PetConfig> species = SpeciesOf(server, *pet);
    pet->abilityType = static_cast<std::uint32_t>(species->Ability.front());
    RollTalents(nursery, *pet);
    TeachLatestSkills(server, *pet, *species);
    HealPet(server, *pet);
    return pet;
}

}  // namespace

Ref<MSG::MsgPetInfo> MakePet(GameServer& server, std::uint32_t petCfgId, std::uint32_t level) {
    // Tests make pets from their own thread; the nursery's counter and dice belong to the server's.
    Ref<MSG::MsgPetInfo> made;
    server.Run([&] {
        Nursery& nursery = server.State<Nursery>();
        // Counting up first makes 1 the first id, so 0 stays free to mean no pet, as it does for
        // the follower.
        made = MakePetOnServer(server, nursery, ++nursery.lastId, petCfgId, level);
    });
    return made;
}

Ref<MSG::MsgPetInfo> MakeSteadyPet(GameServer& server, std::uint64_t petObjId, std::uint32_t petCfgId,
                                   std::uint32_t level) {
    // Its own dice, seeded by its id, so that it is the same pet each time and draws nothing from the
    // nursery's.
    Nursery own;
    // Only the id seeds the dice, so species and level do not alter the sex, nature or individual
    // values.
    own.dice.seed(static_cast<std::minstd_rand::result_type>(petObjId));
    Ref<MSG::MsgPetInfo> made;
    server.Run([&] { made = MakePetOnServer(server, own, petObjId, petCfgId, level); });
    return made;
}

std::uint32_t PetStat(GameServer& server, const MSG::MsgPetInfo& pet, ePetValueType stat) {
    // `PetMath` is given no tables in the call, so the scope has to stay alive until the stat is
    // reckoned. The pet is copied because the call is given a `Ref` while this function has a
    // plain reference.
    const PetStatTables::Scope scope(StatTablesOf(server));
    return PetMath::GetAttrValue(stat, MakeRef<MSG::MsgPetInfo>(pet));
}

std::uint32_t PetFightPower(GameServer& server, const MSG::MsgPetInfo& pet) {
    const PetStatTables::Scope scope(StatTablesOf(server));
    return PetMath::GetPetFightPower(MakeRef<MSG::MsgPetInfo>(pet));
}

std::uint32_t TeamFightPower(GameServer& server, const List<Ref<MSG::MsgPetInfo>>& team) {
    std::uint32_t power = 0;
    for (const Ref<MSG::MsgPetInfo>& pet : team) {
        power += PetFightPower(server, *pet);
    }
    return power;
}

void HealPet(GameServer& server, MSG::MsgPetInfo& pet) {
    // A fainted pet is brought back too, as its 0 is overwritten.
    pet.hp = PetStat(server, pet, ePetValueType::ePVT_Hp);
    pet.status = static_cast<std::uint32_t>(ePetStatus::ePS_Normal);
    for (const Ref<MSG::MsgPetSkillInfo>& skill : pet.skillInfo) {
        skill->curentPP = skill->maxPP;
    }
}

Ref<MSG::MsgPetAddExpTotalInfo> GrowPet(GameServer& server, MSG::MsgPetInfo& pet, std::uint32_t exp,
                                        std::uint32_t levelCap) {
    const auto change = MakeRef<MSG::MsgPetAddExpInfo>();
    change->fromLv = pet.level;
    change->fromExp = pet.exp;
    // Taken before the levels change, to tell later how far the maximum rose.
    const std::uint32_t oldMaxHp = PetStat(server, pet, ePetValueType::ePVT_Hp);
    const auto curve = Table<LevelConfig>(server, "Level").GetConfig(SpeciesOf(server, pet)->LevelingRate);
    // In 64 bits, as the sum of two 32-bit amounts may not fit in 32.
    std::uint64_t total = std::uint64_t{pet.exp} + exp;
    // The entry at the current level is the price of leaving it. With prices of 100 at level 5 and
    // 150 at level 6, a pet at level 5 with a total of 210 reaches level 6 and keeps 110.
    while (pet.level < levelCap && total >= curve->Exp[pet.level]) {
        total -= curve->Exp[pet.level++];
    }
    // At the cap nothing is saved up towards the next level.
    pet.exp = pet.level < levelCap ? static_cast<std::uint32_t>(total) : 0;
    // Damage is kept: 30 of 50 becomes 36 of 56. A fainted pet stays at 0.
    if (pet.hp > 0) {
        pet.hp += PetStat(server, pet, ePetValueType::ePVT_Hp) - oldMaxHp;
    }
    change->toLv = pet.level;
    change->toExp = pet.exp;

    const auto growth = MakeRef<MSG::MsgPetAddExpTotalInfo>();
    growth->petId = pet.petObjId;
    growth->changeInfo = change;
    growth->skillInfoList = LearnSkillsSince(server, pet, change->fromLv);
    return growth;
}

void TeachSkill(GameServer& server, MSG::MsgPetInfo& pet, std::uint32_t slot, std::uint32_t skillId) {
    if (slot < 1 || slot > kSkillSlots) {
        throw Error(Format("There is no skill slot {0}", slot));
    }
    const auto skill = MakeRef<MSG::MsgPetSkillInfo>();
    skill->skillIndex = slot;
    skill->skillId = skillId;
    skill->maxPP = Table<SkillConfig, int>(server, "Skill").GetConfig(skillId)->PP;
    skill->curentPP = skill->maxPP;
    pet.skillInfo.RemoveAll([&](const auto& known) { return known->skillIndex == slot; });
    pet.skillInfo.push_back(skill);
    // `OnSwitchSkills` finds skills by their place in this list, so it must stay in slot order.
    pet.skillInfo.Sort([](const auto& a, const auto& b) { return a->skillIndex < b->skillIndex; });
}

bool RaiseStar(GameServer& server, MSG::MsgPetInfo& pet) {
    const Ref<PetStarConfig> next = StarStep(server, pet, 1);
    if (!next) {
        return false;
    }
    pet.star = next->Star;
    pet.subStar = next->SubStar;
    HealPet(server, pet);
    return true;
}

}  // namespace wm::sandbox
