#include "activities/daily/go_targets.h"

#include <set>
#include <string>

#include "engine/base/log.h"
#include "pets/info/pet_info_module.h"
#include "pets/info/pet_new_ui.h"
#include "quests/functions/function_token_mgr.h"
#include "quests/functions/function_token_type.h"
#include "ui/framework/base_ui.h"
#include "ui/hud/hud_actions.h"
#include "world/npc/challenge/world_npc_new_ui.h"

namespace wm::GoTargets {

bool CheckFuncIsOpen(eFunctionTokenType function) {
    return FunctionTokenTool::CheckFuncIsOpen(function);
}

void ReportMissing(std::string_view target) {
    static auto& reported = *new std::set<std::string, std::less<>>;
    if (!reported.contains(target)) {
        reported.emplace(target);
        Log::Info("The script library has no {0}", target);
    }
    HudActions::HintNotOpen();
}

void ShowLibraryWindow(std::string_view type) {
    if (const Ref<BaseUI> window = ILObjectModel::GetSingleInstance<BaseUI>(type)) {
        window->SetVisible(true);
    } else {
        ReportMissing(type);
    }
}

void ShowLibrary(eFunctionTokenType function, std::string_view type) {
    if (CheckFuncIsOpen(function)) {
        CallLibrary(type, "Show");
    }
}

void ShowPetTab(eFunctionTokenType function, ePetUITabType tab) {
    if (CheckFuncIsOpen(function)) {
        PetNewUI::Instance().ShowUIByTabType(tab);
    }
}

void ShowNpcChallenges() {
    if (CheckFuncIsOpen(eFunctionTokenType::eFTT_FightNpc)) {
        WorldNpcNewUI::Instance().ShowByCurrentMap();
    }
}

}  // namespace wm::GoTargets
