#include "engine/script/script_class.h"
#include "pets/dex/pet_dex_info_ui.h"
#include "pets/tables/pet_config.h"

// The research window of the script library opens the dex on a species.
namespace wm {

WM_SCRIPT_CLASS(PetDexInfoUI) {
    type.Method("ShowUI", &PetDexInfoUI::ShowUI);
}

}  // namespace wm
