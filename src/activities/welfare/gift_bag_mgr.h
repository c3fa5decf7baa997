/*
 * Declares a singleton game module that holds one record per gift bag id and one rune type,
 * answers questions about them from memory, and passes news on through its events. The messages
 * are only forward-declared, as this header handles them through `Ref` alone; code that reads
 * their fields has to include the protocol header itself.
 */
#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"
#include "runes/rune_enums.h"

namespace MSG {
struct MsgGiftBagDiamondBuyRes;
struct MsgGiftBagInfo;
struct MsgGiftBagInfoSync;
struct MsgGiftBagSelectRuneTypeRes;
}  // namespace MSG

namespace wm {

/// How often the player has bought each gift bag, and the rune type chosen for the rune bags.
class GiftBagMgr : public Singleton<GiftBagMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    eRuneTypeDef GetRuneType() const { return runeType; }
    void DiamonBuyReq(std::uint32_t bagId);

    Ref<MSG::MsgGiftBagInfo> GetGiftBagInfo(std::uint32_t bagId) const;

    /// Today's purchases.
    std::uint32_t GetBuyCnt(std::uint32_t bagId) const;
    // Asks only whether a record is held for the id, so while the dictionary is still empty every
    // id answers false.
    bool IsContain(std::uint32_t bagId) const { return giftBagInfoDict.Contains(bagId); }

    Event<> OnInfoUpdateAction;
    Event<Ref<MSG::MsgGiftBagDiamondBuyRes>> OnDiamondBuyGiftBagAction;
    Event<> OnOpenRuneResAction;
    Event<> OnSelectRuneResAction;

private:
    void OnInfoSync(Ref<MSG::MsgGiftBagInfoSync> sync);
    void OnDiamondBuyRes(Ref<MSG::MsgGiftBagDiamondBuyRes> reply);
    void OnOpenSelectRuneRes();
    void OnSelectRuneTypeRes(Ref<MSG::MsgGiftBagSelectRuneTypeRes> reply);

    // Starts as `eRDT_None`, so `GetRuneType` can answer that before a choice is known.
    eRuneTypeDef runeType = eRuneTypeDef::eRDT_None;
    OrderedMap<std::uint32_t, Ref<MSG::MsgGiftBagInfo>> giftBagInfoDict;
};

}  // namespace wm
