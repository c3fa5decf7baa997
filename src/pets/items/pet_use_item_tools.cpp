/*
 * Ties each kind of the use-item window to the item types it offers and to its title key, and
 * filters item configs by those types. One static table feeds both lookups through a shared row
 * search, so a kind is described in a single place. The config filters either walk the whole item
 * table or narrow a list that the caller already has.
 */
#include "pets/items/pet_use_item_tools.h"

#include <utility>

#include "config/item_config.h"

namespace wm {
namespace {

using enum eItemType;
using enum PetUseItemTypes;

struct KindRow {
    PetUseItemTypes kind;
    List<eItemType> itemTypes;
    std::string_view titleKey;
};

const List<KindRow>& useItemMaping() {
    static const List<KindRow> rows = {
        {Exp, {eIT_Exp, eIT_AddPetLv}, "PetUseItemUI_1"},
        {Hp,
         {eIT_HpValue, eIT_HpPercent, eIT_DyingHpPercent, eIT_HpValueHeal, eIT_HpPercentHeal},
         "PetUseItemUI_3"},
        {Friendship, {eIT_ChangeFriendship}, "PetUseItemUI_2"},
        {Value, {eIT_AddEffortValue, eIT_BottleCap, eIT_SubEffortValueAddFriendShip}, "PetUseItemUI_4"},
        {Characterstic, {eIT_ChangeNature}, "PetUseItemUI_0"},
    };
    return rows;
}

// The pointer leads into the static table, which is not changed once built, so it stays valid
// after the call. A kind without a row gives null, and each caller picks its own fallback.
const KindRow* RowOf(PetUseItemTypes kind) {
    const int index = useItemMaping().FindIndex([&](const KindRow& row) { return row.kind == kind; });
    return index < 0 ? nullptr : &useItemMaping()[index];
}

}  // namespace

const List<eItemType>& PetUseItemTools::ItemTypesOf(PetUseItemTypes kind) {
    // The function returns a reference, so the empty fallback has to be static; a local list would
    // dangle.
    static const List<eItemType> kNone;
    const KindRow* row = RowOf(kind);
    return row ? row->itemTypes : kNone;
}

List<Ref<ItemConfig>> PetUseItemTools::GetItemConfigByPetUseItemType(PetUseItemTypes kind) {
    return GetItemConfig(ItemTypesOf(kind), eItemUseType::eIUST_ForPet);
}

List<Ref<ItemConfig>> PetUseItemTools::GetItemConfig(const List<eItemType>& types, eItemUseType useType) {
    List<Ref<ItemConfig>> items;
    for (const auto& [id, item] : std::as_const(ItemConfigMgr::Instance().config)) {
        // Both tests must hold: for Hp, an eIT_HpPercent item with a use type other than
        // eIUST_ForPet is left out. An empty type list matches nothing, so an unknown kind yields
        // an empty result.
        if (item->UseType == useType && types.IndexOf(item->ItemType) >= 0) {
            items.push_back(item);
        }
    }
    return items;
}

List<Ref<ItemConfig>> PetUseItemTools::GetItemConfig(eItemType type, eItemUseType useType) {
    return GetItemConfig(List<eItemType>{type}, useType);
}

List<Ref<ItemConfig>> PetUseItemTools::GetItemConfigByItemType(const List<Ref<ItemConfig>>& items,
                                                               eItemType type) {
    return items.FindAll([type](const Ref<ItemConfig>& item) { return item->ItemType == type; });
}

List<Ref<ItemConfig>> PetUseItemTools::GetItemConfigByUseType(const List<Ref<ItemConfig>>& items,
                                                              eItemUseType useType) {
    return items.FindAll([useType](const Ref<ItemConfig>& item) { return item->UseType == useType; });
}

std::string_view PetUseItemTools::TitleKey(PetUseItemTypes kind) {
    const KindRow* row = RowOf(kind);
    return row ? row->titleKey : "PetUseItemUI_5";
}

}  // namespace wm
