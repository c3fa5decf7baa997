#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/base/task.h"
#include "world/field/berries/berry_shows.h"

namespace MSG {
struct LeaveSync;
struct MsgBerrySoftSoilInfoSync;
struct MsgBerrySoftSoilPickBerryRes;
struct MsgBerrySoftSoilPlantRes;
struct MsgBerrySoftSoilWateringRes;
struct MsgSoftSoilObject;
struct MsgSoftSoilObjectSync;
}  // namespace MSG

namespace wm {

/// The berry plots that the server has announced, their objects once they have grown something to show, and
/// the shows that answer the player's planting, watering and picking.
class BerryMgr : public Singleton<BerryMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    bool IsAnnounced(std::uint32_t plotId) const { return msgObjctItemDict.Contains(plotId); }
    const BerryWateringShow& GetWateringShow() const { return wateringShow; }
    const BerryPickShow& GetPickShow() const { return pickShow; }

    /// A growth state was applied, or waits for its plot to be made.
    Event<> OnBerryInfoSyncAction;

private:
    void OnDisConnecAction();
    void OnLeaveSync(Ref<MSG::LeaveSync> sync);
    void OnSoftSoilObjectSync(Ref<MSG::MsgSoftSoilObjectSync> sync);
    void OnBerryInfoSync(Ref<MSG::MsgBerrySoftSoilInfoSync> sync);
    void OnPlantRes(Ref<MSG::MsgBerrySoftSoilPlantRes> reply);
    void OnWateringRes(Ref<MSG::MsgBerrySoftSoilWateringRes> reply);
    void OnPickRes(Ref<MSG::MsgBerrySoftSoilPickBerryRes> reply);
    Task ApplyAfterTheShows(Ref<MSG::MsgBerrySoftSoilInfoSync> state);
    Task CreateWhenSceneIsReady(Ref<MSG::MsgBerrySoftSoilInfoSync> state);

    OrderedMap<std::uint32_t, Ref<MSG::MsgSoftSoilObject>> msgObjctItemDict;
    BerryWateringShow wateringShow;
    BerryPlantShow plantShow;
    BerryPickShow pickShow;
};

}  // namespace wm
