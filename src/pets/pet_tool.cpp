/*
 * Turns pet records and config tables into display text, and works out how well one type does
 * against another. The functions keep no state of their own: each looks up the rows it needs and
 * builds its result afresh. A missing pet or row mostly yields an empty text or a neutral result,
 * so that the interface can show incomplete data. Names pass through BaseName before markup is put
 * around them, and the type functions read one table of multipliers from the attacker's or the
 * defender's side.
 */
#include "pets/pet_tool.h"

#include "config/attribute_config.h"
#include "config/item_config.h"
#include "config/msg_cfg_tool.h"
#include "engine/gui/text/markup.h"
#include "pets/tables/characteristics_config.h"
#include "pets/tables/pet_ability_config.h"
#include "pets/tables/pet_advanced_config.h"
#include "pets/tables/pet_config.h"
#include "pets/tables/skill_config.h"
#include "protocol/battle/fight_pet.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "ui/common_ui_tool.h"

namespace wm {

namespace {

constexpr std::uint32_t kSecondsPerMinute = 60;
constexpr std::uint32_t kSecondsPerHour = 3600;
// Products of floats are compared with this margin and not for equality, so 1.005 still counts as
// 1.
constexpr float kMultiplierTolerance = 0.01F;

/// In the order of `ePetAttributeType`.
constexpr std::array kAttributeSuffixes = {"YiBan", "GeDou",      "FeiXing", "Du",   "DiMain", "YanShi",
                                           "Cong",  "YouLing",    "Gang",    "Huo",  "Shui",   "Cao",
                                           "Dian",  "ChaoNengLi", "Bin",     "Long", "E",      "YaoJing"};

// A name that is empty once its tags are gone falls back to the species name. Tags are removed
// before escaping, because escaped brackets would no longer be recognised as tags.
std::string BaseName(const PetConfig& species, std::string_view petName) {
    // Escaped as well, since a bracket left open would be closed by the markup that follows.
    const std::string own = Markup::Escape(StringTool::RemoveBBCode(petName));
    return own.empty() ? species.Name : own;
}

// Stat 3 reads the message with the key PetFightAttrName_3.
std::string StatName(int stat) {
    return MsgCfgTool::GetMsgCfgFormat(Format("PetFightAttrName_{0}", stat));
}

// A defender that the attacker's row does not list takes normal damage, a multiplier of 1.
float Multiplier(const AttributeConfig& attacker, ePetAttributeType defender) {
    return attacker.Value.Get(static_cast<std::uint32_t>(defender), 1);
}

}  // namespace

// A missing pet counts as normal: the conditional applies to the whole test, null check included.
ePetType PetTool::GetPetTypeByMsgPetInfo(const Ref<MSG::MsgPetInfo>& pet) {
    return pet && pet->isShiny ? ePetType::ePT_Shiny : ePetType::ePT_Normal;
}

ePetType PetTool::GetPetTypeByFightPetInfo(const Ref<MSG::FightPet>& pet) {
    return pet && pet->isShiny ? ePetType::ePT_Shiny : ePetType::ePT_Normal;
}

std::string PetTool::GetPetName(const Ref<MSG::MsgPetInfo>& pet, bool isChangeColor) {
    return pet ? GetPetName(pet->petCfgId, pet->petName, pet->degree, isChangeColor) : "";
}

std::string PetTool::GetPetName(std::uint32_t petCfgId, std::string_view petName, std::uint32_t petDegree,
                                bool isChangeColor) {
    const Ref<PetConfig> species = PetConfigMgr::Instance().GetConfig(petCfgId);
    if (!species) {
        return {};
    }
    std::string name = BaseName(*species, petName);
    // Without colour the degree is not looked up, so the name also goes out without its plus
    // number.
    const auto degree = isChangeColor
                            ? PetAdvancedConfigTool::GetPetAdvancedConfig(species->FirstType(), petDegree)
                            : nullptr;
    if (!degree) {
        return name;
    }
    // Added before the colouring, so the number takes the colour too. A SubLevel of 2 gives the
    // name followed by +2, and 0 adds nothing.
    if (degree->SubLevel != 0) {
        name = Format("{0} +{1}", name, degree->SubLevel);
    }
    return CommonUITool::StringWithQualityColor(name, degree->Quality);
}

// Here the colour comes from the species' rank and not from the degree. A given defaultColor
// replaces it and is a format pattern, in which {0} stands for the name.
std::string PetTool::GetPetName(const Ref<MSG::MsgPetInfo>& pet, std::string_view defaultColor,
                                std::string_view append1, std::string_view append2) {
    const Ref<PetConfig> species = pet ? PetConfigMgr::Instance().GetConfig(pet->petCfgId) : nullptr;
    if (!species) {
        return {};
    }
    std::string name = BaseName(*species, pet->petName);
    // The degree row is a condition and supplies no values: without it the plain name returns,
    // with neither the appended texts nor a colour.
    if (!PetAdvancedConfigTool::GetPetAdvancedConfig(species->FirstType(), pet->degree)) {
        return name;
    }
    name = Format("{0}{1}{2}", append1, name, append2);
    return defaultColor.empty()
               ? CommonUITool::StringWithQualityColor(name, static_cast<std::uint32_t>(species->Rank))
               : Format(defaultColor, name);
}

std::string PetTool::GetPetDegreeQualityName(const Ref<MSG::MsgPetInfo>& pet) {
    const auto degree = pet ? PetAdvancedConfigTool::GetBySpecies(pet->petCfgId, pet->degree) : nullptr;
    return degree ? CommonUITool::GetQuailtyPlusNumberString(degree->Quality, degree->SubLevel) : "";
}

bool PetTool::IsPetHoldRune(const Ref<MSG::MsgPetInfo>& pet) {
    return pet && !pet->runeData.empty();
}

Ref<MSG::MsgPetExtraAttrSystem> PetTool::GetPetExtraAttrSystem(
    const List<Ref<MSG::MsgPetExtraAttrSystem>>& systems, std::uint32_t type) {
    return systems.Find([&](const auto& system) { return system->extraAttrType == type; });
}

// Compares species and not pet ids. The scan ends at the first species without a config row, so 7,
// 7, unknown gives true, but unknown, 7, 7 gives false.
bool PetTool::IsHaveDuplicatePet(const List<Ref<MSG::MsgPetInfo>>& pets) {
    List<std::uint32_t> seen;
    for (const Ref<MSG::MsgPetInfo>& pet : pets) {
        if (!PetConfigMgr::Instance().GetConfig(pet->petCfgId)) {
            return false;
        }
        if (seen.Contains(pet->petCfgId)) {
            return true;
        }
        seen.push_back(pet->petCfgId);
    }
    return false;
}

// Rounds to one decimal and drops a leading zero: 0.5 becomes .5kg, and 12.34 becomes 12.3kg.
std::string PetTool::GetWeightText(float weight) {
    std::string text = Format("{0:F1}", weight);
    if (text.starts_with("0.")) {
        text.erase(0, 1);
    }
    return text + "kg";
}

std::string PetTool::GetHatchTimeString(const Ref<MSG::MsgPetInfo>& egg) {
    const Ref<PetConfig> species = PetConfigMgr::Instance().GetConfig(egg->petCfgId);
    if (!species) {
        return {};
    }
    // The numbers are unsigned, so the elapsed seconds are capped at the total to keep the
    // difference from wrapping around; an overdue egg shows 00:00:00. A total of 4000 with 300
    // elapsed leaves 3700, shown as 01:01:40.
    const std::uint32_t left = species->HatchStep - std::min(egg->hatchPetEggSeconds, species->HatchStep);
    return Format("{0:D2}:{1:D2}:{2:D2}", left / kSecondsPerHour, left % kSecondsPerHour / kSecondsPerMinute,
                  left % kSecondsPerMinute);
}

// Abilities without a config row are skipped, and the comma goes in front of later names, so a
// skipped one leaves no stray comma.
std::string PetTool::GetAbilityString(const List<ePetAbilityType>& abilities) {
    std::string names;
    for (const ePetAbilityType type : abilities) {
        if (const Ref<PetAbilityConfig> ability = PetAbilityConfigMgr::Instance().GetConfig(type)) {
            names += names.empty() ? ability->Name : "," + ability->Name;
        }
    }
    return names;
}

std::string PetTool::GetCharacteristicsStatsString(const Ref<CharacteristicsConfig>& nature, bool withColor) {
    if (!nature) {
        return {};
    }
    // A value below 1 means that the nature raises no stat, so a fixed message takes the place of
    // the two stat names.
    if (nature->AddValueType < 1) {
        return Format(withColor ? "[000000]{0}: {1}[-]" : "{0}: {1}", nature->Name,
                      MsgCfgTool::GetMessage("PetCharacteristics_NoAdd"));
    }
    // The 10% is written into both patterns and not read from the config, so a change of the real
    // effect has to be made here too.
    const char* pattern =
        withColor ? "[000000]{0}:[-] [118011]{1}+10%[-] [FF0000]{2}-10%[-]" : "{0}:{1}+10% {2}-10%";
    return Format(pattern, nature->Name, StatName(nature->AddValueType), StatName(nature->DelValueType));
}

// An item id of 0 and an id without a config row give the same message, while a missing pet gives
// an empty text.
std::string PetTool::GetCarryItemString(const Ref<MSG::MsgPetInfo>& pet) {
    if (!pet) {
        return {};
    }
    const Ref<ItemConfig> item =
        pet->carryItemId != 0 ? ItemConfigMgr::Instance().GetConfig(pet->carryItemId, false) : nullptr;
    return item ? item->Name : MsgCfgTool::GetMessage("NpcFightUI_NoRecommendAttr");
}

// The enum counts from 1 and the array from 0, so type 1 gives YiBan and type 18 gives YaoJing.
// Any value outside that range makes at() throw.
std::string PetTool::GetAttributeNameSuffix(ePetAttributeType type) {
    return kAttributeSuffixes.at(static_cast<int>(type) - 1);
}

// Counts from 1 as well: 1 is Enter and 2 is Die, and other values throw.
std::string PetTool::GetPetAnimString(ePetAnimationType type) {
    constexpr std::array kStates = {"Enter", "Die"};
    return kStates.at(static_cast<int>(type) - 1);
}

// Reads the attacker's row as it stands, so defenders that the row leaves out are missing from the
// result too.
OrderedMap<ePetAttributeType, float> PetTool::GetAttrAttackList(ePetAttributeType type) {
    OrderedMap<ePetAttributeType, float> multipliers;
    if (const auto attacker = AttributeConfigMgr::Instance().GetConfig(static_cast<std::uint32_t>(type))) {
        for (const auto& [defender, multiplier] : attacker->Value) {
            multipliers.Set(static_cast<ePetAttributeType>(defender), multiplier);
        }
    }
    return multipliers;
}

// The table is stored by attacker, so the defender's side is gathered by asking each attacker's
// row about this type. Unlike GetAttrAttackList, this fills a multiplier that the row leaves out
// with 1.
OrderedMap<ePetAttributeType, float> PetTool::GetAttrDefenseList(ePetAttributeType type) {
    OrderedMap<ePetAttributeType, float> multipliers;
    for (std::uint32_t id = 1; id <= static_cast<std::uint32_t>(ePetAttributeType::ePAT_Cnt); ++id) {
        if (const Ref<AttributeConfig> attacker = AttributeConfigMgr::Instance().GetConfig(id)) {
            multipliers.Set(static_cast<ePetAttributeType>(id), Multiplier(*attacker, type));
        }
    }
    return multipliers;
}

ePetSkillEffect PetTool::GetPetSkillEffect(std::uint32_t skillCfgId, std::uint32_t targetPetId) {
    const Ref<SkillConfig> skill = SkillConfigMgr::Instance().GetConfig(skillCfgId);
    const Ref<PetConfig> target = PetConfigMgr::Instance().GetConfig(targetPetId);
    const auto attacker =
        skill && target ? AttributeConfigMgr::Instance().GetConfig(static_cast<std::uint32_t>(skill->Type))
                        : nullptr;
    // Covers an unknown skill, an unknown target and a skill type without a row.
    if (!attacker) {
        return ePetSkillEffect::ePSE_Normal;
    }
    // The multipliers for all of the target's types are combined: 2 and 0.5 cancel out to a normal
    // effect, while 2 and 2 make 4, a good one.
    float product = 1;
    for (const ePetAttributeType type : target->Type) {
        product *= Multiplier(*attacker, type);
    }
    if (std::abs(product - 1) < kMultiplierTolerance) {
        return ePetSkillEffect::ePSE_Normal;
    }
    // Has to come before the last comparison, as a product of 0 is below 1 too and would pass for
    // a merely weak effect.
    if (std::abs(product) < kMultiplierTolerance) {
        return ePetSkillEffect::ePSE_NoEffect;
    }
    return product < 1 ? ePetSkillEffect::ePSE_EffectNoGood : ePetSkillEffect::ePSE_GoodEffect;
}

}  // namespace wm
