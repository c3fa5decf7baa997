#pragma once

#include <optional>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/handle.h"
#include "engine/base/list.h"
#include "ui/hud/main_scene_ui_check.h"
#include "world/game_stage.h"

namespace wm {

class BaseUI;

/// Opens the windows that come up by themselves one at a time, in the world, the highest priority first. The
/// HUD stays hidden until the last has closed.
class MainSceneOpenUIMgr : public Singleton<MainSceneOpenUIMgr>,
                           public IGameModule,
                           public IMainSceneUICheck {
public:
    void Init() override;
    void Release() override;
    void Run() override;

    /// Queues the window, unless it is queued already. A window that is closing comes back after its close.
    void OpenUI(Handle<BaseUI> window);

    bool IsCanOpenMainSceneUI() override { return readyOpenUIList.empty(); }

    /// From `OpenUI` until the window has closed.
    bool IsQueued(const Handle<BaseUI>& window) const { return readyOpenUIList.Contains(window); }

    /// Queued, or put off to come later.
    bool Holds(const Handle<BaseUI>& window) const {
        return IsQueued(window) || reopenAfterCloseList.Contains(window) || secondBufferList.Contains(window);
    }

private:
    void Forget();
    void openUI(eGameStage stage);

    /// False when the guide lets the queue go on as usual.
    bool OpenForGuide();
    Handle<BaseUI> FindQueued(const std::string& className) const;
    Handle<BaseUI> MostUrgent() const;
    void ShowNow(Handle<BaseUI> window);
    void OnCloseUIAction(Handle<BaseUI> closed);
    void ShowNextAfter(Handle<BaseUI> closed);
    /// Runs when a switch starts.
    void OnSwitchGameStageSuccessAction(eGameStage target, eGameStage current);

    /// A window stays here until it closes.
    List<Handle<BaseUI>> readyOpenUIList;

    /// Asked for again while they were closing.
    List<Handle<BaseUI>> reopenAfterCloseList;

    /// Reward windows that were put off for the guide.
    List<Handle<BaseUI>> secondBufferList;

    /// When the queue got its first window, until one is shown.
    std::optional<double> addTimeValue;
};

}  // namespace wm
