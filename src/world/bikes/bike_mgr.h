/*
 * Tells the rest of the game which bikes the player has and which one is ridden, and passes on
 * wishes to change that. The getters show the last sync, so just after `RideBike` or `SaleBike`
 * they still give the old state.
 */
#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgBikeInfoSync;
struct MsgBuyBikeRes;
struct MsgRideBikeRes;
struct MsgSaleBikeRes;
}  // namespace MSG

namespace wm {

/// The bikes that the player owns and the one being ridden. Only the server's sync changes either.
class BikeMgr : public Singleton<BikeMgr>, public IGameModule {
public:
    // Also the ridden id before the first sync and after a disconnect.
    static constexpr std::uint32_t kOnFoot = 0;

    void Init() override;
    void Release() override;

    // Refers to the live list, which a sync or a disconnect changes; copy it to keep it.
    const List<std::uint32_t>& GetHaveBikeList() const { return haveBikeIdList; }
    std::uint32_t GetCurRideBikeId() const { return rideBikeId; }
    bool IsHaveBike(std::uint32_t bikeId) const { return haveBikeIdList.Contains(bikeId); }

    /// `kOnFoot` gets off.
    void RideBike(std::uint32_t bikeId) const;
    void SaleBike(std::uint32_t bikeId) const;

    // Raised after both fields have their new values.
    Event<> OnInfoUpdateAction;
    // This event and the next two carry the bike id from a server reply and leave the stored state
    // alone.
    Event<std::uint32_t> OnBuyBikeAction;
    Event<std::uint32_t> OnRideBikeAction;
    Event<std::uint32_t> OnSaleBikeAction;

private:
    void OnInfoSync(Ref<MSG::MsgBikeInfoSync> sync);
    void OnBuyRes(Ref<MSG::MsgBuyBikeRes> reply);
    void OnRideRes(Ref<MSG::MsgRideBikeRes> reply);
    void OnSaleRes(Ref<MSG::MsgSaleBikeRes> reply);
    void OnDisConnecAction();

    std::uint32_t rideBikeId = kOnFoot;
    List<std::uint32_t> haveBikeIdList;
};

}  // namespace wm
