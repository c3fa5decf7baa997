#pragma once

#include "config/item_config.h"
#include "sandbox/server/session.h"

namespace MSG {
struct MsgItemUseResult;
struct MsgUseItemReq;
}  // namespace MSG

// The role's bag. Every change is sent to the client at once.
namespace wm::sandbox {

/// Empty for an item that is not in the table.
Ref<ItemConfig> FindItem(Session& session, std::uint32_t itemId);

std::uint32_t ItemCount(Session& session, std::uint32_t itemId);

/// Throws for an item that is not in the table.
void GiveItem(Session& session, std::uint32_t itemId, std::uint32_t number);

/// Gives each item of a row's parallel id and count lists (an id of 0 leaves its place empty) and lists it in
/// `paid` as the reward record `Item`.
template <typename Item>
void GiveListedItems(Session& session, List<Ref<Item>>& paid, const List<std::uint32_t>& itemIds,
                     const List<std::uint32_t>& numbers) {
    for (int place = 0; place < itemIds.Count() && place < numbers.Count(); ++place) {
        if (itemIds[place] == 0) {
            continue;
        }
        GiveItem(session, itemIds[place], numbers[place]);
        const auto item = MakeRef<Item>();
        item->itemId = itemIds[place];
        item->itemNumber = numbers[place];
        paid.push_back(item);
    }
}

/// Takes all of them or, when there are too few, none.
bool TakeItem(Session& session, std::uint32_t itemId, std::uint64_t number);

/// What using a kind of item outside battle does, and whether it worked. Enough are held; they are taken and
/// the reply is sent afterwards. Using an item of a kind without one fails.
using ItemUse = bool (*)(Session&, const ItemConfig&, const MSG::MsgUseItemReq&, MSG::MsgItemUseResult&);

/// A kind that `keepsItem`, such as a tool, stays in the bag when used.
bool RegisterItemUse(eItemType type, ItemUse use, bool keepsItem = false);

#define WM_SANDBOX_ITEM_USE(type, use) \
    [[maybe_unused]] static const bool kUses##type = ::wm::sandbox::RegisterItemUse(eItemType::type, use)

}  // namespace wm::sandbox
