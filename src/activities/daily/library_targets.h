#pragma once

#include <string_view>

#include "hotupdate/il_object_model.h"

// The go buttons whose targets are windows of the script library.
namespace wm::LibraryTargets {

/// Logs once per name that the library lacks the target, and tells the player it is not open.
void ReportMissing(std::string_view target);

/// Calls the method of the library's singleton; reports it missing when the call cannot be made.
template <class... Args>
void Call(std::string_view type, std::string_view method, const Args&... args) {
    if (!ILObjectModel::GetSingleInstance(type).Invoke(method, args...)) {
        ReportMissing(type);
    }
}

/// Shows the library's window of that name, taken as a window; reports it missing when there is none.
void ShowWindow(std::string_view type);

}  // namespace wm::LibraryTargets
