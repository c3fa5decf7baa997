/*
 * Declares the record of rule texts and the enum that keys its table. A lookup by eRuleUIType in
 * CommonRuleConfigMgr leads to one feature's name, paragraphs and title picture.
 */
#pragma once

#include <string>

#include "config/config_mgr_template.h"

namespace wm {

// The numbering has gaps, such as 5 to 9 and 32 to 39, so a value cannot serve as a position in a
// list.
enum class eRuleUIType : int {
    None = 0,
    CrossServPvp = 1,
    NightPvp = 2,
    HonorPvp = 3,
    Forest = 4,
    PetRank = 10,
    PetStar = 11,
    PetTrain = 12,
    PetIntimacy = 13,
    PetReset = 14,
    AttrConquest = 15,
    RuneTower = 16,
    Expedition = 17,
    HuntZone = 18,
    GrowthFund = 19,
    PetRune = 20,
    PetIndividual = 21,
    PetEffort = 22,
    CityPatrol = 23,
    HuntingQuick = 24,
    PetRelease = 25,
    PvpLeague = 26,
    Arena = 27,
    ConsortiaTech = 28,
    ConsortiaPray = 29,
    ConsortiaGym = 30,
    ConsortiaPve = 31,
    PetHatch = 40,
    PetGainSkill = 41,
    SevenDayActivity = 42,
    WashCharacter = 43,
    Festival = 44,
    LuckyCat = 45,
    OpenRankAty = 46,
    AtyGiftBag = 47,
    PetAbilityItemRefine = 48,
    Team = 49,
    PetCarryItemForge = 50,
    LotteryEgg = 51,
    AttributeRestraint = 52,
};

/// What the rule box shows for one feature.
struct CommonRuleConfig : ConfigBase {
    // This table is keyed by RuleType instead of the base's default "ID".
    std::string_view GetFirstKeyName() const override { return "RuleType"; }
    void LoadByLine() override;

    // Starts as None, which is also what a malformed cell leaves here.
    eRuleUIType RuleType{};
    std::string RuleName;

    /// The paragraphs.
    List<std::string> Description;

    /// The title picture; "-" in either means that there is none.
    std::string TitleAtlas;
    std::string TitleBg;
};

using CommonRuleConfigMgr = ConfigMgrTemplate<eRuleUIType, CommonRuleConfig>;

}  // namespace wm
