#pragma once

#include "ui/framework/ui_view.h"

namespace wm {

class Button;
class PetIconWidget;
class PetInfo;

/// One reserve pet: a tap offers to switch to it, and holding it shows its skills.
class FightPetBtnInfoContainer : public UIView {
public:
    explicit FightPetBtnInfoContainer(Handle<Node> node);

    void RefreshPetInfo(const Ref<PetInfo>& pet);
    void Clear();

private:
    void OfferSwitch() const;

    Handle<Button> button;
    Ref<PetIconWidget> petIconWidget;
    Ref<PetInfo> petInfo;
};

class FightSelectPetContainer : public UIView {
public:
    FightSelectPetContainer(Handle<Node> node, Action<> onBack);

    /// Showing refreshes it.
    void SetVisible(bool value);
    void RefreshAll();
    void ClearAll();

private:
    List<Ref<FightPetBtnInfoContainer>> petUIContianerList;
};

}  // namespace wm
