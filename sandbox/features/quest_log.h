#pragma once

#include <cstdint>
#include <optional>

#include "config/config_base.h"
#include "config/config_mgr_template.h"
#include "protocol/world/quest.pb.h"
#include "quests/store/quest_enums.h"
#include "sandbox/server/session.h"

// The quests a role holds, read from their tables, and what the client is told of them. The requests that
// move them on are answered in quests.cpp.
namespace wm::sandbox {

struct QuestRow : ConfigBase {
    void LoadByLine() override { WM_READ_COLUMNS(ID, QuestType, QuestTarget, QuestReward); }

    std::uint32_t ID = 0;
    eQuestType QuestType{};
    List<std::uint32_t> QuestTarget;
    std::uint32_t QuestReward = 0;
};

struct TargetRow : ConfigBase {
    void LoadByLine() override { WM_READ_COLUMNS(ID, TargetType, TargetCount, Param1, Param2); }

    std::uint32_t ID = 0;
    eQuestTargetType TargetType{};
    std::uint32_t TargetCount = 0;
    std::uint32_t Param1 = 0;
    std::uint32_t Param2 = 0;
};

const ConfigTable<std::uint32_t, QuestRow>& QuestTable(Session& session);

Ref<TargetRow> TargetOf(Session& session, std::uint32_t targetId);

Ref<MSG::MsgQuestInfo> HeldQuest(Session& session, std::uint32_t questId);

eQuestStatus StatusOf(const MSG::MsgQuestInfo& quest);

void SetStatus(MSG::MsgQuestInfo& quest, eQuestStatus status, std::uint32_t now);

/// Holds the quest as available, with the NPCs that give and take it back.
Ref<MSG::MsgQuestInfo> Offer(Session& session, const QuestRow& row);

void SendQuests(Session& session, const List<Ref<MSG::MsgQuestInfo>>& quests);

void SendState(Session& session, const MSG::MsgQuestInfo& quest);

/// Tells the client which of the scene's NPCs give and take back the held quests.
void SendNpcQuests(Session& session);

/// Counts `amount` up to the target's `TargetCount`, and completes the quest once all its targets are done.
void Progress(Session& session, MSG::MsgQuestInfo& quest, std::uint32_t index, std::uint32_t amount);

/// The index of the first open target of that type whose parameter matches, or of any parameter when none
/// is given; -1 for none.
int OpenTarget(Session& session, const MSG::MsgQuestInfo& quest, eQuestTargetType type,
               std::optional<std::uint32_t> param1);

}  // namespace wm::sandbox
