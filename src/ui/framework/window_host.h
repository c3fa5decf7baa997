#pragma once

#include <string>

#include "engine/base/ref.h"

namespace wm {

class BaseUI;

/// All that the window framework asks of the features above it. The answers are in ui/window_host.cpp.
namespace WindowHost {

void PlaySound(const std::string& name);
bool IsInLaunchStage();

void InitPreloads();
bool ArePreloadsDone();

/// A window whose class is a script's, or empty.
Ref<BaseUI> CreateScriptWindow(const std::string& className);

/// Advances the loading screen's progress.
void CountLoadedLayout(const std::string& bundleName);
void UnloadLayoutBundle(const std::string& bundleName);
void ShowBorderBackground();

/// Has the HUD hidden whenever this window is open.
void AddSceneRepelUI(BaseUI& window);
bool IsMainSceneUI(const BaseUI& window);

/// Lets a guide that waits for this window begin.
void ReportOpened(const std::string& layoutName);

}  // namespace WindowHost

}  // namespace wm
