#pragma once

#include <cstdint>

#include "ui/framework/ui_view.h"

namespace wm {

class PlayerStarContainer;
struct PvpLeagueGradeConfig;

/// One of eight league grade pictures with its caption, and a star row.
class PlayerGradeContainer : public UIView {
public:
    static constexpr std::uint32_t kGrades = 8;

    explicit PlayerGradeContainer(Handle<Node> node);

    /// 0 is the empty badge; a key that no row has changes nothing.
    void Refresh(std::uint32_t gradeId);
    /// The highest grade always has five backgrounds.
    void Refresh(const Ref<PvpLeagueGradeConfig>& grade, int showStar);
    void SetVisible(bool visible) { parentGO->SetActive(visible); }

private:
    void setPlayerGrade(std::uint32_t grade, int showStar, int totalStar);

    List<Handle<Node>> playerGradeSpriteList;
    List<Handle<Node>> playerGradeLabelList;
    Ref<PlayerStarContainer> playerGradeStarContainer;
};

}  // namespace wm
