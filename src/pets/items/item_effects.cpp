#include "pets/items/item_effects.h"

#include "pets/items/ability_items.h"
#include "pets/items/level_items.h"
#include "pets/items/pp_items.h"
#include "pets/items/shiny_items.h"
#include "pets/items/value_items.h"

namespace wm {

List<Ref<IItem>> MakeItemEffects() {
    return {
        MakeRef<PPValueItem>(),
        MakeRef<PPPercentItem>(),
        MakeRef<PPAddSkillMaxItem>(),
        MakeRef<AddPetLvItem>(),
        MakeRef<AddPetExpItem>(),
        MakeRef<AddEffortValueItem>(),
        MakeRef<BottleCapItem>(),
        MakeRef<ChangeNatureItem>(),
        MakeRef<ChangePetAbilityItem>(),
        MakeRef<ChangeSpecficPetAbilityItem>(),
        MakeRef<ChangeSpecficPetDreamAbilityItem>(),
        MakeRef<ChangeShinyItem>(),
        MakeRef<ChangeShinyTrainTankItem>(),
    };
}

}  // namespace wm
