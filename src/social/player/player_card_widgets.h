#pragma once

#include <cstdint>

#include "ui/framework/ui_view.h"

namespace wm {

struct PvpLeagueGradeConfig;

/// Five stars over five star backgrounds.
class PlayerStarContainer : public UIView {
public:
    static constexpr int kStars = 5;

    explicit PlayerStarContainer(Handle<Node> node);

    /// Star i shows for i up to `showStar`, background i for i up to `totalStar`.
    void Refresh(int totalStar, int showStar);
    void SetActive(bool active);

private:
    List<Handle<Node>> starSpriteList;
    List<Handle<Node>> starBgSpriteList;
};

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
