#pragma once

#include <string_view>

#include "config/item_enums.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"

namespace wm {

struct ItemConfig;

/// The kinds of item that the use-item window offers.
enum class PetUseItemTypes : int {
    Exp = 0,
    Hp = 1,
    Friendship = 2,
    Value = 3,
    Characterstic = 4,
};

namespace PetUseItemTools {

/// The item kinds of each window kind; none for another value.
const List<eItemType>& ItemTypesOf(PetUseItemTypes kind);

/// In the item table's order, held or not.
List<Ref<ItemConfig>> GetItemConfigByPetUseItemType(PetUseItemTypes kind);
List<Ref<ItemConfig>> GetItemConfig(const List<eItemType>& types, eItemUseType useType);
List<Ref<ItemConfig>> GetItemConfig(eItemType type, eItemUseType useType);
List<Ref<ItemConfig>> GetItemConfigByItemType(const List<Ref<ItemConfig>>& items, eItemType type);
List<Ref<ItemConfig>> GetItemConfigByUseType(const List<Ref<ItemConfig>>& items, eItemUseType useType);

/// The message key of the window's title.
std::string_view TitleKey(PetUseItemTypes kind);

}  // namespace PetUseItemTools

}  // namespace wm
