#pragma once

#include <cstdint>

#include "engine/base/ref.h"

namespace wm {

class NpcObject;
struct NpcEventTriggerConfig;

/// Whether an NPC event's condition holds now, from the player's own data, and whether the server has
/// recorded its one-time event.
class NpcEventTool {
public:
    static bool IsNpcEventTriggered(const Ref<NpcEventTriggerConfig>& row);
    static bool IsGotNpcItem(const NpcObject& npcObject, std::uint32_t evtCfgId);
    static bool IsForceTalked(const NpcObject& npcObject, std::uint32_t evtCfgId);
};

}  // namespace wm
