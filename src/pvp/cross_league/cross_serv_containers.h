#pragma once

#include <cstdint>

#include "ui/framework/ui_view.h"

namespace wm {

class Button;
class Label;
class ModelPreviewWidget;
class PetIconWidget;
class ProgressBar;
class Sprite;
template <class T>
class CommonButtonWidget;

/// A panel of the cross-server league that the script library's windows build on nodes of their own.
class ICrossServBaseContainer : public UIView {
public:
    explicit ICrossServBaseContainer(Handle<Node> node) : UIView(std::move(node)) {}
    virtual ~ICrossServBaseContainer() = default;

    virtual void Refresh() {}
    virtual void OnClose() {}
};

/// Ranks, rewards, store, team and rules.
class CrossServPvpTabContainer : public ICrossServBaseContainer {
public:
    explicit CrossServPvpTabContainer(Handle<Node> node);

private:
    using TabButton = CommonButtonWidget<Handle<Node>>;

    Ref<TabButton> rankButton;
    Ref<TabButton> rewardButton;
    Ref<TabButton> storeButton;
    Ref<TabButton> embattleButton;
    Ref<TabButton> ruleButton;
};

/// The league's points and place, and a match button that checks the team's skills too.
class CrossServPvpMiddleContainer : public ICrossServBaseContainer {
public:
    explicit CrossServPvpMiddleContainer(Handle<Node> node);

    void Refresh() override;
    void MatchReq();
    bool isCheckInValidSkill() const { return true; }

private:
    Handle<Label> matchValueLabel;
    Handle<Label> matchRankLabel;
    Handle<Button> matchButton;
};

/// The player's model, name and team 0.
class CrossServPvpPlayerInfoContainer : public ICrossServBaseContainer {
public:
    static constexpr int kPets = 6;

    explicit CrossServPvpPlayerInfoContainer(Handle<Node> node);

    void Refresh() override;
    void RefreshPet();
    void OnClose() override;

private:
    Handle<Label> roleName;
    Ref<ModelPreviewWidget> modelPreviewWidget;
    List<Ref<PetIconWidget>> petIconWidgetList;
};

/// The season's matches, best rank and win rate, today's points against the cap, and today's boxes.
class CrossServPvpRecordContainer : public ICrossServBaseContainer {
public:
    explicit CrossServPvpRecordContainer(Handle<Node> node);

    void Refresh() override;
    void RefreshBattleData();
    void RefreshBattleReward();

    /// Today's points as a part of the cap; full at a cap of 0, whatever was won.
    static float LimitFill(std::uint32_t won, int cap);

private:
    Handle<Label> battleTimes;
    Handle<Label> battleRank;
    Handle<Label> battleWinrate;
    Handle<Label> coinLabel;
    Handle<Node> limitObject;
    Handle<ProgressBar> limitSlider;
    Handle<Label> limitLabel;
    Handle<Label> rewardConditionLabel;
    Handle<Sprite> rewardBox;
    Handle<Label> rewardRemainLabel;
    Handle<Label> rewardCondiNumLabel;
    Handle<Button> rewardDescButton;
};

}  // namespace wm
