#pragma once

#include <cstdint>

#include "pvp/rule_paragraphs.h"
#include "ui/framework/base_ui.h"

namespace MSG {
struct MsgActivityRewardItem;
struct MsgCrossPvpLeagueRuleDescRes;
}  // namespace MSG

namespace wm {

class Grid;
class Label;
class RewardGridItem;
class ScrollView;
struct RewardItem;

/// One reward cell of a row; a row's layout may have fewer than six.
class CrossServPvpRwdSubWidget {
public:
    explicit CrossServPvpRwdSubWidget(Handle<Node> node);

    void RefreshRewardItem(const Ref<RewardItem>& reward);
    void RefreshEmpty();
    void SetVisible(bool visible);

private:
    Handle<Node> parentGO;
    Ref<RewardGridItem> rewardItem;
};

/// One entry of the league's activity: its dates, its point range and up to six rewards.
class CrossServPvpRwdWidget : public UIView {
public:
    static constexpr int kCells = 6;

    explicit CrossServPvpRwdWidget(Handle<Node> node);

    void Refresh(const Ref<MSG::MsgActivityRewardItem>& entry);
    void SetVisible(bool visible) { parentGO->SetActive(visible); }

    /// "{0}~{1}", or one number when both ends agree.
    static std::string PointRange(float low, float high);

private:
    Ref<MSG::MsgActivityRewardItem> atyRewardItem;
    List<Ref<CrossServPvpRwdSubWidget>> rewardItemWidgetList;
    Handle<Grid> rewardGrid;
    Handle<ScrollView> rewardView;
    Handle<Label> timeLabel;
    Handle<Label> pointValueLabel;
};

/// The league's current points and the rewards of its activity by points.
class CrossServPvpRewardUI : public TBaseUI<CrossServPvpRewardUI> {
public:
    void Refresh();

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;

private:
    List<Ref<CrossServPvpRwdWidget>> rwdWidgetGrid;
    Handle<Node> rowTemplate;
    Handle<Grid> itemTable;
    Handle<Label> currentPoint;
};

/// The league's rule text in up to eight paragraphs; any rule reply fills and opens it.
class CrossServRuleUI : public TBaseUI<CrossServRuleUI> {
public:
    static constexpr int kParagraphs = 8;

    void Init() override;
    void Release() override;
    /// Asks for the text; the window opens with the reply.
    void ShowUI();

protected:
    void OnInitUICtrl() override;

private:
    void OnRuleDescAction(Ref<MSG::MsgCrossPvpLeagueRuleDescRes> reply);

    RuleParagraphs paragraphs;
};

}  // namespace wm
