// Items used on a pet of the team or the storage: power points, training, talents, natures, knacks, sparkle
// and levels. Each acts by the simplest rule that shows its effect.

#include <algorithm>
#include <cmath>

#include "engine/base/checked.h"
#include "pets/tables/character_config.h"
#include "pets/tables/level_config.h"
#include "pets/tables/pet_config.h"
#include "pets/tables/skill_config.h"
#include "protocol/pets/item.pb.h"
#include "protocol/pets/item_use_result.pb.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/pets.h"
#include "sandbox/roles/online.h"
#include "sandbox/server/tables.h"

namespace wm::sandbox {
namespace {

constexpr std::uint32_t kMaxEffort = 100;
constexpr std::uint32_t kBestTalent = 31;
// Natures are numbered from 1 to this count.
constexpr std::uint32_t kNatureCount = 24;
constexpr float kTopPPFactor = 1.6F;
// Param2 is a float, so it is compared with a small bound instead of exact zero.
constexpr float kOneSkillLimit = 0.01F;
constexpr float kPercent = 100;

using Pet = Ref<MSG::MsgPetInfo>;

// The rules here share this reading of the request: param1 is the container and param2 the place
// in it, which leaves param3 for the skill.
Pet TargetOf(Session& session, const MSG::MsgUseItemReq& request) {
    return PetInPlace(session, request.param1, request.param2);
}

/// The skill the request names, or every skill when the item is for all.
List<Ref<MSG::MsgPetSkillInfo>> SkillsFor(const MSG::MsgPetInfo& pet, const ItemConfig& item,
                                          const MSG::MsgUseItemReq& request) {
    // A Param2 of 0.01 or more in size, of either sign, means all skills. Otherwise param3 is the
    // index of one skill, and an index outside the list gives an empty list, which the callers
    // answer with false. The list holds references, so changes made through it reach the pet's own
    // skills.
    if (std::abs(item.Param2) >= kOneSkillLimit) {
        return pet.skillInfo;
    }
    const int index = static_cast<int>(request.param3);
    return pet.skillInfo.HasIndex(index) ? List<Ref<MSG::MsgPetSkillInfo>>{pet.skillInfo[index]}
                                         : List<Ref<MSG::MsgPetSkillInfo>>{};
}

// The common frame of most rules below: it finds the pet, refuses an empty place or an egg, and
// sends the pet to the client only if the change returns true. A change should therefore return
// false before it alters anything, or the client would keep the old values.
template <class Change>
bool ChangePet(Session& session, const MSG::MsgUseItemReq& request, Change change) {
    const Pet pet = TargetOf(session, request);
    if (!pet || pet->isEgg || !change(*pet)) {
        return false;
    }
    SendPet(session, pet->petObjId);
    return true;
}

bool RestorePP(Session& session, const ItemConfig& item, const MSG::MsgUseItemReq& request,
               MSG::MsgItemUseResult&) {
    const bool isPercent = item.ItemType == eItemType::eIT_PPPercent;
    return ChangePet(session, request, [&](MSG::MsgPetInfo& pet) {
        const auto skills = SkillsFor(pet, item, request);
        for (const Ref<MSG::MsgPetSkillInfo>& skill : skills) {
            // Param1 is a percentage of the skill's maximum or a plain number of points. With a
            // maximum of 20, a 50 percent item gives 10, so a skill at 15 stops at 20.
            const float share =
                isPercent ? static_cast<float>(skill->maxPP) * item.Param1 / kPercent : item.Param1;
            skill->curentPP = std::min(skill->maxPP, skill->curentPP + Truncate<std::uint32_t>(share));
        }
        // Success means that a skill was found, even if it was already full.
        return !skills.empty();
    });
}

bool RaiseMaxPP(Session& session, const ItemConfig& item, const MSG::MsgUseItemReq& request,
                MSG::MsgItemUseResult&) {
    return ChangePet(session, request, [&](MSG::MsgPetInfo& pet) {
        const auto skills = SkillsFor(pet, item, request);
        for (const Ref<MSG::MsgPetSkillInfo>& skill : skills) {
            const auto row =
                Table<SkillConfig, int>(session.Server(), "Skill").GetConfig(skill->skillId, false);
            // The ceiling comes from the table's base value, not from the current maximum, so
            // repeated use cannot push it further: a base of 10 allows 16.
            const std::uint32_t top =
                row ? Truncate<std::uint32_t>(static_cast<float>(row->PP) * kTopPPFactor) : 0;
            // The inner min holds the ceiling: 15 plus 3 becomes 16. The outer max keeps the
            // maximum from falling when it is already above the ceiling, or when the skill has no
            // row and the ceiling is 0.
            skill->maxPP =
                std::max(skill->maxPP, std::min(top, skill->maxPP + Truncate<std::uint32_t>(item.Param1)));
        }
        return !skills.empty();
    });
}

bool TrainEffort(Session& session, const ItemConfig& item, const MSG::MsgUseItemReq& request,
                 MSG::MsgItemUseResult& result) {
    // Param1 numbers the stats from 1, so 1 means index 0.
    const int stat = Truncate(item.Param1) - 1;
    return ChangePet(session, request, [&](MSG::MsgPetInfo& pet) {
        // A full stat is refused, so success always starts from a value below the limit.
        if (!pet.effortValue.HasIndex(stat) || pet.effortValue[stat] >= kMaxEffort) {
            return false;
        }
        // The limit holds for each stat alone, with no sum over the stats: 95 plus 10 becomes 100.
        pet.effortValue[stat] =
            std::min(kMaxEffort, pet.effortValue[stat] + Truncate<std::uint32_t>(item.Param2));
        result.addEffortValInfo = MakeRef<MSG::MsgItemAddEffortValueInfo>();
        result.addEffortValInfo->petObjId = pet.petObjId;
        return true;
    });
}

/// Polishes the first talent that is not yet the best.
bool PolishTalent(Session& session, const ItemConfig&, const MSG::MsgUseItemReq& request,
                  MSG::MsgItemUseResult& result) {
    return ChangePet(session, request, [&](MSG::MsgPetInfo& pet) {
        // A negative index means that no talent is below the best, and the item is refused. For
        // talents 31, 12 and 31 the index is 1, and valueType goes out as 2 because the client's
        // numbers start at 1.
        const int stat =
            pet.individualValue.FindIndex([](std::uint32_t value) { return value < kBestTalent; });
        if (stat < 0) {
            return false;
        }
        pet.individualValue[stat] = kBestTalent;
        result.bottleCapInfo = MakeRef<MSG::MsgItemBottleCapItemInfo>();
        result.bottleCapInfo->petObjId = pet.petObjId;
        result.bottleCapInfo->valueType = static_cast<std::uint32_t>(stat + 1);
        return true;
    });
}

/// The next nature in the table's order.
bool ChangeNature(Session& session, const ItemConfig&, const MSG::MsgUseItemReq& request,
                  MSG::MsgItemUseResult& result) {
    return ChangePet(session, request, [&](MSG::MsgPetInfo& pet) {
        // Wraps round within 1 to 24: nature 5 becomes 6 and nature 24 becomes 1.
        pet.charactersticType = pet.charactersticType % kNatureCount + 1;
        result.changeNatureInfo = MakeRef<MSG::MsgItemChangeNatureInfo>();
        result.changeNatureInfo->petObjId = pet.petObjId;
        result.changeNatureInfo->petNature = pet.charactersticType;
        return true;
    });
}

bool MakeShiny(Session& session, const ItemConfig&, const MSG::MsgUseItemReq& request,
               MSG::MsgItemUseResult&) {
    return ChangePet(session, request, [](MSG::MsgPetInfo& pet) {
        // A pet that is already shiny passes as well and is sent again.
        pet.isShiny = true;
        return true;
    });
}

/// Another of the species' abilities, or the one the item names.
bool ChangeAbility(Session& session, const ItemConfig& item, const MSG::MsgUseItemReq& request,
                   MSG::MsgItemUseResult& result) {
    return ChangePet(session, request, [&](MSG::MsgPetInfo& pet) {
        // The ability that the item names; it is replaced below for the item type that chooses
        // from the species.
        std::uint32_t ability = Truncate<std::uint32_t>(item.Param2);
        if (item.ItemType == eItemType::eIT_ChangePetAbility) {
            const auto species =
                Table<PetConfig, int>(session.Server(), "pet").GetConfig(pet.petCfgId, false);
            const List<ePetAbilityType> abilities = species ? species->Ability : List<ePetAbilityType>{};
            // Takes the first ability that differs from the present one. For a species with 5, 8
            // and 9, a pet at 5 gets 8, and a pet at 8 or 9 gets 5.
            const int other = abilities.FindIndex([&](ePetAbilityType candidate) {
                return static_cast<std::uint32_t>(candidate) != pet.abilityType;
            });
            ability = other < 0 ? 0 : static_cast<std::uint32_t>(abilities[other]);
        }
        // 0 stands for no ability found, as with an unknown species or one that has a single
        // ability.
        if (ability == 0 || ability == pet.abilityType) {
            return false;
        }
        result.changePetAbility = MakeRef<MSG::MsgItemChangePetAbilityInfo>();
        result.changePetAbility->petObjId = pet.petObjId;
        // The old ability must be noted before the pet is changed below.
        result.changePetAbility->srcPetAbility = pet.abilityType;
        result.changePetAbility->changedPetAbility = ability;
        pet.abilityType = ability;
        return true;
    });
}

// Raises levels by giving the exact experience they cost instead of setting the level, so that
// GivePetExp can report the skills learned on the way. It does not go through ChangePet and sends
// no pet itself.
bool RaiseLevels(Session& session, const ItemConfig& item, const MSG::MsgUseItemReq& request,
                 MSG::MsgItemUseResult& result) {
    const Pet pet = TargetOf(session, request);
    const auto owner = Table<CharacterConfig>(session.Server(), "Character").GetConfig(RoleOf(session).level);
    if (!pet || pet->isEgg || pet->level >= owner->SpriteMaxLv) {
        return false;
    }
    const auto species = Table<PetConfig, int>(session.Server(), "pet").GetConfig(pet->petCfgId);
    const auto curve = Table<LevelConfig>(session.Server(), "Level").GetConfig(species->LevelingRate);
    // All items of the request count at once, up to the cap: level 10 with three items of one
    // level each and a cap of 12 gives 12.
    const std::uint32_t target =
        std::min(owner->SpriteMaxLv, pet->level + Truncate<std::uint32_t>(item.Param1) * request.itemNumber);
    std::uint64_t exp = 0;
    for (std::uint32_t level = pet->level; level < target; ++level) {
        // Each entry is the cost of leaving that level, so going from 10 to 12 adds the entries 10
        // and 11.
        exp += curve->Exp[static_cast<int>(level)];
    }
    const std::uint32_t fromLv = pet->level;
    // What the pet already holds towards its next level is taken off: costs of 300 and 400 with 50
    // held leave 650 to give.
    const auto growth = GivePetExp(session, pet->petObjId, static_cast<std::uint32_t>(exp - pet->exp));
    result.petAddLvInfo = MakeRef<MSG::MsgPetAddLvInfo>();
    result.petAddLvInfo->petId = pet->petObjId;
    result.petAddLvInfo->fromLv = fromLv;
    // Read after GivePetExp, so it shows the level really reached and not the target.
    result.petAddLvInfo->toLv = pet->level;
    result.petAddLvInfo->skillInfoList = growth->skillInfoList;
    return true;
}

// Both types share one rule, which tells them apart by the item's type.
WM_SANDBOX_ITEM_USE(eIT_PPValue, RestorePP);
WM_SANDBOX_ITEM_USE(eIT_PPPercent, RestorePP);
WM_SANDBOX_ITEM_USE(eIT_PPAddSkillMax, RaiseMaxPP);
WM_SANDBOX_ITEM_USE(eIT_AddEffortValue, TrainEffort);
WM_SANDBOX_ITEM_USE(eIT_BottleCap, PolishTalent);
WM_SANDBOX_ITEM_USE(eIT_ChangeNature, ChangeNature);
WM_SANDBOX_ITEM_USE(eIT_ChangeShiny, MakeShiny);
WM_SANDBOX_ITEM_USE(eIT_ChangeShinyTrainTank, MakeShiny);
// This type picks from the species' list; the two after it take the ability from Param2.
WM_SANDBOX_ITEM_USE(eIT_ChangePetAbility, ChangeAbility);
WM_SANDBOX_ITEM_USE(eIT_ChangeSpecficPetAbility, ChangeAbility);
WM_SANDBOX_ITEM_USE(eIT_ChangeSpecficPetDreamAbility, ChangeAbility);
WM_SANDBOX_ITEM_USE(eIT_AddPetLv, RaiseLevels);

}  // namespace
}  // namespace wm::sandbox
