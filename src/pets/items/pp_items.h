/*
 * Declares the item effects that restore a skill's power points or raise their maximum, as
 * implementations of the IItem checks and reply hooks. The two restoring classes share one rule
 * and differ in item type and message keys. The raising class has its own rule, based on the
 * skill's config. Message keys are the only fields added here, so nothing about a single use is
 * stored in these objects.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "pets/items/i_item.h"

namespace wm {

/// Restores a number of power points, to one skill or to all.
class PPValueItem : public IItem {
public:
    PPValueItem() : PPValueItem("ItemUseSccess_PP_Potion_Value", "ItemUseSccess_PP_Potion_All_Value") {}

    eItemType GetItemType() const override { return eItemType::eIT_PPValue; }
    bool CheckCanUseSkillItem(const Ref<MSG::MsgPetSkillInfo>& skill) const override;
    bool CheckCanUseSkillItem(const Ref<MSG::FightPetSkill>& skill) const override;

    // A refusal shows a hint, so this is not a silent query. An override affects both
    // CheckCanUseSkillItem overloads of this class, since both reach it through CheckSkill.
    virtual bool isCanUsePPItem(const SkillConfig& skill, std::uint32_t curPP, std::uint32_t maxPP) const;

protected:
    PPValueItem(std::string_view oneSkillKey, std::string_view allSkillsKey)
        : oneSkillKey(oneSkillKey), allSkillsKey(allSkillsKey) {}

    void onUseItemReturnForPetSkill(const ItemConfig& item, const PetConfig& species,
                                    const MSG::MsgPetSkillInfo& skill,
                                    const SkillConfig& skillCfg) const override;

private:
    bool CheckSkill(std::uint32_t skillId, std::uint32_t curPP, std::uint32_t maxPP) const;

    // These are views, not copies, so the text must outlive the object. The constructors here pass
    // string literals, which last as long as the program.
    std::string_view oneSkillKey;
    std::string_view allSkillsKey;
};

/// Restores a share of the power points.
class PPPercentItem : public PPValueItem {
public:
    PPPercentItem() : PPValueItem("ItemUseSccess_PP_Potion_Percent", "ItemUseSccess_PP_Potion_All_Percent") {}

    eItemType GetItemType() const override { return eItemType::eIT_PPPercent; }
};

/// Raises the maximum power points of one skill or all, up to a top of 1.6 times the skill's own.
class PPAddSkillMaxItem : public IItem {
public:
    // Applied to the points in the skill's config, not to the pet's present maximum, so repeated
    // uses do not move the top.
    static constexpr float kTopFactor = 1.6F;

    eItemType GetItemType() const override { return eItemType::eIT_PPAddSkillMax; }
    bool CheckCanUsePetItem(const Ref<ItemConfig>& item, const Ref<MSG::MsgPetInfo>& pet) const override;
    // This and the FightPetSkill overload return false without reading their argument or showing a
    // hint, so the item is refused for battle records.
    bool CheckCanUsePetItem(const Ref<PetInfo>& fightPet) const override;
    bool CheckCanUseSkillItem(const Ref<MSG::MsgPetSkillInfo>& skill) const override;
    bool CheckCanUseSkillItem(const Ref<MSG::FightPetSkill>& skill) const override;

    static std::uint32_t getMaxTopPP(std::uint32_t skillId);

protected:
    void onUseItemReturnForPet(const ItemConfig& item, const Ref<MSG::MsgPetInfo>& pet,
                               const PetConfig& species) const override;
    void onUseItemReturnForPetSkill(const ItemConfig& item, const PetConfig& species,
                                    const MSG::MsgPetSkillInfo& skill,
                                    const SkillConfig& skillCfg) const override;

private:
    static bool checkOneSkillMaxIsTop(std::uint32_t skillId, std::uint32_t maxPP);
};

}  // namespace wm
