/*
 * Shows a league grade by switching on one of eight prepared pictures and captions, with a star
 * row beneath. Both Refresh overloads reduce their input to a grade, a count of lit stars and a
 * count of backgrounds, and setPlayerGrade alone touches the nodes.
 */
#include "social/player/player_grade_container.h"

#include "engine/base/format.h"
#include "pvp/grades/pvp_grade_config.h"
#include "social/player/player_star_container.h"

namespace wm {

PlayerGradeContainer::PlayerGradeContainer(Handle<Node> node) : UIView(std::move(node)) {
    for (std::uint32_t grade = 0; grade < kGrades; ++grade) {
        // The number in the node's name equals its list position, which setPlayerGrade relies on.
        playerGradeSpriteList.push_back(BindNode(Format("GradeSpriteContainer/GradeLevelSprite{0}", grade)));
        playerGradeLabelList.push_back(
            parentGO->Find(Format("GradeLabelContainer/GradeLevelLabel{0}", grade)));
    }
    playerGradeStarContainer = MakeRef<PlayerStarContainer>(BindNode("PlayerStarContainer"));
}

void PlayerGradeContainer::Refresh(std::uint32_t gradeId) {
    if (gradeId == 0) {
        setPlayerGrade(0, 0, 0);
        return;
    }
    if (const Ref<PvpLeagueGradeConfig> row = PvpLeagueGradeConfigMgr::Instance().GetConfig(gradeId)) {
        const auto stars = static_cast<int>(row->UpStar);
        // Looked up by key alone, a grade shows all its stars lit.
        setPlayerGrade(row->Grade, stars, stars);
    }
}

void PlayerGradeContainer::Refresh(const Ref<PvpLeagueGradeConfig>& grade, int showStar) {
    if (!grade) {
        return;
    }
    const bool atTop = grade->Grade >= PvpLeagueGradeConfig::MAX_GRADE;
    setPlayerGrade(grade->Grade, showStar,
                   atTop ? PlayerStarContainer::kStars : static_cast<int>(grade->UpStar));
    // Only this overload switches the whole view on; the one by key leaves its visibility alone.
    SetVisible(true);
}

void PlayerGradeContainer::setPlayerGrade(std::uint32_t grade, int showStar, int totalStar) {
    for (std::uint32_t index = 0; index < kGrades; ++index) {
        // A grade of 8 or more matches no index and hides every picture.
        playerGradeSpriteList[static_cast<int>(index)]->SetActive(index == grade);
        if (const Handle<Node> caption = playerGradeLabelList[static_cast<int>(index)]) {
            caption->SetActive(index == grade);
        }
    }
    // Grade 3 with 0 lit of 4 keeps the row, as four bare backgrounds; grade 0 with no backgrounds
    // hides it.
    const bool noStars = (showStar < 1 || grade == 0) && totalStar < 1;
    playerGradeStarContainer->SetActive(!noStars);
    if (!noStars) {
        playerGradeStarContainer->Refresh(totalStar, showStar);
    }
}

}  // namespace wm
