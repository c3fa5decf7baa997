/*
 * Loads the guide table row by row, then groups the rows by guide type once the table is complete.
 * The groups hold references to the same row objects as the table, so a change to a step reached
 * through a guide would show in both. The lookups afterwards read either the groups or the flat
 * table.
 */
#include "quests/guide/guide_config.h"

#include "config/msg_cfg_tool.h"
#include "engine/base/log.h"

namespace wm {

WM_CONFIG_TABLE(GuideConfigMgr);

void GuideConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, GuideType, TriggerType, NoticeType, TriggerParam1, WaitingUIName, IsBlackBg,
                    TalkWidgetPosition, IsHand);
    // A step without a hand leaves its positions empty.
    if (!GetString("HandPosition").empty()) {
        Read("HandPosition", HandPosition);
    }
    WM_READ_COLUMNS(HandRotation, UIName, UICtrlPath, IsLeft);
    WM_READ_LANG_COLUMNS(GuideTip);
    WM_READ_COLUMNS(AfterGuideTalk);
    // The extra columns go through ReadExtra, so that a bad value becomes 0 instead of failing the
    // row.
    ExtendParam1 = ReadExtra("ExtendParam1");
    ExtendParam2 = ReadExtra("ExtendParam2");
    ExtendParam3 = ReadExtra("ExtendParam3");
    EndCondition = ReadExtra("EndCondition");
    WM_READ_COLUMNS(LightRadius);
    // Only exactly 1 counts here, unlike the other flags.
    IsClickPath = GetInt("IsClickPath") == 1;
    IsTips = GetInt("IsTips") == 1;
    WM_READ_COLUMNS(SingleGuideTalk);
    Read("JumpLocation", passButtonPos);
}

// A bad extra cell costs that field only; the row still loads.
int GuideConfig::ReadExtra(std::string_view column) const {
    try {
        if (!IsContainKey(column)) {
            // Thrown to reach the handler below, so a missing column and an empty cell share one
            // log line and one result.
            throw Error("there is no such column");
        }
        const std::optional<int> value = StringTool::ParseValue<int>(GetString(column));
        if (!value) {
            throw Error("the cell is empty");
        }
        return *value;
    } catch (const std::exception& error) {
        Log::Error("{0} {1}", MsgCfgTool::GetMessage("GuideConfig_0"), error.what());
        return 0;
    }
}

void GuideConfigMgr::InitFinished() {
    // Starts from empty groups, so loading the table again does not append the same steps twice.
    guideProcessCfgDict = {};
    for (const auto& [id, row] : config) {
        // The first row of a type sets the trigger. If two rows of type 5 carry triggers 2 and 3,
        // they form one guide with trigger 2 and two steps.
        Ref<GuideProcessConfig>* found = guideProcessCfgDict.Find(row->GuideType);
        if (!found) {
            auto guide = MakeRef<GuideProcessConfig>();
            guide->GuideType = row->GuideType;
            guide->TriggerType = row->TriggerType;
            guide->TriggerParam1 = row->TriggerParam1;
            guideProcessCfgDict.Set(row->GuideType, guide);
            found = guideProcessCfgDict.Find(row->GuideType);
        }
        // The last positive value wins: rows with 12, 0 and 15 leave 15, and a guide without a
        // positive value keeps -1.
        if (row->AfterGuideTalk > 0) {
            (*found)->AfterGuideTalk = row->AfterGuideTalk;
        }
        (*found)->guideConfigList.push_back(row);
    }
}

Ref<GuideProcessConfig> GuideConfigMgr::GetGuideProcessCfg(std::uint32_t guideType) const {
    const Ref<GuideProcessConfig>* guide = guideProcessCfgDict.Find(guideType);
    if (!guide) {
        Log::Error("no guide type {0}", guideType);
        return nullptr;
    }
    return *guide;
}

List<Ref<GuideProcessConfig>> GuideConfigMgr::GetGuideProcessCfgListByTriggerType(
    eGuideTriggerType trigger) const {
    List<Ref<GuideProcessConfig>> guides;
    for (const auto& [type, guide] : guideProcessCfgDict) {
        if (guide->TriggerType == trigger) {
            guides.push_back(guide);
        }
    }
    return guides;
}

List<Ref<GuideConfig>> GuideConfigMgr::GetTipsConfig() {
    List<Ref<GuideConfig>> tips;
    for (const auto& [id, row] : Instance().config) {
        if (row->IsTips) {
            tips.push_back(row);
        }
    }
    return tips;
}

}  // namespace wm
