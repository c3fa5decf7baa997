#pragma once

/// What start-up asks of the library's application object. Without one there is nothing to wait for, so every
/// flag is then true.
namespace wm::HotApp {

void OnLoadAllConfigFinished();

bool IsModuleFinished();
bool IsCfgLoadFinished();
bool IsUILoadFinished();

}  // namespace wm::HotApp
