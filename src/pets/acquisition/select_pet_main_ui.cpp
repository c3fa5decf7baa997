/*
 * Each button opens the pet window for its species; 1, 4 and 7 match SelectPetMgr::kStarters.
 */
#include "pets/acquisition/select_pet_main_ui.h"

#include "pets/acquisition/select_pet_new_ui.h"

namespace wm {

WM_WINDOW(SelectPetMainUI);

void SelectPetMainUI::OnInitUICtrl() {
    constexpr struct {
        const char* button;
        int species;
    } kButtons[] = {{"GrassButton", 1}, {"FireButton", 4}, {"WaterButton", 7}};
    for (const auto& [button, species] : kButtons) {
        // Species is captured by value because the click comes after the loop has ended.
        OnClick(button, [species] { SelectPetNewUI::Instance().ShowByPetCfgId(species); });
    }
}

}  // namespace wm
