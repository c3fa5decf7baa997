#pragma once

#include <cstdint>
#include <string>

#include "config/config_mgr_template.h"
#include "config/pet_attribute_type.h"
#include "pets/skill_enums.h"

namespace wm {

struct SkillRecallCostItem {
    int itemId = 0;
    int num = 0;
};

struct SkillConfig : ConfigBase {
    std::string_view GetFirstKeyName() const override { return "NewID"; }
    void LoadByLine() override;

    /// "item,count;item,count". Parts of any other shape are skipped.
    static List<SkillRecallCostItem> getList(std::string_view text);

    int ID = 0;
    std::string Name;
    std::string Describe;

    /// The base name of its show's assets.
    std::string Resource;
    ePetAttributeType Type{};
    eSkillDamageClass DamageClass{};

    /// Negative where they do not apply.
    int Power = 0;
    int Accuracy = 0;

    int PP = 0;
    eSkillTarget Target{};
    int Priority = 0;
    int Param1 = 0;
    int Param2 = 0;
    int Param3 = 0;

    /// It has a second show, for its stored-up use.
    bool Stockpile = false;
    std::uint32_t FightPower = 0;
    List<SkillRecallCostItem> RecallCostItem;
};

using SkillConfigMgr = ConfigMgrTemplate<int, SkillConfig>;

}  // namespace wm
