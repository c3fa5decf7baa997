/*
 * Draws a grade badge from a point total and a grade number. Refresh looks up the row of the grade
 * and of the next one, has LitStars turn the points between their thresholds into a star count,
 * and sets the sprite names to match.
 */
#include "pvp/grades/pvp_league_grade_container.h"

#include "engine/base/format.h"
#include "engine/gui/sprite.h"
#include "pvp/grades/pvp_grade_config.h"

namespace wm {
namespace {

constexpr std::string_view kLitStar = "DSLS_00";
constexpr std::string_view kDarkStar = "DSLS_000";

}  // namespace

PvpLeagueGradeContainer::PvpLeagueGradeContainer(Handle<Node> node) : UIView(std::move(node)) {
    pvpLeagueGradeSprite = Bind<Sprite>("GradeIcon");
    pvpLeagueGradeTitle = parentGO->Get<Sprite>("TitleSprite2");
    for (int star = 1; star <= kStars; ++star) {
        StarObjects.push_back(Bind<Sprite>(Format("StarContainer/StarsSprite{0}", star)));
    }
}

std::uint32_t PvpLeagueGradeContainer::LitStars(std::uint32_t leaguePoint, std::uint32_t gradePoint,
                                                std::uint32_t nextPoint) {
    // Both subtractions are guarded because the values are unsigned and would wrap. A gap under 5
    // would leave a step of zero to divide by, so it counts as full.
    const std::uint32_t span = nextPoint > gradePoint ? nextPoint - gradePoint : 0;
    if (span < kStars) {
        return kStars;
    }
    const std::uint32_t gained = leaguePoint > gradePoint ? leaguePoint - gradePoint : 0;
    // With thresholds 1000 and 1500 the step is 100, so 1250 points light 2 stars; 1700 would give
    // 7 and is capped at 5.
    return std::min<std::uint32_t>(gained / (span / kStars), kStars);
}

void PvpLeagueGradeContainer::Refresh(std::uint32_t leaguePoint, std::uint32_t grade,
                                      eGradeLeagueType leagueType) {
    const Ref<PvpGradeConfig> row = PvpGradeConfigMgr::GetGradeConfig(leagueType, grade);
    if (!row) {
        return;
    }
    const Ref<PvpGradeConfig> next = PvpGradeConfigMgr::GetGradeConfig(leagueType, grade + 1);
    if (pvpLeagueGradeTitle) {
        pvpLeagueGradeTitle->SetSpriteName(Format("DSLS_{0:D2}_Name", row->Grade));
    }
    pvpLeagueGradeSprite->SetSpriteName(Format("DSLS_{0:D2}", row->Grade));
    // A grade with no next row has nothing left to climb to and shows all five.
    const std::uint32_t lit = next ? LitStars(leaguePoint, row->GradePoint, next->GradePoint) : kStars;
    for (int star = 1; star <= kStars; ++star) {
        if (const Handle<Sprite> sprite = StarObjects[star - 1]) {
            sprite->SetSpriteName(
                std::string(lit >= static_cast<std::uint32_t>(star) ? kLitStar : kDarkStar));
        }
    }
    parentGO->SetActive(true);
}

}  // namespace wm
