/*
 * Builds the list of item effects, one new object for each supported kind.
 */
#include "pets/items/item_effects.h"

#include "pets/items/ability_items.h"
#include "pets/items/hp_items.h"
#include "pets/items/level_items.h"
#include "pets/items/pet_special_items.h"
#include "pets/items/pp_items.h"
#include "pets/items/shiny_items.h"
#include "pets/items/value_items.h"

namespace wm {

// An effect missing from this list is not part of the result, so a new class needs an entry here.
// Related classes are listed separately because each reports its own type: HpPercentItem inherits
// the rule of HpValueItem but not its type. PetHealthItem is abstract and cannot be listed.
List<Ref<IItem>> MakeItemEffects() {
    return {
        MakeRef<HpValueItem>(),
        MakeRef<HpPercentItem>(),
        MakeRef<DyingHpPercentItem>(),
        MakeRef<HpValueHealItem>(),
        MakeRef<HpPercentHealItem>(),
        MakeRef<PPValueItem>(),
        MakeRef<PPPercentItem>(),
        MakeRef<PPAddSkillMaxItem>(),
        MakeRef<HealItem>(),
        MakeRef<TMItem>(),
        MakeRef<AddPetLvItem>(),
        MakeRef<AddPetExpItem>(),
        MakeRef<AddEffortValueItem>(),
        MakeRef<BottleCapItem>(),
        MakeRef<ChangeNatureItem>(),
        MakeRef<FriendshipItem>(),
        MakeRef<ConvertPetItem>(),
        MakeRef<ChangePetAbilityItem>(),
        MakeRef<ChangeSpecficPetAbilityItem>(),
        MakeRef<ChangeSpecficPetDreamAbilityItem>(),
        MakeRef<ChangeShinyItem>(),
        MakeRef<ChangeShinyTrainTankItem>(),
    };
}

}  // namespace wm
