/*
 * Exposes quest rows, quest records and their targets to scripts through three class bindings. A
 * script makes an empty record with New, gives it an id through SetQuest or SetQuestTarget, which
 * fetch the matching config row in the same call, and then fills in the remaining fields. Config
 * rows are read-only to scripts.
 */
#include "engine/script/script_class.h"
#include "quests/store/quest_config.h"
#include "quests/store/quest_info.h"

namespace wm {

WM_SCRIPT_CLASS(QuestConfig) {
    type.Static("GetConfig", [](std::uint32_t id) { return QuestConfigMgr::Instance().GetConfig(id); });
    type.ReadOnly("ID", &QuestConfig::ID);
    type.ReadOnly("QuestType", &QuestConfig::QuestType);
    type.ReadOnly("Title", &QuestConfig::Title);
}

WM_SCRIPT_CLASS(QuestTargetInfo) {
    type.Static("New", [] { return MakeRef<QuestTargetInfo>(); });
    type.Field("questTargetId", &QuestTargetInfo::questTargetId);
    type.Field("currentCount", &QuestTargetInfo::currentCount);
    type.Field("isCompleted", &QuestTargetInfo::isCompleted);
    // The row follows the id, so that a script cannot pair them wrongly.
    type.Method("SetQuestTarget", [](QuestTargetInfo& target, std::uint32_t targetId) {
        target.questTargetId = targetId;
        target.questTargetCfg = QuestTargetConfigMgr::Instance().GetConfig(targetId);
    });
}

WM_SCRIPT_CLASS(QuestInfo) {
    type.Static("New", [] { return MakeRef<QuestInfo>(); });
    type.ReadOnly("questId", &QuestInfo::questId);
    type.ReadOnly("questCfg", &QuestInfo::questCfg);
    type.Field("npcGiverId", &QuestInfo::npcGiverId);
    type.Field("npcResponserId", &QuestInfo::npcResponserId);
    type.Method("SetQuest", [](QuestInfo& quest, std::uint32_t questId) {
        // Both members are read-only to scripts, so this is the one binding that sets them, and
        // the row cannot drift from the id.
        quest.questId = questId;
        quest.questCfg = QuestConfigMgr::Instance().GetConfig(questId);
    });
    type.Field("questStatus", &QuestInfo::questStatus);
    type.Method("GetTargetInfo", &QuestInfo::GetTargetInfo);
    type.Method("SetTargetInfo",
                [](QuestInfo& quest, std::uint32_t index, const Ref<QuestTargetInfo>& target) {
                    // The list never grows here: with 3 targets, indexes 0 to 2 replace an entry
                    // and index 3 is ignored without an error.
                    if (index < quest.targetInfo.size()) {
                        quest.targetInfo[index] = target;
                    }
                });
}

}  // namespace wm
