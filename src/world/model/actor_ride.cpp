/*
 * Puts a vehicle under the rider and keeps the time that drives the riding animation. Ride swaps
 * or removes the vehicle; Move starts the clock, Run advances it, and Stop halts it and sets it
 * back to 0.
 */
#include "world/model/actor_ride.h"

#include "assets/local_asset_mgr.h"
#include "core/layer.h"
#include "engine/anim/animator.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/scene/prefab.h"
#include "world/model/bike_config.h"

namespace wm {
namespace {

constexpr float kRideTimeRate = 2;

}  // namespace

void IActorRide::Ride(std::uint32_t bikeId) {
    // Also covers 0 while on foot.
    if (bikeId == bikeCfgId) {
        return;
    }
    if (bikeId == 0) {
        Clear();
    } else {
        onRide(bikeId);
    }
}

void IActorRide::onRide(std::uint32_t bikeId) {
    const Ref<BikeConfig> bike = BikeConfigMgr::Instance().GetConfig(bikeId);
    if (!bike) {
        return;
    }
    // A model that names no asset leaves the rider as it was.
    const Ref<Prefab> model = LocalAssetMgr::Instance().LoadBicycle(bike->Model);
    if (!model) {
        Log::Error("Bike {0} has no model {1}", bikeId, bike->Model);
        return;
    }
    DestroyVehicle();
    bikeCfgId = bikeId;
    bikeGO = model->Instantiate(humanAnimator->GetNode());
    Layer::SetLayer(bikeGO, Layer::PlayerLayer);
    rideAnimator = bikeGO->GetInChildren<Animator>();
    // A new vehicle starts at rest. Stop is virtual, so it comes after the new animator is in
    // place for overrides to use.
    Stop();
}

void IActorRide::Run() {
    if (isRide) {
        // At 2 per second, a frame of 0.05 seconds adds 0.1.
        rideTime += kRideTimeRate * Time::DeltaTime();
    }
}

void IActorRide::Stop() {
    isRide = false;
    rideTime = 0;
}

void IActorRide::Clear() {
    bikeCfgId = 0;
    DestroyVehicle();
}

// Leaves bikeCfgId alone: onRide replaces it and Clear sets it to 0.
void IActorRide::DestroyVehicle() {
    if (bikeGO) {
        bikeGO->Destroy();
    }
    bikeGO = nullptr;
    rideAnimator = nullptr;
}

}  // namespace wm
