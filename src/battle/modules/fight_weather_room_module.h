#pragma once

#include "battle/room/fight_room_module.h"

namespace wm {

/// Keeps the round's weather for the scripts, which may show it.
class FightWeatherRoomModule : public IFightRoomModule {
public:
    using IFightRoomModule::IFightRoomModule;

    eWeatherType GetWeatherType() const { return weatherType; }
    void SetWeatherType(eWeatherType value) { weatherType = value; }

private:
    eWeatherType weatherType = eWeatherType::eWT_Clear;
};

}  // namespace wm
