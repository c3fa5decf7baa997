#pragma once

#include <cstdint>

#include "pvp/grades/pvp_grade_type.h"
#include "ui/framework/base_ui.h"

namespace wm {

class CommonTabContainer;
class Grid;
class Label;
class RewardItemWidget;
class Sprite;
struct PvpGradeConfig;
struct PvpGradeRwdConfig;

/// One grade: its picture, name and the points and rank that reach it.
class PvpGradeWidget : public UIView {
public:
    explicit PvpGradeWidget(Handle<Node> node);

    void Refresh(const Ref<PvpGradeConfig>& row);
    void SetVisible(bool visible) { parentGO->SetActive(visible); }

private:
    Handle<Sprite> gradeSprite;
    Handle<Label> gradeLabel;
    Handle<Label> limitLabel;
    Handle<Label> rankLimit;
};

/// The ladder of a league's grades, lowest first.
class PvpGradeContainer : public UIView {
public:
    static constexpr int kShown = 10;

    explicit PvpGradeContainer(Handle<Node> node);

    /// Places past the league's last grade keep what they showed.
    void Refresh(eGradeLeagueType league);

private:
    List<Ref<PvpGradeWidget>> gradeWidgetList;
};

/// The reward of the grade being browsed, with the arrows to its neighbours.
class PvpGradeRwdContainer : public UIView {
public:
    explicit PvpGradeRwdContainer(Handle<Node> node);

    void Refresh(const Ref<PvpGradeConfig>& grade, const Ref<PvpGradeRwdConfig>& reward);

private:
    Ref<PvpGradeWidget> gradeWidget;
    Handle<Node> itemTemplate;
    Handle<Grid> itemGrid;
    List<Ref<RewardItemWidget>> rewardList;
    Handle<Node> leftButton;
    Handle<Node> rightButton;
};

/// A league's grades and what each gives by the day and by the month.
class SeasonPvpRewardUI : public TBaseUI<SeasonPvpRewardUI> {
public:
    /// Browsing goes on at the grade last shown, for any league; a grade without a reward row of the league
    /// and tab starts it over at the lowest.
    void ShowUI(eGradeLeagueType league);

    bool HasNextGrade() const;
    bool HasPrevGrade() const;
    void NextGrade();
    void PrevGrade();

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;

private:
    void OnSelectTab(int tab);
    void Refresh(eGradeRwdType kind);
    eGradeRwdType SelectedKind() const;

    Ref<CommonTabContainer> tabContainer;
    Ref<PvpGradeContainer> gradeContainer;
    Ref<PvpGradeRwdContainer> rwdContainer;
    eGradeLeagueType leagueType{};
    std::uint32_t curGrade = 1;
};

}  // namespace wm
