/*
 * Holds the arena window's controls and the calls that redraw them; rivals, teams and points are
 * read from the managers on each redraw instead of being stored here. Other code may ask for a
 * full redraw, for the rivals alone, or for the popup with a rival's pets. The page base wraps one
 * node that it shows or hides.
 */
#pragma once

#include "core/time_mgr.h"
#include "ui/framework/base_ui.h"

namespace MSG {
struct MsgArenaFightPlayerItem;
struct MsgArenaFightRes;
struct MsgPetInfo;
}  // namespace MSG

namespace wm {

class ArenaPlayerRivalWidget;
class ArenaRivalPetContainer;
class CommonTabContainer;
class Grid;
class Label;
class MainUIBackWidget;
class PvpLeagueGradeContainer;
class PvpTeamSlots;
class ScrollView;

/// The base of the arena window's pages; the window itself makes none.
class IAreneNewUIModule : public UIView {
public:
    using UIView::UIView;
    ~IAreneNewUIModule() override = default;

    virtual void SetVisible(bool visible) { parentGO->SetActive(visible); }
    // The hooks do nothing by default, so a page overrides only those it needs.
    virtual void Refresh() {}
    virtual void OnPreOpen() {}
    virtual void OnPreClose() {}

    bool IsVisible() const { return parentGO->ActiveSelf(); }
};

/// The arena: grade, rank, points and invites, one of the two teams, and the rivals to challenge.
class ArenaNewUI : public TBaseUI<ArenaNewUI>, public ITimeModule {
public:
    // Passing true also resets the scroll position of the rivals; false keeps the player's place.
    void Refresh(bool reposition);
    void Refresh() { Refresh(false); }
    void RefreshRival(bool reposition);
    void ShowRivalPets(const List<Ref<MSG::MsgPetInfo>>& pets, Vec3 worldPosition);
    static int CalcValue(const Ref<MSG::MsgArenaFightPlayerItem>&) { return 1; }

    void OnTimeEvent(eTimeEventType eTET) override;

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnAfterOpen() override;
    void OnPreClose() override;

private:
    void RefreshTop();
    void RefreshPets();
    void OnChangePlayer();
    void OnArenaFightRes(Ref<MSG::MsgArenaFightRes> reply);
    void ShowFormation();

    Ref<MainUIBackWidget> backWidget;
    Ref<PvpLeagueGradeContainer> gradeWidget;
    Handle<Label> rankLabel;
    Handle<Label> rankPoint;
    Handle<Label> challengeTime;
    Handle<Label> fightPower;
    Ref<PvpTeamSlots> teamSlots;
    Ref<CommonTabContainer> tabContainer;
    Handle<Node> rivalTemplate;
    Handle<Grid> rivalGrid;
    Handle<ScrollView> rivalPanel;
    // Filled on demand and reused by index, so a widget isn't tied to one rival.
    List<Ref<ArenaPlayerRivalWidget>> playerRivalList;
    Ref<ArenaRivalPetContainer> rivalPetContainer;
    Handle<Label> leftTimeLabel;
};

}  // namespace wm
