#pragma once

#include <cstdint>

#include "sandbox/battle/battle.h"
#include "sandbox/server/session.h"

namespace wm::sandbox {

/// An NPC's pets at a difficulty, as the NPC pet table lists them; empty for an NPC without any.
LineUp NpcLineUp(Session& session, std::uint32_t npcCfgId, std::uint32_t difficulty);

/// The stars won against the normal fights of the trainers of a world map's scenes.
std::uint32_t MapNpcStars(Session& session, std::uint32_t mapId);

}  // namespace wm::sandbox
