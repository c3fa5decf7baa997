#pragma once

#include <cstdint>
#include <string>

#include "config/config_mgr_template.h"
#include "engine/base/list.h"
#include "engine/base/math.h"

namespace wm {

/// The event that starts a guide; on a single step, 7, 9, 11 and 13 hand the step to a guide state.
enum class eGuideTriggerType : std::uint32_t {
    eGTT_OpenFunc = 1,
    eGTT_PlayerLv = 2,
    eGTT_AcceptQuest = 3,
    eGTT_FinishedQuest = 4,
    eGTT_CreateRole = 5,
    eGTT_FirstOpenUI = 6,
    eGTT_AcceptQuestWaitBattle = 7,
    eGTT_MainPetLevel = 8,
    eGTT_QuestBattleInBadState = 9,
    eGTT_QuestCompleteNoSubmit = 10,
    eGTT_FinishQuestWaitBattle = 11,
    eGTT_ReachQuestTarget = 12,
    eGTT_KeepGuide = 13,
    eGTT_CompleteQuest = 14,
};

enum class eGuideNoticeType : std::uint32_t {
    MainGuide = 1,
    SubGuide = 2,
};

/// The text of a window, path or talk cell that means none.
inline constexpr std::string_view kGuideNone = "-1";

/// One step of a guide: the control to press in which window, with the hand, the hole and the talk text.
struct GuideConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t ID = 0;
    std::uint32_t GuideType = 0;
    eGuideTriggerType TriggerType = eGuideTriggerType::eGTT_OpenFunc;
    eGuideNoticeType NoticeType = eGuideNoticeType::MainGuide;
    std::uint32_t TriggerParam1 = 0;
    std::string WaitingUIName;
    bool IsBlackBg = true;
    Vec3 TalkWidgetPosition{};
    bool IsHand = false;
    List<Vec3> HandPosition;
    float HandRotation = 0;
    std::string UIName;
    std::string UICtrlPath;
    bool IsLeft = true;
    std::string GuideTip;
    int AfterGuideTalk = -1;
    int ExtendParam1 = 0;
    int ExtendParam2 = 0;
    int ExtendParam3 = 0;
    int EndCondition = 0;
    float LightRadius = 0;
    bool IsClickPath = false;
    bool IsTips = false;
    int SingleGuideTalk = 0;
    Vec3 passButtonPos{};

private:
    int ReadExtra(std::string_view column) const;
};

/// One guide: the steps that share a guide type, with the trigger of its first row.
struct GuideProcessConfig {
    std::uint32_t GuideType = 0;
    eGuideTriggerType TriggerType = eGuideTriggerType::eGTT_OpenFunc;
    std::uint32_t TriggerParam1 = 0;
    List<Ref<GuideConfig>> guideConfigList;
    int AfterGuideTalk = -1;
};

/// The guide table and its rows grouped into guides, for the whole process.
class GuideConfigMgr : public Singleton<GuideConfigMgr>, public ConfigTable<std::uint32_t, GuideConfig> {
public:
    /// Null, with a logged error, for a type that has no rows.
    Ref<GuideProcessConfig> GetGuideProcessCfg(std::uint32_t guideType) const;

    /// In the order of each type's first row; empty when no guide has that trigger.
    List<Ref<GuideProcessConfig>> GetGuideProcessCfgListByTriggerType(eGuideTriggerType trigger) const;

    /// Every tips row, in table order.
    static List<Ref<GuideConfig>> GetTipsConfig();

    const OrderedMap<std::uint32_t, Ref<GuideProcessConfig>>& Guides() const { return guideProcessCfgDict; }

protected:
    void OnLoaded() override { InitFinished(); }

private:
    void InitFinished();

    OrderedMap<std::uint32_t, Ref<GuideProcessConfig>> guideProcessCfgDict;
};

}  // namespace wm
