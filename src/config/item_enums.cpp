/*
 * Pairs the name of each `eItemType` enumerator with its number, in the form that the enum name
 * helpers take. The list is kept by hand and must follow the enum in the header.
 */
#include "config/item_enums.h"

namespace wm {

// The `#` operator makes the string from the enumerator's own spelling, so name and number cannot
// drift apart: `WM_KIND(eIT_Ball)` becomes {"eIT_Ball", 1000}. Renaming an enumerator therefore
// changes its string too.
#define WM_KIND(name) {#name, static_cast<int>(eItemType::name)}

// The unnamed parameter only selects this overload by its type; its value is not used. An
// enumerator added to the enum compiles without a line here but has no entry in the table, while
// one that is removed breaks the build until its line goes too.
EnumTable DescribeEnum(eItemType) {
    return EnumTable({
        WM_KIND(eIT_Unknow),
        WM_KIND(eIT_HpValue),
        WM_KIND(eIT_HpPercent),
        WM_KIND(eIT_DyingHpPercent),
        WM_KIND(eIT_HpValueHeal),
        WM_KIND(eIT_HpPercentHeal),
        WM_KIND(eIT_PPValue),
        WM_KIND(eIT_PPPercent),
        WM_KIND(eIT_PPAddSkillMax),
        WM_KIND(eIT_Heal),
        WM_KIND(eIT_ChangeShiny),
        WM_KIND(eIT_ChangeShinyTrainTank),
        WM_KIND(eIT_ChangePetFightStatus),
        WM_KIND(eIT_ChangeFightCampStatus),
        WM_KIND(eIT_UpStarMaterial),
        WM_KIND(eIT_UpDegreeMaterial),
        WM_KIND(eIT_UpDegreeComposite),
        WM_KIND(eIT_TrainMaterial),
        WM_KIND(eIT_IntimacyMaterial),
        WM_KIND(eIT_Addpower),
        WM_KIND(eIT_TM),
        WM_KIND(eIT_AddEffortValue),
        WM_KIND(eIT_BottleCap),
        WM_KIND(eIT_SubEffortValueAddFriendShip),
        WM_KIND(eIT_ChangeNature),
        WM_KIND(eIT_ChangeFriendship),
        WM_KIND(eIT_Exp),
        WM_KIND(eIT_AddPetLv),
        WM_KIND(eIT_Status),
        WM_KIND(eIT_Ball),
        WM_KIND(eIT_FossilPieces),
        WM_KIND(eIT_PetPieces),
        WM_KIND(eIT_PetHoney),
        WM_KIND(eIT_GiftBagSelect),
        WM_KIND(eIT_GiftBagRandom),
        WM_KIND(eIT_GiftBagAll),
        WM_KIND(eIT_StoryItem),
        WM_KIND(eIT_TrafficPermit),
        WM_KIND(eIT_ConvertPet),
        WM_KIND(eIT_GiveNpcPetFossil),
        WM_KIND(eIT_ChangePetAbility),
        WM_KIND(eIT_ChangeSpecficPetAbility),
        WM_KIND(eIT_ChangeSpecficPetDreamAbility),
    });
}

}  // namespace wm
