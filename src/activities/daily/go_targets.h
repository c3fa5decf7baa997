#pragma once

#include <cstdint>
#include <string_view>

#include "hotupdate/il_object_model.h"

namespace wm {

enum class eFunctionTokenType : int;

/// The places that the go buttons of the daily tasks, the achievements and the first week's tasks lead to.
/// A kind that two of them send to the same place names it here; a kind whose place differs keeps its own
/// road at its button.
enum class eGoTarget : std::uint8_t {
    NpcChallenges,
    PetBaseInfo,
    PetStar,
    PetDegree,
    PetTrain,
    PetIntimacy,
    PetRune,
    RuneTower,
    Arena,
    PvpLeague,
    CrossLeague,
    HonorLeague,
    Forest,
    Expedition,
    AttrTrialWindow,
    LotteryEgg,
    BuyPower,
    BuyGold,
    SecretStore,
    Friends,
    Hunting,
    Boat,
};

}  // namespace wm

// Where the go buttons lead. Each target first tests its function's unlock, which shows its reminder when it
// is locked.
namespace wm::GoTargets {

bool CheckFuncIsOpen(eFunctionTokenType function);

/// Logs once per name that the script library lacks the target; the player sees nothing.
void ReportMissing(std::string_view target);

/// Calls the method of the library's singleton; reports it missing when the call cannot be made.
template <class... Args>
void CallLibrary(std::string_view type, std::string_view method, const Args&... args) {
    if (!ILObjectModel::GetSingleInstance(type).Invoke(method, args...)) {
        ReportMissing(type);
    }
}

/// The library singleton's "Show".
void ShowLibrary(eFunctionTokenType function, std::string_view type);

/// Tests the target's function, then opens it; whether it opened. A test that fails has shown its reminder.
bool Go(eGoTarget target);

}  // namespace wm::GoTargets
