/*
 * Runs the window that shows another player's pets, with a list of icons on one side and the
 * chosen pet's pages on the other. The caller's list and the selected pet are stored first, and
 * each refresh draws both sides from them. A click on an icon changes the selection and refreshes
 * without moving the list. The right side picks its page from the tab bar's index, so a tab change
 * only has to refresh the same pet again.
 */
#include "pets/info/player_pet_info_ui.h"

#include "engine/gui/layout/grid.h"
#include "engine/gui/panel.h"
#include "pets/info/player_pet_info_containers.h"
#include "pets/species/pet_container.h"
#include "pets/widgets/pet_icon_widget.h"
#include "protocol/pets/pet_info.pb.h"
#include "ui/widgets/common_tab_container.h"

namespace wm {
namespace {

// Where the pet list rests, scrolled to its start.
constexpr Vec3 kListPlace{219, -35, 0};
constexpr Vec2 kListClipOffset{0, 14};

}  // namespace

void SelectablePetIconWidget::Init(Handle<Node> node) {
    ListCell::Init(node);
    petIconWidget = MakeRef<PetIconWidget>(node, false);
    OnClick({}, [this] {
        // A cell that has not been given a pet yet ignores the click.
        if (petInfo) {
            // Selecting refreshes this same cell, so the call runs on a local copy of the
            // callback.
            const auto select = onSelect;
            select(petInfo);
        }
    });
}

void SelectablePetIconWidget::Refresh(const Ref<MSG::MsgPetInfo>& pet, bool isSelected) {
    petInfo = pet;
    petIconWidget->Refresh(pet);
    ShowIfPresent("SelectSprite", isSelected);
    // The cell may have been hidden by an earlier, shorter list.
    SetVisible(true);
}

PlayerPetInfoRightContainer::PlayerPetInfoRightContainer(Handle<Node> root) : UIView(std::move(root)) {
    petContainer = MakeRef<PetContainer>(BindNode("LeftContainer/PetBaseInfoContainer"));
    infoContainer = MakeRef<PlayerPetInfoContainer>(BindNode("RightContainer/PetInfoContainer"));
    detailContainer =
        MakeRef<PlayerPetDetailInfoContainer>(BindNode("RightContainer/PetDetailInfoContainer"));
    tabContainer =
        MakeRef<CommonTabContainer>(BindNode("TabContainer"), [this](int tab) { OnSelectTab(tab); });
}

void PlayerPetInfoRightContainer::OnPreOpen() {
    // Each opening starts on the basic page. This must be done before the window's Refresh, which
    // reads the index to choose the page.
    tabContainer->SetIndex(kBasicTab);
    tabContainer->Select(kBasicTab, true);
    petContainer->SetVisible(true);
}

void PlayerPetInfoRightContainer::OnPreClose() {
    petContainer->SetVisible(false);
}

// The tab number is ignored because Refresh asks the tab bar itself.
void PlayerPetInfoRightContainer::OnSelectTab(int) {
    Refresh(selectedPetInfo);
}

// The pet is stored even when null, and the page for the current tab is still switched; only the
// filling is skipped. The page out of view is not filled until its tab is selected.
void PlayerPetInfoRightContainer::Refresh(const Ref<MSG::MsgPetInfo>& pet) {
    selectedPetInfo = pet;
    const bool isBasic = tabContainer->GetIndex() == kBasicTab;
    infoContainer->SetVisible(isBasic);
    detailContainer->SetVisible(!isBasic);
    if (!pet) {
        return;
    }
    if (isBasic) {
        infoContainer->Refresh(pet);
    } else {
        detailContainer->Refresh(pet);
    }
    petContainer->RefreshContainer(pet, true);
    petContainer->SetVisible(true);
    // An egg keeps its page, but its numbers and its model are emptied.
    if (pet->isEgg) {
        // Emptying comes last, since the refreshes above would fill the page and the model again.
        infoContainer->Clear();
        detailContainer->Clear();
        petContainer->Clear();
    }
}

WM_WINDOW(PlayerPetInfoUI);

void PlayerPetInfoUI::ShowUI(const Ref<PetList>& pets, int index) {
    // The resource check stands last, so a missing list or an index outside it loads nothing.
    if (!pets || !pets->HasIndex(index) || !CheckLoadResource()) {
        return;
    }
    // Both are set before the window is made visible, because the opening step draws from them.
    petInfoList = pets;
    selectedPet = (*pets)[index];
    if (IsVisible()) {
        // An open window is redrawn in place with the new list and scrolled to its start.
        return Refresh(true);
    }
    SetVisible(true);
}

void PlayerPetInfoUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    itemGrid = MakeRef<PetGrid>(Bind<Grid>("LeftContainer/PetContainer/ScrollView/Grid"),
                                BindNode("LeftContainer/PetContainer/ScrollView/PetButton"));
    rightContainer = MakeRef<PlayerPetInfoRightContainer>(parentGO);
    CloseOnClick("BackContainer/CloseButton");
    CloseOnClick("BackContainer/BlurButton");
}

void PlayerPetInfoUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    // Only a role's list of pets is shown.
    if (!petInfoList) {
        SetVisible(false);
        return;
    }
    rightContainer->OnPreOpen();
    Refresh(true);
}

void PlayerPetInfoUI::OnPreClose() {
    TBaseUI::OnPreClose();
    rightContainer->OnPreClose();
}

void PlayerPetInfoUI::Refresh(bool isReposition) {
    const PetList& pets = *petInfoList;
    for (int index = 0; index < pets.Count(); ++index) {
        Ref<SelectablePetIconWidget> cell = itemGrid->GetValue(index);
        // Cells are reused by index and created only when the list outgrows them.
        if (!cell) {
            cell = itemGrid->Add(index, MakeRef<SelectablePetIconWidget>(
                                            Action<Ref<MSG::MsgPetInfo>>{this, &PlayerPetInfoUI::OnSelect}));
        }
        cell->SetOrder(index);
        // The highlight compares the Ref with the selected one, so it marks the very record that
        // was chosen.
        cell->Refresh(pets[index], pets[index] == selectedPet);
    }
    for (const int key : itemGrid->GetAllGridItem().Keys()) {
        // After a list of six, a list of four hides cells 4 and 5 and keeps them for later.
        if (key >= pets.Count()) {
            itemGrid->GetValue(key)->SetVisible(false);
        }
    }
    itemGrid->RePositionNow();
    // A click passes false here, so that the list does not jump back to its start under the
    // player's finger.
    if (isReposition) {
        if (const Handle<Panel> panel = itemGrid->GetUIPanel()) {
            panel->GetNode()->SetLocalPosition(kListPlace);
            panel->SetClipOffset(kListClipOffset);
        }
    }
    rightContainer->Refresh(selectedPet);
}

void PlayerPetInfoUI::OnSelect(Ref<MSG::MsgPetInfo> pet) {
    // A pet that is not in the current list is ignored, which keeps the selection within what the
    // window shows.
    if (petInfoList && petInfoList->Contains(pet)) {
        selectedPet = pet;
        Refresh(false);
    }
}

}  // namespace wm
