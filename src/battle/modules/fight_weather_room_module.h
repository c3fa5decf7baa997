#pragma once

#include "battle/room/fight_room_module.h"
#include "engine/scene/node.h"

namespace wm {

/// Keeps the round's weather for the scripts, which may show it.
class FightWeatherRoomModule : public IFightRoomModule {
public:
    using IFightRoomModule::IFightRoomModule;

    eWeatherType GetWeatherType() const { return weatherType; }
    /// Clear weather returns the weather's effect to the battle pool.
    void SetWeatherType(eWeatherType value);

    /// A script that shows the weather keeps its effect here.
    Handle<Node> weatherFXGO;

private:
    eWeatherType weatherType = eWeatherType::eWT_Clear;
};

}  // namespace wm
