/*
 * Turns rank data into what widgets show: a place as text, the icon beside a value, a league grade
 * with its stars, and a guild badge. It keeps no state. Icon names and scales come from RankUI's
 * tables and grade rows from PvpLeagueTool, while the guild calls go by name into the script
 * library.
 */
#include "social/ranks/rank_drawing.h"

#include <limits>

#include "engine/gui/sprite.h"
#include "hotupdate/il_app.h"
#include "protocol/guild/guild_info.pb.h"
#include "pvp/grades/pvp_grade_config.h"
#include "pvp/league/pvp_league_tool.h"
#include "social/player/player_star_container.h"
#include "social/ranks/rank_ui.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm::RankDrawing {
namespace {

constexpr int kTopGradeStars = 5;
constexpr std::uint32_t kPointsPerStar = 10;
constexpr std::string_view kUnranked = "----";

}  // namespace

std::string RankText(std::uint32_t rank) {
    return rank == 0 ? std::string(kUnranked) : std::to_string(rank);
}

float ValueIconScale(eRankType type) {
    return RankUI::AtlasScaleDict().Get(type, 1.0F);
}

void SetValueIcon(Handle<Sprite> icon, eRankType type) {
    const auto found = RankUI::AtlasSpriteDict().Find(type);
    if (!found) {
        return;
    }
    UILogicToolMgr::Instance().SetSpriteWithAtlasName(icon, found->first, found->second);
    // The size is taken from the sprite just set, so this follows the sprite change, and the
    // type's scale then goes on top.
    icon->SetNaturalSize();
    icon->GetNode()->SetLocalScale(Vec3(ValueIconScale(type)));
}

void ShowLeagueGrade(std::uint32_t points, Handle<Sprite> gradeIcon, Handle<Sprite> gradeName,
                     PlayerStarContainer& stars) {
    // Whole stars only: 57 points make 5, and the other 7 points are dropped.
    const std::uint32_t totalStar = points / kPointsPerStar;
    const Ref<PvpLeagueGradeConfig> grade = PvpLeagueTool::GetPvpLeagueGradeCfgByTotalStar(totalStar);
    gradeIcon->GetNode()->SetActive(grade != nullptr);
    // The name sprite may be null; the grade icon must not be.
    if (gradeName) {
        gradeName->GetNode()->SetActive(grade != nullptr);
    }
    if (!grade) {
        stars.SetActive(false);
        return;
    }
    PvpLeagueTool::SetGradeSprite(gradeIcon, grade->Grade);
    if (gradeName) {
        PvpLeagueTool::SetGradeNameSprite(gradeName, grade->Grade);
    }
    const int shown = static_cast<int>(PvpLeagueTool::GetCurGradeStarByTotalStar(totalStar));
    // Below the top grade the row's UpStar gives the slots; the top grade has a fixed five.
    const int slots =
        grade->Grade < PvpLeagueGradeConfig::MAX_GRADE ? static_cast<int>(grade->UpStar) : kTopGradeStars;
    // A grade without slots still shows stars that were earned, unless it is grade 0.
    const bool visible = slots > 0 || (shown > 0 && grade->Grade != 0);
    stars.SetActive(visible);
    if (visible) {
        stars.Refresh(slots, shown);
    }
}

void SetGuildBadge(Handle<Sprite> badge, std::uint32_t icon) {
    // 2147483647 still fits the signed argument; 2147483648 would not, so 0 goes out instead.
    const bool inRange = icon <= static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max());
    ILApp::Instance().InvokeStatic("ConsortiaTool", "SetDadgeIcon", badge,
                                   inRange ? static_cast<std::int32_t>(icon) : 0);
}

void AskGuildHonor(const MSG::MsgConsortiaBaseInfo& baseInfo) {
    ILApp::Instance().InvokeStatic("ConsortiaTool", "GetConsortiaHonor", baseInfo);
}

}  // namespace wm::RankDrawing
