#pragma once

#include "core/game_module.h"
#include "core/singleton.h"
#include "core/time_mgr.h"
#include "engine/base/handle.h"
#include "engine/base/list.h"
#include "engine/base/task.h"
#include "ui/hud/main_scene_ui_check.h"
#include "world/game_stage.h"

namespace wm {

class BaseUI;

/// Keeps the HUD on screen while the player is in the world, no window covers that and nobody objects.
class MainSceneUIMgr : public Singleton<MainSceneUIMgr>, public IGameModule, public ITimeModule {
public:
    void Init() override;
    void Release() override;
    void Run() override;
    void OnTimeEvent(eTimeEventType eTET) override;

    /// A check is not owned, and unregisters before it dies.
    void RegMainSceneUICheck(IMainSceneUICheck* check);
    void UnRegMainSceneUICheck(IMainSceneUICheck* check);

    /// The HUD stays hidden while this window is open.
    void AddSceneRepelUI(Handle<BaseUI> window);

    /// The HUD's windows; none until the start-up has loaded them.
    const List<Handle<BaseUI>>& GetMainSceneUI() const { return mainSceneUIList; }

    /// No check objects.
    bool IsCanOpenUI() const;
    bool IsAllRepedUIClose() const;

    /// Whether the HUD may be shown; not whether it is.
    bool IsMainSceneUIVisible() const;

    /// Each window goes by a rule of its own: see hud_rules.cpp.
    void SetVisible(bool visible);

    /// Hides the HUD at once, or shows it a moment later. `closed` may be empty.
    void UpdateMainSceneUI(Handle<BaseUI> closed);

    /// Takes every open window off the screen for the length of a show, without closing any.
    void TempCloseOpenUI();
    void ResumeTempCloseOpenUI();

private:
    bool MayShow() const;
    Task GatherWindows();
    void OnOpenUIAction(Handle<BaseUI> window);
    void OnCloseUIAction(Handle<BaseUI> window);
    void OnResourceLoadFinishedAction();
    void OnStartSwitchGameStageAction(eGameStage target, eGameStage current);
    void OnSwitchGameStageSuccessAction(eGameStage stage, eGameStage previous);

    List<IMainSceneUICheck*> mainUIOpenCheckList;
    List<Handle<BaseUI>> mainSceneUIList;
    List<Handle<BaseUI>> repelMainUIList;
    List<Handle<BaseUI>> tempCloseOpenWindowList;
    float timeValue = 0;

    /// What the last tick decided.
    bool prevVisible = false;
};

}  // namespace wm
