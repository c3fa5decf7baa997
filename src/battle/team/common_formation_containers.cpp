/*
 * Draws the formation side of the window in one of three styles and turns taps and drops on its
 * icons into changes of the edited formation. CommonFormationRightContainer picks the style
 * container by formationStyle and passes it the info; that container fetches the pets, shows power
 * and count, and lets the opener's customRefresh work on its node. Handlers that run later have no
 * info at hand, so they ask the window for the current one through Formation().
 */
#include "battle/team/common_formation_containers.h"

#include "battle/team/common_formation_ui.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "pets/pet_tool.h"
#include "pets/stats/pet_math.h"
#include "pets/widgets/common_pet_drag_drop_item.h"
#include "pets/widgets/pet_icon_widget.h"
#include "ui/widgets/common_tab_container.h"

namespace wm {
namespace {

// These two stand in for limitCount in the count shown by the tabbed style; AddPet still holds
// both teams together against limitCount.
constexpr int kFightingLimit = 6;
constexpr int kReserveLimit = 12;

// By value: a callback may open the window with another info.
Ref<CommonFormationInfo> Formation() {
    return CommonFormationUI::Instance().GetFormationInfo();
}

}  // namespace

CommonFormationStyleContainer::CommonFormationStyleContainer(Handle<Node> node) : UIView(node) {
    petNumLabel = Bind<Label>("PetNumLabel");
    powerLabel = Bind<Label>("CombatPowerSprite/NewLabel");
}

// Fills one grid from the template button inside it and writes the count, such as 3/6 for three
// pets and a limit of 6. The caller keeps the icons, so each grid has a list of its own.
void CommonFormationStyleContainer::ShowPets(std::string_view gridName, Icons& icons, const Pets& pets,
                                             int limit, bool isCircle) {
    const Handle<Node> iconTemplate = BindNode(Format("{0}/PetButton", gridName));
    iconTemplate->SetActive(false);
    PetTool::CreatePetIconWidgets(
        iconTemplate, Bind<Grid>(gridName), icons, pets,
        [](Ref<MSG::MsgPetInfo> pet) { Formation()->RemovePet(pet); }, limit, isCircle);
    petNumLabel->SetText(Format("{0}/{1}", pets.Count(), limit));
}

void CommonFormationStyleContainer::ShowPower(const Pets& pets) {
    powerLabel->SetText(std::to_string(PetMath::GetFightPowerPyPetList(pets)));
}

void CommonFormationNormalContainer::Refresh(const CommonFormationInfo& info) {
    ShowIfPresent("ExplainLabel", false);
    ShowIfPresent("WarnLabel", false);
    const Pets pets = info.GetPetList();
    ShowPower(pets);
    ShowPets("Grid", icons, pets, info.limitCount, true);
    for (const Ref<PetIconWidget>& icon : icons) {
        // GetOrAdd keeps a node that was set up by an earlier refresh from getting a second drag
        // component.
        const Handle<CommonPetDragDropItem> item = icon->GetSceneNode()->GetOrAdd<CommonPetDragDropItem>();
        item->interactable = info.teamType == eCommonPetTeamType::eCPTC_Forest;
        item->OnDragEndAction = {this, &CommonFormationNormalContainer::OnDragEnd};
    }
    info.Refresh(parentGO);
}

// An icon without a pet counts as no match, so a drop from or onto an empty place ends in the
// early return of OnDragEnd.
Ref<PetIconWidget> CommonFormationNormalContainer::FilledIconAt(Handle<Node> node) const {
    return icons.Find(
        [&](const Ref<PetIconWidget>& icon) { return icon->GetSceneNode() == node && icon->GetPetInfo(); });
}

void CommonFormationNormalContainer::OnDragEnd(Handle<Node> surface, Handle<Node> item) {
    const Ref<PetIconWidget> from = FilledIconAt(item);
    const Ref<PetIconWidget> to = FilledIconAt(surface);
    if (!from || !to || from == to) {
        return;
    }
    // Both pets are kept before either icon is redrawn: after from->Refresh(displaced), that icon
    // no longer holds the dragged pet.
    const Ref<MSG::MsgPetInfo> dragged = from->GetPetInfo();
    const Ref<MSG::MsgPetInfo> displaced = to->GetPetInfo();
    // Goes by funcTokenType, while Refresh enables dragging by teamType; each constructor of the
    // info sets only one of the two, so the other has to be assigned separately.
    if (Formation()->funcTokenType == eFunctionTokenType::eFTT_Forest) {
        Formation()->OnExchangePetInfo(dragged, displaced);
    }
    from->Refresh(displaced);
    to->Refresh(dragged);
}

void CommonFormationNormalPvpContainer::Refresh(const CommonFormationInfo& info) {
    ShowIfPresent("MedalContainer", false);
    ShowIfPresent("RankingContainer", false);
    const Pets pets = info.GetPetList();
    ShowPower(pets);
    ShowPets("Grid", icons, pets, info.limitCount, true);
    info.Refresh(parentGO);
}

CommonFormationBattlePrepareContainer::CommonFormationBattlePrepareContainer(Handle<Node> node)
    : CommonFormationStyleContainer(node) {
    tabs = MakeRef<CommonTabContainer>(BindNode("TabContainer"), [this](int tab) { OnSelectTab(tab); });
}

void CommonFormationBattlePrepareContainer::Refresh(const CommonFormationInfo& info) {
    info.Refresh(parentGO);
    // The pets are drawn in OnSelectTab, which the selection calls; passing the remembered tab
    // brings the player back to the one used last.
    tabs->Select(tabIndex, true);
}

void CommonFormationBattlePrepareContainer::OnSelectTab(int tab) {
    tabIndex = tab;
    const bool isFighting = tab == 0;
    ShowIfPresent("GridOne", isFighting);
    ShowIfPresent("GridTwo", !isFighting);
    // The power stays that of the fighting team on both tabs, while the count follows the tab:
    // four fighters and nine in reserve read 4/6, then 9/12.
    const Pets fighting = Formation()->getEmbattlePetList();
    ShowPower(fighting);
    if (isFighting) {
        ShowPets("GridOne", fightingIcons, fighting, kFightingLimit, true);
    } else {
        ShowPets("GridTwo", reserveIcons, Formation()->getPreparePetList(), kReserveLimit, false);
    }
}

CommonFormationRightContainer::CommonFormationRightContainer(Handle<Node> node) : UIView(node) {
    normal = MakeRef<CommonFormationNormalContainer>(BindNode("TypeOne"));
    normalPvp = MakeRef<CommonFormationNormalPvpContainer>(BindNode("TypeTwo"));
    withReserve = MakeRef<CommonFormationBattlePrepareContainer>(BindNode("TypeThree"));
    affirmLabel = Bind<Label>("AffirmButton/NewLabel");
    OnClick("AffirmButton", [] { Formation()->OnConfirmClick(); });
}

void CommonFormationRightContainer::Refresh(const CommonFormationInfo& info) {
    ShowIfPresent("AffirmButton", true);
    affirmLabel->SetText(info.buttonText);
    const bool isNormal = info.formationStyle == eFormationStyle::Normal;
    const bool isPvp = info.formationStyle == eFormationStyle::NormalPvp;
    normal->SetVisible(isNormal);
    normalPvp->SetVisible(isPvp);
    // Exactly one container is visible. This one takes whatever style is not matched above, so a
    // new style would show the reserve tabs until it gets its own branch.
    withReserve->SetVisible(!isNormal && !isPvp);
    if (isNormal) {
        normal->Refresh(info);
    } else if (isPvp) {
        normalPvp->Refresh(info);
    } else {
        withReserve->Refresh(info);
    }
}

}  // namespace wm
