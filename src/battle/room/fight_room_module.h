#pragma once

#include "battle/fight_enums.h"
#include "engine/base/handle.h"

namespace wm {

class FightRoom;

/// A part of a battle's work. Once released it counts as dead, so that a task, a subscription or a callback
/// that names it as the owner ends with its battle.
class IFightRoomModule : public Tracked {
public:
    explicit IFightRoomModule(Handle<FightRoom> room) : fightRoom(std::move(room)) {}

    virtual void Init() {}
    virtual void Release() {}
    virtual void Run() {}
    virtual void SwitchRoomState(eFightRoomState) {}

protected:
    Handle<FightRoom> fightRoom;

private:
    friend class FightRoom;
};

}  // namespace wm
