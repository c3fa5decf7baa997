/*
 * Keeps each role's bag as saved counts by item id and mirrors changes to the client. SetCount is
 * where giving, taking and using meet: it caps the stack, drops an emptied entry and sends the new
 * count. Using an item looks up a handler by the item's type, and handlers come in through
 * RegisterItemUse. The starting items are stored without a sync, since the whole bag is sent
 * before the role enters the world.
 */
#include "sandbox/features/inventory.h"

#include "protocol/pets/item.pb.h"
#include "protocol/pets/item_use_result.pb.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/gm_commands.h"
#include "sandbox/server/tables.h"

namespace wm::sandbox {
namespace {

constexpr std::uint64_t kLargestStack = 999'999;

/// Item and number.
constexpr std::pair<std::uint32_t, std::uint32_t> kStartingItems[] = {
    {100000, 20}, {100001, 5}, {100100, 10}, {100101, 3},  {100103, 2}, {100120, 3}, {100130, 3}, {100200, 8},
    {100250, 3},  {100300, 7}, {100320, 4},  {100350, 6},  {100400, 1}, {100401, 1}, {100402, 2}, {200001, 1},
    {300001, 1},  {500001, 5}, {600001, 24}, {610001, 12}, {90000, 2},  {170100, 1}, {170201, 1}, {170202, 1},
    {170203, 1},  {170301, 2}, {170311, 1},  {170313, 1},  {300000, 3},
};

struct Inventory {
    static constexpr char kSection[] = "inventory";
    OrderedMap<std::uint32_t, std::uint32_t> counts;
};
WM_SANDBOX_SAVED(Inventory, counts);

OrderedMap<std::uint32_t, std::uint32_t>& Counts(Session& session) {
    return RoleOf(session).Section<Inventory>().counts;
}

// A function-local static, so the map exists whenever the first registration runs:
// WM_SANDBOX_ITEM_USE registers from static initialisers, whose order across source files is not
// fixed.
OrderedMap<eItemType, ItemUse>& ItemUses() {
    static OrderedMap<eItemType, ItemUse> uses;
    return uses;
}

List<eItemType>& KeptKinds() {
    static List<eItemType> kinds;
    return kinds;
}

void SendItems(Session& session, const List<std::uint32_t>& itemIds) {
    MSG::MsgItemSync sync;
    for (const std::uint32_t itemId : itemIds) {
        const auto info = MakeRef<MSG::MsgItemInfo>();
        // Built from the role and the item id, so later syncs of one item carry the same guid:
        // role 7 with item 100000 gives "7-100000".
        info->guid = Format("{0}-{1}", RoleOf(session).id, itemId);
        info->itemId = itemId;
        info->overlap = ItemCount(session, itemId);
        sync.itemInfo.push_back(info);
    }
    session.Send(MSG_ITEM_SYNC, sync);
}

// Takes 64 bits so that a sum is capped before it is narrowed: 999990 held plus 20 arrives as
// 1000010 and is stored as 999999. The sync comes last because SendItems reads the count back from
// the map; for a removed item it relies on Get giving 0.
void SetCount(Session& session, std::uint32_t itemId, std::uint64_t count) {
    if (count == 0) {
        Counts(session).Remove(itemId);
    } else {
        Counts(session).Set(itemId, static_cast<std::uint32_t>(std::min(count, kLargestStack)));
    }
    SendItems(session, {itemId});
}

void GiveStartingItems(Session& session) {
    for (const auto& [itemId, number] : kStartingItems) {
        Counts(session).Set(itemId, number);
    }
}

void SendBag(Session& session) {
    SendItems(session, Counts(session).Keys());
}

void OnUseItem(Session& session, const MSG::MsgUseItemReq& request) {
    MSG::MsgUseItemRes reply;
    reply.itemId = request.itemId;
    reply.itemNumber = request.itemNumber;
    reply.param1 = request.param1;
    reply.param2 = request.param2;
    reply.param3 = request.param3;
    reply.itemUseResult = MakeRef<MSG::MsgItemUseResult>();
    reply.itemUseResult->itemId = request.itemId;

    const Ref<ItemConfig> item = FindItem(session, request.itemId);
    const ItemUse use = item ? ItemUses().Get(item->ItemType) : nullptr;
    const bool isHeld = request.itemNumber > 0 && ItemCount(session, request.itemId) >= request.itemNumber;
    // The order of the tests matters: `use` is null when the item is unknown, so *item is reached
    // only for a real row, and the handler runs only when enough are held. A request for 0 items
    // fails through isHeld.
    reply.isSuccess = use && isHeld && use(session, *item, request, *reply.itemUseResult);
    if (reply.isSuccess && !KeptKinds().Contains(item->ItemType)) {
        TakeItem(session, request.itemId, request.itemNumber);
    }
    session.Send(MSG_USE_ITEM_RES, reply);
}

void AddItemCommand(Session& session, const GmArguments& arguments) {
    GiveItem(session, arguments.Number(0), arguments.NumberOr(1, 1));
}

void AllItemsCommand(Session& session, const GmArguments& arguments) {
    // The ids come from the item table itself, so GiveItem finds each of them and does not throw.
    for (const std::uint32_t itemId : Table<ItemConfig>(session.Server(), "Item").config.Keys()) {
        GiveItem(session, itemId, arguments.NumberOr(0, 1));
    }
}

WM_SANDBOX_HOOK(RoleCreated, GiveStartingItems);
WM_SANDBOX_HOOK(BeforeEnterWorld, SendBag);
WM_SANDBOX_HANDLER(MSG_USE_ITEM_REQ, OnUseItem);
WM_SANDBOX_GM(additem, AddItemCommand);
WM_SANDBOX_GM(allitems, AllItemsCommand);

}  // namespace

Ref<ItemConfig> FindItem(Session& session, std::uint32_t itemId) {
    return Table<ItemConfig>(session.Server(), "Item").GetConfig(itemId, false);
}

std::uint32_t ItemCount(Session& session, std::uint32_t itemId) {
    return Counts(session).Get(itemId);
}

void GiveItem(Session& session, std::uint32_t itemId, std::uint32_t number) {
    if (!FindItem(session, itemId)) {
        throw Error(Format("There is no item {0}", itemId));
    }
    SetCount(session, itemId, std::uint64_t{ItemCount(session, itemId)} + number);
}

// Taking exactly what is held removes the entry; taking 0 succeeds and still sends a sync.
bool TakeItem(Session& session, std::uint32_t itemId, std::uint64_t number) {
    const std::uint32_t held = ItemCount(session, itemId);
    if (held < number) {
        return false;
    }
    SetCount(session, itemId, held - number);
    return true;
}

bool RegisterItemUse(eItemType type, ItemUse use, bool keepsItem) {
    if (keepsItem) {
        KeptKinds().push_back(type);
    }
    return ItemUses().TryAdd(type, use);
}

}  // namespace wm::sandbox
