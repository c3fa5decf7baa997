/*
 * Works out what a pet's degree and the items worn for it add to a stat, and whether the pet can
 * put on another item or rise. The weight between a degree and the next is the common measure:
 * each worn item turns a share of it into stat points. The checks start from the species' row for
 * its present degree and ask PetOwner what the player has. A missing row leads to zero or false,
 * not to an error.
 */
#include "pets/rules/pet_degree_tool.h"

#include "config/item_config.h"
#include "engine/gui/sprite.h"
#include "pets/rules/pet_owner.h"
#include "pets/stats/pet_stat_tables.h"
#include "pets/stats/stat_term.h"
#include "pets/tables/pet_advanced_composite_config.h"
#include "pets/tables/pet_advanced_config.h"
#include "pets/tables/pet_advanced_promotion_config.h"
#include "pets/tables/pet_config.h"
#include "protocol/pets/pet_info.pb.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {

namespace {

using enum eFightMathConstType;

// A degree without a row weighs nothing, so the step up from it is the whole weight of the next
// one.
float WeightOf(std::uint32_t degree) {
    const auto row = PetStatTables::Current().degrees.GetConfig(degree, false);
    return row ? row->TotalWeight : 0;
}

/// The weight that the items of a degree share out; none at the highest.
std::optional<float> WeightToNext(std::uint32_t degree) {
    // Total weights of 0.3 and 0.5 leave a step of 0.2 for the items of the lower degree.
    const auto next = PetStatTables::Current().degrees.GetConfig(degree + 1, false);
    return next ? std::optional(next->TotalWeight - WeightOf(degree)) : std::nullopt;
}

// With a step of 0.2, a transition weight of 1, a Param2 of 0.25 and a species value of 100, the
// first term is made from 5. HP gets a second term, scaled by the step but not by the item's
// share. Each term is made whole before they are added, so merging them could change the result.
std::uint32_t ItemValue(ePetValueType stat, float speciesValue, float step, const ItemConfig& item) {
    const float transition = FightMathValue::GetMathValue(eFMCT_AdvancePromotionTransitionWeight);
    std::uint32_t value = StatTerm(step * transition * item.Param2 * speciesValue);
    if (stat == ePetValueType::ePVT_Hp) {
        value += StatTerm(FightMathValue::GetMathValue(eFMCT_HpAdvanceIncrement) * step * kStatScale);
    }
    return value;
}

// Param1 holds the number of the stat as a fraction type, so it is cut to a whole number before
// the comparison.
bool Raises(const ItemConfig& item, ePetValueType stat) {
    return item.ItemType == eItemType::eIT_UpDegreeMaterial &&
           Truncate(item.Param1) == static_cast<int>(stat);
}

// The row holds the items to wear and the limits for leaving the present degree. A result also
// proves that the pet is not null, which the callers rely on.
Ref<PetAdvancedConfig> DegreeOf(const Ref<MSG::MsgPetInfo>& pet) {
    return pet ? PetAdvancedConfigTool::GetBySpecies(pet->petCfgId, pet->degree) : nullptr;
}

}  // namespace

std::uint32_t PetDegreeTool::GetPetDegreeValue(ePetValueType stat, float speciesValue, std::uint32_t degree,
                                               const List<std::uint32_t>& degreeItemIds) {
    std::uint32_t value = WeightedStat(stat, speciesValue, WeightOf(degree),
                                       eFMCT_AdvancePromotionTransitionWeight, eFMCT_HpAdvanceIncrement);
    const std::optional<float> step = WeightToNext(degree);
    // At the highest degree there is no step to share out, so worn items add nothing.
    if (!step) {
        return value;
    }
    for (const std::uint32_t itemId : degreeItemIds) {
        // Id 0 is skipped without a lookup. An id listed twice counts twice.
        const Ref<ItemConfig> item = itemId != 0 ? PetStatTables::Current().items.GetConfig(itemId) : nullptr;
        if (item && Raises(*item, stat)) {
            value += ItemValue(stat, speciesValue, *step, *item);
        }
    }
    return value;
}

std::uint32_t PetDegreeTool::GetPetDegreeValue(ePetValueType stat, const Ref<MSG::MsgPetInfo>& pet) {
    const Ref<PetConfig> species =
        pet ? PetStatTables::Current().pets.GetConfig(static_cast<int>(pet->petCfgId)) : nullptr;
    if (!species) {
        return 0;
    }
    // The species value is read as for a normal pet, whatever type this one is.
    const auto speciesValue = static_cast<float>(species->GetPetValue(stat, ePetType::ePT_Normal));
    return GetPetDegreeValue(stat, speciesValue, pet->degree, pet->degreeItemId);
}

std::uint32_t PetDegreeTool::GetPetDegreeItemAddValue(ePetValueType stat, std::uint32_t speciesValue,
                                                      std::uint32_t degree, std::uint32_t itemId) {
    // Shares ItemValue with the full sum, so a preview equals what wearing the item adds if both
    // item tables hold the same row. It does not ask Raises, so the caller picks a fitting stat.
    const std::optional<float> step = WeightToNext(degree);
    const Ref<ItemConfig> item = step ? ItemConfigMgr::Instance().GetConfig(itemId) : nullptr;
    return item ? ItemValue(stat, static_cast<float>(speciesValue), *step, *item) : 0;
}

bool PetDegreeTool::IsPetHaveDegreeItem(const Ref<MSG::MsgPetInfo>& pet, std::uint32_t itemId) {
    return pet && pet->degreeItemId.Contains(itemId);
}

bool PetDegreeTool::IsCanComposeDegreeItem(std::uint32_t itemId) {
    const auto recipe = PetAdvancedCompositeConfigTool::GetConfigByComposeCfg(itemId);
    return recipe && PetOwner::HasAllCosts(recipe->NeedItem, recipe->NeedItemNumber);
}

bool PetDegreeTool::IsCanWearDegreeItem(const Ref<MSG::MsgPetInfo>& pet, bool isCheckMerge) {
    const Ref<PetAdvancedConfig> degree = DegreeOf(pet);
    // One item is enough. If items 11 and 12 are listed, 11 is worn and 12 can only be composed,
    // the answer is true with `isCheckMerge` and false without it.
    const auto canPutOn = [&](std::uint32_t itemId) {
        return !IsPetHaveDegreeItem(pet, itemId) &&
               (PetOwner::HasItem(itemId) || (isCheckMerge && IsCanComposeDegreeItem(itemId)));
    };
    return degree && degree->ItemId.Any(canPutOn);
}

bool PetDegreeTool::IsPetCanUpDegree(const Ref<MSG::MsgPetInfo>& pet) {
    const Ref<PetAdvancedConfig> degree = DegreeOf(pet);
    const auto isMissing = [&](std::uint32_t itemId) { return !IsPetHaveDegreeItem(pet, itemId); };
    // The row is tested first because the rest reads it and the pet. Both limits are inclusive,
    // and one listed item not worn is enough to refuse.
    return degree && pet->star >= degree->StarLimit && pet->level >= degree->LevelLimit &&
           PetOwner::HasGold(degree->CostGold) && !degree->ItemId.Any(isMissing);
}

bool PetDegreeTool::IsPetDegreeCanWearOrUp(const Ref<MSG::MsgPetInfo>& pet) {
    // Reads the pet at once, so the caller must have ruled out null, as
    // PetLogicTool::IsPetHaveRedPoint does.
    return !pet->isEgg && (IsCanWearDegreeItem(pet) || IsPetCanUpDegree(pet));
}

std::uint32_t PetDegreeTool::GetPetDegreeQuality(std::uint32_t petCfgId, std::uint32_t degree) {
    const Ref<PetAdvancedConfig> row = PetAdvancedConfigTool::GetBySpecies(petCfgId, degree);
    // A missing row gives 0, which SetDressQualitySprite draws as the empty frame.
    return row ? row->Quality : 0;
}

void PetDegreeTool::SetDressQualitySprite(Handle<Sprite> sprite, std::uint32_t degreeQuality, bool isCircle) {
    UILogicToolMgr& tools = UILogicToolMgr::Instance();
    // The empty frames lie in a different atlas from the coloured ones. Quality 3 becomes "PJ_3_1"
    // in a circle and "PJ_3_2" otherwise.
    if (degreeQuality == 0) {
        tools.SetSpriteWithAtlasName(sprite, "UI2Atlas", isCircle ? "VKJM_PetBg_Empty" : "VKJM_Icon_Bg2");
    } else {
        tools.SetSpriteWithAtlasName(sprite, "UI1Atlas",
                                     Format(isCircle ? "PJ_{0}_1" : "PJ_{0}_2", degreeQuality));
    }
}

}  // namespace wm
