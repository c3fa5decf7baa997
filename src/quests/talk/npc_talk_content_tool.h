#pragma once

#include <string>
#include <string_view>

#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "world/npc/npc_enums.h"

namespace wm {

class NpcObject;
struct NpcEventTriggerConfig;

/// Which lines an NPC says now, and the player's and the first pet's data put into a line.
class NpcTalkContentTool {
public:
    /// For `eNET_Talk` and `eNET_FightTalk`; empty for any other kind. The last holding talk trigger, by id,
    /// decides.
    static List<std::string> GetNpcTalkContent(const Ref<NpcObject>& npc, eNpcEventType type);
    static List<std::string> GetFightTalk(const Ref<NpcObject>& npc);
    static List<std::string> GetDefeatedTalk(const Ref<NpcObject>& npc);

    /// The first hand-over whose condition holds and whose item the player has not had.
    static Ref<NpcEventTriggerConfig> GetNpcGiveItemEventTriggerConfig(const Ref<NpcObject>& npc);

    /// The first forced talk whose condition holds and that has not happened.
    static Ref<NpcEventTriggerConfig> GetNpcForceTalkEventTriggerConfig(const Ref<NpcObject>& npc);

    /// Fills the placeholders. The line is markup; what is put in is escaped first.
    static std::string TalkContentFilter(std::string_view text);
};

}  // namespace wm
