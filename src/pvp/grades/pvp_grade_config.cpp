/*
 * Loads three config tables for grades and answers lookups on them by scanning all their rows.
 * Lookups for a single row return null when nothing matches, while list lookups return an empty
 * list. Lists are sorted by grade after filtering, so callers do not depend on the order in which
 * the table yields its rows, and the searches by points build on that sorted list.
 */
#include "pvp/grades/pvp_grade_config.h"

#include <algorithm>

namespace wm {
namespace {

// Works for any row type with a Grade field, which lets the grade rows and the reward rows share
// it.
template <class Row>
void SortByGrade(List<Ref<Row>>& rows) {
    rows.Sort([](const Ref<Row>& a, const Ref<Row>& b) { return a->Grade < b->Grade; });
}

}  // namespace

WM_CONFIG_TABLE(PvpGradeConfigMgr);
WM_CONFIG_TABLE(PvpGradeRwdConfigMgr);
WM_CONFIG_TABLE(PvpLeagueGradeConfigMgr);

void PvpGradeConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, LeagueType, Grade, GradePoint, LeagueRank, AtlasName, SpriteName);
    WM_READ_LANG_COLUMNS(GradeName);
}

Ref<PvpGradeConfig> PvpGradeConfigMgr::GetGradeConfig(eGradeLeagueType league, std::uint32_t grade) {
    for (const Ref<PvpGradeConfig>& row : Instance().config.Values()) {
        if (row->LeagueType == league && row->Grade == grade) {
            return row;
        }
    }
    return nullptr;
}

List<Ref<PvpGradeConfig>> PvpGradeConfigMgr::GetGradeConfigList(eGradeLeagueType league) {
    List<Ref<PvpGradeConfig>> rows;
    for (const Ref<PvpGradeConfig>& row : Instance().config.Values()) {
        if (row->LeagueType == league) {
            rows.push_back(row);
        }
    }
    SortByGrade(rows);
    return rows;
}

// The comparison is strict, so points equal to a grade's start count as reached. With grades
// starting at 0, 100 and 300, 100 points give the grade at 300, and 300 points give null. The
// search goes by grade, so it expects GradePoint to rise along with Grade.
Ref<PvpGradeConfig> PvpGradeConfigMgr::GetNextGradeConfig(eGradeLeagueType league, std::uint32_t points) {
    for (const Ref<PvpGradeConfig>& row : GetGradeConfigList(league)) {
        if (row->GradePoint > points) {
            return row;
        }
    }
    return nullptr;
}

Ref<PvpGradeConfig> PvpGradeConfigMgr::GetMaxGradeConfig(eGradeLeagueType league) {
    Ref<PvpGradeConfig> highest;
    std::uint32_t highestPoint = 0;
    for (const Ref<PvpGradeConfig>& row : GetGradeConfigList(league)) {
        // Starting from 0 with a strict comparison means a grade at 0 points is never picked, and
        // of two grades with equal points the lower one is kept.
        if (row->GradePoint > highestPoint) {
            highest = row;
            highestPoint = row->GradePoint;
        }
    }
    return highest;
}

void PvpGradeRwdConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, LeagueType, RwdType, Grade);
    // The reward columns are not among those listed above; the reward loader is handed the row to
    // fill in that part.
    rewardConfigMgr.Load(*this);
}

List<Ref<PvpGradeRwdConfig>> PvpGradeRwdConfigMgr::GetGradeRwdConfig(eGradeLeagueType league,
                                                                     eGradeRwdType kind) {
    List<Ref<PvpGradeRwdConfig>> rows;
    for (const Ref<PvpGradeRwdConfig>& row : Instance().config.Values()) {
        if (row->LeagueType == league && row->RwdType == kind) {
            rows.push_back(row);
        }
    }
    SortByGrade(rows);
    return rows;
}

Ref<PvpGradeRwdConfig> PvpGradeRwdConfigMgr::GetGradeRwdConfig(eGradeLeagueType league, eGradeRwdType kind,
                                                               std::uint32_t grade) {
    for (const Ref<PvpGradeRwdConfig>& row : Instance().config.Values()) {
        if (row->LeagueType == league && row->RwdType == kind && row->Grade == grade) {
            return row;
        }
    }
    return nullptr;
}

void PvpLeagueGradeConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, Grade, SubGrade, UpStar, TotalStar);
    WM_READ_LANG_COLUMNS(GradeName, SubGradeName);
    // Keeps a running maximum, so the order of the rows does not matter: main grades 1, 3, 2 leave
    // 3. It is 0 before the first row loads and is never lowered here.
    MAX_GRADE = std::max(MAX_GRADE, Grade);
}

// Both numbers are needed to identify a step, as several sub-grades can share one main grade.
Ref<PvpLeagueGradeConfig> PvpLeagueGradeConfigMgr::GetConfigByGrade(std::uint32_t grade,
                                                                    std::uint32_t subGrade) {
    for (const Ref<PvpLeagueGradeConfig>& row : Instance().config.Values()) {
        if (row->Grade == grade && row->SubGrade == subGrade) {
            return row;
        }
    }
    return nullptr;
}

}  // namespace wm
