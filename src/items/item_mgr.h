#pragma once

#include <cstdint>

#include "config/item_enums.h"
#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/list.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgCarryItemRes;
struct MsgItemComposeRes;
struct MsgItemConversionItemRes;
struct MsgItemInfo;
struct MsgItemSync;
struct MsgItemSynthesisItemRes;
struct MsgMergeItemRes;
struct MsgMergePetPiecesItemRes;
struct MsgUseItemRes;
}  // namespace MSG

namespace wm {

struct ItemConfig;

/// The player's bag as the server last sent it, one entry for each kind of item held. The records are shared
/// and for reading only.
class ItemMgr : public Singleton<ItemMgr>, public IGameModule {
public:
    using ItemsById = OrderedMap<std::uint32_t, Ref<MSG::MsgItemInfo>>;

    void Init() override;
    void Release() override;

    /// Empties the bag, without an event.
    void OnDisConnecAction();

    Ref<MSG::MsgItemInfo> GetItemInfo(std::uint32_t itemId) const { return itemInfoDict.Get(itemId); }
    bool IsContain(std::uint32_t itemId) const { return itemInfoDict.Contains(itemId); }
    std::uint32_t GetItemNumber(std::uint32_t itemId) const;

    /// In the order in which the items were first received.
    const ItemsById& GetAllItemInfo() const { return itemInfoDict; }

    /// Counts the changes to the bag's records, the emptying at a lost connection included, so that a list of
    /// them can tell it is unchanged without walking a thousand.
    std::uint64_t BagChanges() const { return bagChanges; }

    bool IsContainItemType(eItemType type) const { return GetFirstItemIdByItemType(type) != 0; }
    List<Ref<MSG::MsgItemInfo>> GetItemInfoListByType(eItemType type) const;
    std::uint32_t GetItemNumberByItemType(eItemType type) const;

    /// 0 when none is held.
    std::uint32_t GetFirstItemIdByItemType(eItemType type) const;

    /// Whether there are enough of the item, and enough gold, to compose or to merge once.
    bool IsItemSynthesizable(std::uint32_t itemId) const;
    bool IsFragmentSynthesizable(std::uint32_t itemId) const;
    /// The same, for an item whose row is at hand: a list of a thousand cells asks at each open.
    bool IsItemSynthesizable(const ItemConfig& item) const;
    bool IsFragmentSynthesizable(const ItemConfig& item) const;
    bool IsHasItemSynthesizable() const;
    bool IsHasFragmentSynthesizable() const;

    /// The bag's two red points, which depend on gold too.
    void UpdateRedpoints() const;

    // Requests. None changes the bag: the server's syncs do. The first three need the item to be held.

    void UseItem(std::uint32_t itemId, std::uint32_t useNumber, std::uint32_t param1 = 0,
                 std::uint32_t param2 = 0, std::uint32_t param3 = 0) const;
    void SaleItem(std::uint32_t itemId, std::uint32_t number) const;

    /// The parameters are the pet's container and slot.
    void CarryItem(std::uint32_t itemId, std::uint32_t param1, std::uint32_t param2) const;

    void ItemPieceMergeReq(std::uint32_t itemId, bool isAllMerge) const;
    void ItemComposeReq(std::uint32_t itemId, bool isAllMerge) const;
    void PetPieceMergeReq(std::uint32_t itemId, bool isAllMerge) const;
    void ConvertItemReq(std::uint32_t cfgId, std::uint32_t number, bool isGetDiamond) const;
    void SynthesisItemReq(std::uint32_t cfgId, std::uint32_t number) const;

    Event<> OnItemSyncAction;
    Event<Ref<MSG::MsgUseItemRes>> OnUseItemResAction;
    Event<Ref<MSG::MsgCarryItemRes>> OnCarryItemResAction;
    Event<Ref<MSG::MsgMergeItemRes>> OnMergeItemResAction;
    Event<Ref<MSG::MsgItemComposeRes>> OnComposeItemResAction;
    Event<Ref<MSG::MsgMergePetPiecesItemRes>> OnPetPiecesItemAction;

    /// The table row, and how often it was applied.
    Event<std::uint32_t, std::uint32_t> OnSynthesisItemAction;
    Event<std::uint32_t, std::uint32_t> OnConvertItemAction;

private:
    void OnItemSync(Ref<MSG::MsgItemSync> sync);
    void OnUseItemRes(Ref<MSG::MsgUseItemRes> reply);
    void OnCarryItemRes(Ref<MSG::MsgCarryItemRes> reply);
    void OnMergeItemRes(Ref<MSG::MsgMergeItemRes> reply);
    void OnComposeItemRes(Ref<MSG::MsgItemComposeRes> reply);
    void OnMergePetItemRes(Ref<MSG::MsgMergePetPiecesItemRes> reply);
    void OnSynthesisItemRes(Ref<MSG::MsgItemSynthesisItemRes> reply);
    void OnConvertItemRes(Ref<MSG::MsgItemConversionItemRes> reply);

    bool Holds(std::uint32_t itemId, std::uint32_t number) const;
    bool AnyHeldPasses(bool (ItemMgr::*test)(std::uint32_t) const) const;

    ItemsById itemInfoDict;
    std::uint64_t bagChanges = 0;
};

}  // namespace wm
