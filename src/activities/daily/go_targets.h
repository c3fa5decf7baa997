#pragma once

#include <string_view>

#include "hotupdate/il_object_model.h"

namespace wm {

enum class ePetUITabType : int;
enum class eFunctionTokenType : int;

}  // namespace wm

// Where the go buttons of the daily tasks and achievements lead. Each first tests the function's unlock,
// which shows its reminder when it is locked.
namespace wm::GoTargets {

bool CheckFuncIsOpen(eFunctionTokenType function);

/// Logs once per name that the script library lacks the target, and tells the player it is not open.
void ReportMissing(std::string_view target);

/// Calls the method of the library's singleton; reports it missing when the call cannot be made.
template <class... Args>
void CallLibrary(std::string_view type, std::string_view method, const Args&... args) {
    if (!ILObjectModel::GetSingleInstance(type).Invoke(method, args...)) {
        ReportMissing(type);
    }
}

/// Shows the library's window of that name, taken as a window; reports it missing when there is none.
void ShowLibraryWindow(std::string_view type);

/// The library singleton's "Show".
void ShowLibrary(eFunctionTokenType function, std::string_view type);

void ShowPetTab(eFunctionTokenType function, ePetUITabType tab);
void ShowNpcChallenges();

template <class Window>
void ShowWindow(eFunctionTokenType function) {
    if (CheckFuncIsOpen(function)) {
        Window::Instance().SetVisible(true);
    }
}

}  // namespace wm::GoTargets
