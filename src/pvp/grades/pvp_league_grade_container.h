#pragma once

#include <cstdint>

#include "pvp/grades/pvp_grade_type.h"
#include "ui/framework/ui_view.h"

namespace wm {

class Sprite;

/// The grade badge with five stars for the way to the next grade.
class PvpLeagueGradeContainer : public UIView {
public:
    static constexpr int kStars = 5;

    explicit PvpLeagueGradeContainer(Handle<Node> node);

    /// Shown once the grade has a row; without one the badge stays as it was.
    void Refresh(std::uint32_t leaguePoint, std::uint32_t grade, eGradeLeagueType leagueType);
    void SetVisible(bool visible) { parentGO->SetActive(visible); }

    /// Points below the grade's own threshold light none.
    static std::uint32_t LitStars(std::uint32_t leaguePoint, std::uint32_t gradePoint,
                                  std::uint32_t nextPoint);

private:
    Handle<Sprite> pvpLeagueGradeSprite;
    Handle<Sprite> pvpLeagueGradeTitle;
    List<Handle<Sprite>> StarObjects;
};

}  // namespace wm
