/*
 * Registers with the script engine the window methods that scripts may call by name, so renaming a
 * string here breaks those scripts.
 */
#include "battle/room/pet_info.h"
#include "battle/ui/fight_info_ui.h"
#include "battle/ui/fight_pet_info_container.h"
#include "battle/ui/fight_ui.h"
#include "battle/ui/results/fight_catch_pet_ui.h"
#include "battle/ui/results/fight_result_ui.h"
#include "engine/script/script_class.h"
#include "protocol/battle/fight_finished.pb.h"

namespace wm {

WM_SCRIPT_CLASS(FightUI) {
    type.Method("SetPetInfoVisible", &FightUI::SetPetInfoVisible);
    type.Method("GetPetUIContainer", &FightUI::GetPetUIContainer);
    // Scripts hold a pet as a Ref, while the method takes a plain reference. The Ref must not be
    // empty, as it is dereferenced unchecked.
    type.Method("RefreshPetInfo",
                [](FightUI& window, const Ref<PetInfo>& pet) { window.RefreshPetInfo(*pet); });
}

WM_SCRIPT_CLASS(FightPetInfoContainer) {
    type.Method("SetHp", &FightPetInfoContainer::SetHp);
}

WM_SCRIPT_CLASS(FightInfoUI) {
    type.Method("AddText", [](FightInfoUI& window, std::string line, Action<> onFinished, float seconds) {
        window.AddText(std::move(line), std::move(onFinished), seconds);
    });
}

WM_SCRIPT_CLASS(FightCatchPetUI) {
    type.Method("RefreshUI", &FightCatchPetUI::RefreshUI);
}

WM_SCRIPT_CLASS(FightResultUI) {
    type.Method("ShowUI", &FightResultUI::ShowUI);
}

}  // namespace wm
