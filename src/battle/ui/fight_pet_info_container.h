#pragma once

#include "ui/framework/base_ui.h"

namespace MSG {
struct FightPet;
}  // namespace MSG

namespace wm {

class Label;
class PetAbilityMoreInfoContainer;
class PetInfo;
class ProgressBar;
class Sprite;

enum class eHpBarType : int { eHBT_Green, eHBT_Yellow, eHBT_Red };

/// One of the parts that show the pet which a side has on the field.
class FightPetPart : public UIView {
public:
    using UIView::UIView;

    std::uint64_t GetPetObjId() const { return petObjId; }
    void SetVisible(bool visible) { parentGO->SetActive(visible); }

protected:
    std::uint64_t petObjId = 0;
};

/// Name, level, hit points, types and status.
class FightPetInfoContainer : public FightPetPart {
public:
    explicit FightPetInfoContainer(Handle<Node> node);

    static float HpRatio(std::int64_t curHp, std::int64_t maxHp);

    void FillPetInfo(const PetInfo& pet);
    void Clear();
    void SetLv(int lv);
    void SetHp(int curHp, int maxHp);
    void SetProgressBar(float value);
    /// Another pet than the one shown is ignored.
    void OnPetChangeHP(const PetInfo& pet);
    Handle<ProgressBar> GetExpProgressBar() const { return expProgressBar; }

private:
    void ShowTypes(const PetInfo& pet);
    void ShowExp(const PetInfo& pet);
    void ShowDetails() const;

    Handle<Label> nameLabel;
    Handle<Sprite> sexSprite;
    Handle<Label> petLvLabel;
    Handle<ProgressBar> hpProgressBar;
    Handle<Sprite> hpSprite;
    Handle<Label> hpLabel;
    Handle<ProgressBar> expProgressBar;
    eHpBarType ehpBarType = eHpBarType::eHBT_Green;
    Handle<Sprite> petAttrSprite1;
    Handle<Sprite> petAttrSprite2;
    Handle<Sprite> petStatusSprite;
};

/// The ability's name, which opens its description.
class FightPetAbilityContainer : public FightPetPart {
public:
    explicit FightPetAbilityContainer(Handle<Node> node);

    void FillPetInfo(const PetInfo& pet);
    void Clear();

private:
    Handle<Label> petAbilityLabel;
    Ref<PetAbilityMoreInfoContainer> abilityInfoContainer;
};

/// The stats that have been raised or lowered. Hidden while there are none.
class PetAttrStateContainer : public FightPetPart {
public:
    using FightPetPart::FightPetPart;

    void Refresh(const PetInfo& pet);
};

/// A ball for each pet of a team, counted from 1.
class FightBallContainer : public UIView {
public:
    using UIView::UIView;

    void ClearAll();
    void SetBall(int index, bool isDeath);
    void SetVisible(bool visible) { parentGO->SetActive(visible); }

private:
    Handle<Sprite> Ball(int index) const;
};

/// Degree, stars, training and intimacy.
class FightPetDetailInfoUI : public TBaseUI<FightPetDetailInfoUI> {
public:
    void ShowUI(const Ref<MSG::FightPet>& pet);
    void SetPosition(Vec3 position);

protected:
    void OnInitUICtrl() override { CloseOnClick("BgContainer/BlurButton"); }
};

}  // namespace wm
