/*
 * Loads the daily task and activeness chest tables line by line, and picks out the chests of one
 * period.
 */
#include "activities/daily/daily_config.h"

namespace wm {

WM_CONFIG_TABLE(DailyConfigMgr);
WM_CONFIG_TABLE(DailyQuestRwdConfigMgr);

void DailyConfig::LoadByLine() {
    WM_READ_COLUMNS(Id, TaskTypeNumber, Group, Param1, Activeness, GetPower, GetExp, GoldReward,
                    DiamondReward, LotteryEggPoint, ItemID, ItemNumber);
    WM_READ_LANG_COLUMNS(TaskName, Describe);
}

void DailyQuestRwdConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, BoxRwdType, NeedActiveness);
    rwdCfgMgr.Load(*this);
}

// Builds a new list that shares the loaded rows, and returns it empty when no row has that type.
// Callers pair its entries with buttons by index, so its order matters.
List<Ref<DailyQuestRwdConfig>> DailyQuestRwdConfigMgr::GetConfigByType(eActiveRewardBoxType type) {
    List<Ref<DailyQuestRwdConfig>> rows;
    for (const auto& [id, row] : Instance().config) {
        if (row->BoxRwdType == type) {
            rows.push_back(row);
        }
    }
    return rows;
}

}  // namespace wm
