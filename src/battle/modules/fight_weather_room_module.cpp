/*
 * Stores the weather and, when it clears, takes down the effect kept here.
 */
#include "battle/modules/fight_weather_room_module.h"

#include "battle/room/fight_room.h"
#include "battle/scene/fight_resource_pool.h"
#include "battle/scene/fighting_resource_mono.h"

namespace wm {

void FightWeatherRoomModule::SetWeatherType(eWeatherType value) {
    weatherType = value;
    if (value != eWeatherType::eWT_Clear || !weatherFXGO) {
        return;
    }
    // Emptied before the effect goes back, so clearing twice cannot return the same node twice.
    const Handle<Node> effect = std::exchange(weatherFXGO, nullptr);
    if (const auto resources = fightRoom->GetRoomModule<FightReourceMonoRoomModule>()) {
        resources->GetResourcePool()->DespawnEffect(effect);
    }
    // Hides the effect even when the room has no pool to take it.
    effect->SetActive(false);
}

}  // namespace wm
