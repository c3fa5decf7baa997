#pragma once

#include <cstdint>
#include <string>

#include "config/config_mgr_template.h"
#include "config/reward_config_mgr.h"
#include "pvp/grades/pvp_grade_type.h"

namespace wm {

/// One grade of a league's ladder.
struct PvpGradeConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t ID = 0;
    eGradeLeagueType LeagueType{};
    /// 1 is the lowest.
    std::uint32_t Grade = 0;
    std::string GradeName;
    /// The league points at which this grade starts.
    std::uint32_t GradePoint = 0;
    std::uint32_t LeagueRank = 0;
    std::string AtlasName;
    std::string SpriteName;
};

class PvpGradeConfigMgr : public ConfigMgrTemplate<std::uint32_t, PvpGradeConfig> {
public:
    static Ref<PvpGradeConfig> GetGradeConfig(eGradeLeagueType league, std::uint32_t grade);

    /// By grade, lowest first.
    static List<Ref<PvpGradeConfig>> GetGradeConfigList(eGradeLeagueType league);

    /// The first grade that these points have not reached yet; none at the top.
    static Ref<PvpGradeConfig> GetNextGradeConfig(eGradeLeagueType league, std::uint32_t points);

    /// None while no grade asks for any points.
    static Ref<PvpGradeConfig> GetMaxGradeConfig(eGradeLeagueType league);
};

/// A box, day or month reward of a grade.
struct PvpGradeRwdConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t ID = 0;
    eGradeLeagueType LeagueType{};
    eGradeRwdType RwdType{};
    std::uint32_t Grade = 0;
    RewardConfigMgr rewardConfigMgr;
};

class PvpGradeRwdConfigMgr : public ConfigMgrTemplate<std::uint32_t, PvpGradeRwdConfig> {
public:
    /// By grade, lowest first.
    static List<Ref<PvpGradeRwdConfig>> GetGradeRwdConfig(eGradeLeagueType league, eGradeRwdType kind);
    static Ref<PvpGradeRwdConfig> GetGradeRwdConfig(eGradeLeagueType league, eGradeRwdType kind,
                                                    std::uint32_t grade);
};

/// A step of the PvP league's ladder of sub-grades with stars.
struct PvpLeagueGradeConfig : ConfigBase {
    void LoadByLine() override;

    /// The highest main grade of the table, once it has loaded.
    static inline std::uint32_t MAX_GRADE = 0;

    std::uint32_t ID = 0;
    std::string GradeName;
    std::uint32_t Grade = 0;
    std::string SubGradeName;
    std::uint32_t SubGrade = 0;
    /// Stars needed to leave this step.
    std::uint32_t UpStar = 0;
    /// Total stars at which this step starts.
    std::uint32_t TotalStar = 0;
};

class PvpLeagueGradeConfigMgr : public ConfigMgrTemplate<std::uint32_t, PvpLeagueGradeConfig> {
public:
    static Ref<PvpLeagueGradeConfig> GetConfigByGrade(std::uint32_t grade, std::uint32_t subGrade);
};

}  // namespace wm
