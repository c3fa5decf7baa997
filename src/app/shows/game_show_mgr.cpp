/*
 * Runs the pet shows so that one does not start over another. Every module gets its frame first;
 * only when the scene is free and no module is busy are they asked, one by one, whether they have
 * something to show.
 */
#include "app/shows/game_show_mgr.h"

#include "items/use/item_add_pet_exp_ui.h"
#include "pets/acquisition/pet_egg_hatch_show.h"
#include "pets/growth/pet_evolution_show.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

bool CanStartShow() {
    const ItemAddPetExpUI& feeding = ItemAddPetExpUI::Instance();
    // A feeding window whose experience is still changing holds the shows back; one that is merely
    // open does not.
    return !(feeding.IsVisible() && feeding.IsChangingExp()) &&
           StageMgr::Instance().IsMainSceneAndNoInSwitching();
}

}  // namespace

WM_GAME_MODULE(GameShowMgr);

void GameShowMgr::Init() {
    AddShowModule<PetEvolutionShowModule>();
    AddShowModule<PetEggHatchShowModule>();
    for (const auto& [type, module] : showMdlDict) {
        module->Init();
    }
}

void GameShowMgr::Release() {
    for (const auto& [type, module] : showMdlDict) {
        module->Release();
    }
}

void GameShowMgr::Run() {
    for (const auto& [type, module] : showMdlDict) {
        module->Run();
    }
    if (!CanStartShow() || IsHaveShowModuleHandling()) {
        return;
    }
    for (const auto& [type, module] : showMdlDict) {
        // The first module that accepts ends the search, so at most one show starts in a frame.
        if (module->CheckHandle()) {
            return;
        }
    }
}

bool GameShowMgr::IsHaveShowModuleHandling() const {
    // Asked every frame: the map is walked in place, not copied.
    for (const auto& [type, module] : showMdlDict) {
        if (module->IsHandling()) {
            return true;
        }
    }
    return false;
}

}  // namespace wm
