#pragma once

#include "battle/ui/fight_select_item_container.h"
#include "ui/framework/ui_view.h"

namespace wm {

class Button;
class FightSelectPetContainer;
class FightSelectSkillContainer;
class UIOpenCloseAnimate;

enum class eFightBottomRightConatinerUIType : int { eFBRCUIT_Skill, eFBRCUIT_Pet, eFBRCUIT_Item };

/// Shows the skills, the reserve pets or the balls. Its background folds and unfolds in between.
class FightBottomRightContainer : public UIView {
public:
    explicit FightBottomRightContainer(Handle<Node> node);

    /// Healing items have a window of their own, which opens instead.
    void Open(eFightBottomRightConatinerUIType type, eFightItemType itemType = eFightItemType::eFIT_Ball);
    /// For a new turn.
    void Reset();
    void OnPreOpen() { openContainerUIType = eFightBottomRightConatinerUIType::eFBRCUIT_Skill; }

    Ref<FightSelectSkillContainer> GetSkillContainer() const { return selectSkillContainer; }
    Ref<FightSelectPetContainer> GetPetContainer() const { return selectPetContainer; }
    Ref<FightSelectItemContainer> GetItemContainer() const { return selectItemContainer; }

private:
    void OnAnimateFinished(bool isOpen);
    void HideLists();

    Ref<FightSelectSkillContainer> selectSkillContainer;
    Ref<FightSelectPetContainer> selectPetContainer;
    Ref<FightSelectItemContainer> selectItemContainer;
    Handle<UIOpenCloseAnimate> openCloseAnimate;
    eFightBottomRightConatinerUIType openContainerUIType = eFightBottomRightConatinerUIType::eFBRCUIT_Skill;
    eFightItemType fightItemType = eFightItemType::eFIT_Ball;
    TaskHandle reopening;
};

/// The buttons for balls, the bag, the reserve pets and emoji.
class FightMiddleRightContainer : public UIView {
public:
    FightMiddleRightContainer(Handle<Node> node, Handle<FightBottomRightContainer> panel);

    void Refresh();
    void Reset() { Refresh(); }

private:
    void OpenBag() const;

    Handle<FightBottomRightContainer> panel;
    Handle<Button> dialogButton;
    Handle<Button> petButton;
    Handle<Button> bagButton;
    Handle<Button> ballButton;
};

}  // namespace wm
