/*
 * Declares the right-hand part of the formation window: an outer view that owns three style
 * containers and shows one at a time. The styles share a base for pets, count and power, and each
 * keeps its own icons between refreshes. A refresh is handed the current info for that call, and
 * none of these classes stores it.
 */
#pragma once

#include "battle/team/common_formation_info.h"
#include "ui/framework/ui_view.h"

namespace wm {

class CommonTabContainer;
class Label;
class PetIconWidget;

/// What the three styles of the formation share: grids of pets that a tap removes, a count and a fight power.
class CommonFormationStyleContainer : public UIView {
public:
    // Toggles the node only; icons and labels keep their content while hidden.
    void SetVisible(bool visible) { parentGO->SetActive(visible); }

protected:
    using Pets = List<Ref<MSG::MsgPetInfo>>;
    using Icons = List<Ref<PetIconWidget>>;

    explicit CommonFormationStyleContainer(Handle<Node> node);

    void ShowPets(std::string_view gridName, Icons& icons, const Pets& pets, int limit, bool isCircle);
    void ShowPower(const Pets& pets);

private:
    Handle<Label> petNumLabel;
    Handle<Label> powerLabel;
};

class CommonFormationNormalContainer : public CommonFormationStyleContainer {
public:
    explicit CommonFormationNormalContainer(Handle<Node> node) : CommonFormationStyleContainer(node) {}
    void Refresh(const CommonFormationInfo& info);

private:
    // Takes scene nodes: the place dropped on, then the icon dragged.
    void OnDragEnd(Handle<Node> surface, Handle<Node> item);
    Ref<PetIconWidget> FilledIconAt(Handle<Node> node) const;

    Icons icons;
};

class CommonFormationNormalPvpContainer : public CommonFormationStyleContainer {
public:
    explicit CommonFormationNormalPvpContainer(Handle<Node> node) : CommonFormationStyleContainer(node) {}
    void Refresh(const CommonFormationInfo& info);

private:
    Icons icons;
};

/// A tab for the fighting team and one for the reserve. The choice outlasts the window's closing.
class CommonFormationBattlePrepareContainer : public CommonFormationStyleContainer {
public:
    explicit CommonFormationBattlePrepareContainer(Handle<Node> node);
    void Refresh(const CommonFormationInfo& info);

private:
    void OnSelectTab(int tab);

    Ref<CommonTabContainer> tabs;
    // One list for each grid, because both grids keep their icons while one of them is hidden.
    Icons fightingIcons;
    Icons reserveIcons;
    // 0 is the fighting tab, any other value the reserve.
    int tabIndex = 0;
};

class CommonFormationRightContainer : public UIView {
public:
    explicit CommonFormationRightContainer(Handle<Node> node);
    void Refresh(const CommonFormationInfo& info);

private:
    Ref<CommonFormationNormalContainer> normal;
    Ref<CommonFormationNormalPvpContainer> normalPvp;
    Ref<CommonFormationBattlePrepareContainer> withReserve;
    Handle<Label> affirmLabel;
};

}  // namespace wm
