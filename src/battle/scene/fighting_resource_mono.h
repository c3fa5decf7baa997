/*
 * Ties the objects that present a battle to one scene component, and that component to the room
 * through a module. The module creates the component in Init, ends it in Release and hands out its
 * parts in between.
 */
#pragma once

#include "battle/room/fight_room_module.h"
#include "engine/scene/component.h"

namespace wm {

class FightCameraCtrl;
class FightPerformance;
class FightResourcePool;
class FightRoomStatus;

/// Holds what presents one battle, and runs its shows.
class FightingResrouceMono : public Component {
public:
    void Awake() override;
    void Update() override;

    /// A show that is playing is dropped, with whatever waits for it.
    void Release();

    // Made first in Awake, because the camera control and the terrain display draw their effects
    // from it.
    Ref<FightResourcePool> fightResourcePool;
    Ref<FightCameraCtrl> fightCameraCtrl;
    Ref<FightRoomStatus> fightRoomStatus;
    Ref<FightPerformance> fightPerformance;
};

class FightReourceMonoRoomModule : public IFightRoomModule {
public:
    using IFightRoomModule::IFightRoomModule;

    void Init() override;
    void Release() override;

    Handle<FightingResrouceMono> GetFightingResMono() const { return fightingResMono; }
    // This getter and the three below read through the component, so they may be called only
    // between Init and Release.
    Ref<FightResourcePool> GetResourcePool() const { return fightingResMono->fightResourcePool; }
    Ref<FightCameraCtrl> GetCameraCtrl() const { return fightingResMono->fightCameraCtrl; }
    Ref<FightRoomStatus> GetRoomStatus() const { return fightingResMono->fightRoomStatus; }
    Ref<FightPerformance> GetFightPerformance() const { return fightingResMono->fightPerformance; }

private:
    // Null before Init and after Release.
    Handle<FightingResrouceMono> fightingResMono;
};

}  // namespace wm
