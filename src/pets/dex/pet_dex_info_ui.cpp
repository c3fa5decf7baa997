/*
 * Joins the two halves of the dex window: the left one shows a species, the right one lists
 * species and holds the selection. Both ways of showing a species refresh the left half first,
 * open the window if needed, and then bring the list into line. The containers are created in
 * OnInitUICtrl, and CheckLoadResource is consulted before they are used.
 */
#include "pets/dex/pet_dex_info_ui.h"

#include "battle/fight_mgr.h"
#include "pets/dex/pet_dex_left_container.h"
#include "pets/dex/pet_dex_right_container.h"
#include "pets/pet_tool.h"
#include "pets/tables/pet_config.h"
#include "ui/hud/main_ui_back_widget.h"
#include "ui/ui_context_mgr.h"

namespace wm {

WM_WINDOW(PetDexInfoUI);

void PetDexInfoUI::ShowUI(Ref<PetConfig> species, bool noUpAndDownBtn) {
    if (!species || !CheckLoadResource()) {
        return;
    }
    // Only this way in plays the cry; ShowUIByForceRefresh stays silent.
    PetTool::PlayPetCry(static_cast<std::uint32_t>(species->ID));
    petDexLeftContainer->Refresh(species, noUpAndDownBtn);
    // Visibility must be read before SetVisible changes it, since it decides whether the list is
    // built and is passed on to ResetSelect. While the window is open, only the selection moves.
    const bool isOpening = !IsVisible();
    if (isOpening) {
        PetDexRightContainer::PrepareIcons(species);
        // Open at once: the list's refresh below shows a species through this call again.
        SetVisible(true);
        petDexRightContainer->Refresh(species);
    }
    petDexRightContainer->ResetSelect(species, isOpening);
    PrepareFilledPictures();
}

void PetDexInfoUI::ShowUIByForceRefresh(Ref<PetConfig> species, bool noUpAndDownBtn) {
    if (!species || !CheckLoadResource()) {
        return;
    }
    petDexLeftContainer->Refresh(species, noUpAndDownBtn);
    if (!IsVisible()) {
        PetDexRightContainer::PrepareIcons(species);
        SetVisible(true);
    }
    // Unlike ShowUI, this rebuilds the list even when the window is already open.
    petDexRightContainer->Refresh(species);
    petDexRightContainer->ResetSelect(species, true);
    PrepareFilledPictures();
}

bool PetDexInfoUI::IsSameDexWithCurrentDex(std::uint32_t petId) const {
    // The container does not exist until the window is initialised, so before that the answer is
    // false.
    return petDexRightContainer && petDexRightContainer->IsSameDexWithCurrentSelect(petId);
}

const Ref<PetConfig>& PetDexInfoUI::GetShownPetConfig() const {
    return petDexLeftContainer->GetPetConfig();
}

void PetDexInfoUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    backWidget = MakeRef<MainUIBackWidget>(BindNode("BgContainer"), this);
    petDexLeftContainer = MakeRef<PetDexLeftContainer>(BindNode("LeftContainer"));
    petDexRightContainer = MakeRef<PetDexRightContainer>(BindNode("RightContainer"));
}

void PetDexInfoUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    backWidget->PreOpen();
    petDexLeftContainer->OnPreOpen();
    // Registers with the context manager a callback that makes this window visible again.
    UIContextMgr::Instance().Push(this, {this, [this] { SetVisible(true); }});
}

void PetDexInfoUI::OnAfterOpen() {
    TBaseUI::OnAfterOpen();
    backWidget->RightOpen(true);
}

// A battle still held here is the catch result's, which gave way to the dex.
void PetDexInfoUI::OnPreClose() {
    TBaseUI::OnPreClose();
    backWidget->PreClose();
    // FightFinshed is called only while a fight is still held, so an ordinary close leaves the
    // fight manager alone.
    if (FightMgr::Instance().IsInFight()) {
        FightMgr::Instance().FightFinshed();
    }
    petDexLeftContainer->OnPreClose();
}

}  // namespace wm
