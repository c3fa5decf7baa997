#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"
#include "runes/rune_enums.h"

namespace MSG {
struct MsgRuneBagData;
struct MsgRuneBagSync;
struct MsgRuneConvertRes;
struct MsgRuneDataInfo;
struct MsgRuneDeleteSync;
struct MsgRuneEquipRes;
struct MsgRuneLockRes;
struct MsgRunePosInfo;
struct MsgRunePowerUpRes;
struct MsgRunePowerUpTenRes;
}  // namespace MSG

namespace wm {

/// The rune bag as the server sent it, and the rune replies as events. A rune on a pet travels in the pet's
/// record instead. The records are shared and for reading only.
class RuneMgr : public Singleton<RuneMgr>, public IGameModule {
public:
    using RuneBag = OrderedMap<std::uint32_t, Ref<MSG::MsgRuneBagData>>;

    void Init() override;
    void Release() override;
    void OnDisConnecAction();

    std::uint32_t GetTotalNumber() const { return static_cast<std::uint32_t>(runeBagDict.size()); }
    std::uint32_t GetRuneTypeNumber(eRuneTypeDef type) const;
    Ref<MSG::MsgRuneDataInfo> GetRuneByIndex(std::uint32_t bagIndex) const;
    Ref<MSG::MsgRuneDataInfo> GetRuneByRuneId(std::string_view runeId) const;
    const RuneBag& GetAllRuneData() const { return runeBagDict; }

    /// Whether a rune of that type in the bag is still marked new.
    bool IsHaveNewRune(eRuneTypeDef type) const;

    /// Tells the listeners that the rune's entry changed; nothing when the bag does not hold it.
    void UpdateRune(std::string_view runeId);

    /// Neither changes the record: the server syncs the rune again.
    void LockSwitch(const MSG::MsgRunePosInfo& pos);
    void DiscardSwitch(const MSG::MsgRunePosInfo& pos);

    /// A bag index.
    Event<std::uint32_t> OnRuneUpdateAction;
    Event<std::uint32_t> OnRuneRemoveAction;
    Event<Ref<MSG::MsgRunePowerUpRes>> OnPowerUpResAction;
    Event<Ref<MSG::MsgRunePowerUpTenRes>> OnPowerUpResTenAction;
    Event<Ref<MSG::MsgRuneConvertRes>> OnRuneConvertResAction;
    Event<Ref<MSG::MsgRuneLockRes>> OnRuneLockResAction;
    Event<Ref<MSG::MsgRuneEquipRes>> OnRuneEquip;

private:
    void OnBagSync(Ref<MSG::MsgRuneBagSync> sync);
    void OnDeleteSync(Ref<MSG::MsgRuneDeleteSync> sync);
    void SendLock(const MSG::MsgRunePosInfo& pos, std::uint32_t action);

    RuneBag runeBagDict;
};

}  // namespace wm
