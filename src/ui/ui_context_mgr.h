#pragma once

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/callback.h"
#include "engine/base/handle.h"
#include "engine/base/list.h"
#include "world/game_stage.h"

namespace wm {

class BaseUI;

/// The back stack: when the full-screen window on top closes, the one below it comes back.
class UIContextMgr : public Singleton<UIContextMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    /// `openUIAction` reopens the window as it was; without one it is simply shown. A window that is on the
    /// stack already keeps its place and its first action.
    void Push(Handle<BaseUI> baseUI, Action<> openUIAction = nullptr);
    void Pop(Handle<BaseUI> baseUI);
    bool isConainBaseUI(Handle<BaseUI> baseUI) const;
    bool IsEmpty() const { return contexBaseUIList.empty(); }

    /// Touches no window.
    void Clear() { contexBaseUIList.clear(); }

    void OnStarSwitchGameStageAction(eGameStage target, eGameStage current);

private:
    struct UIContextInfo {
        Handle<BaseUI> baseUI;
        Action<> openUIAction;
    };

    void OnCloseUIAction(Handle<BaseUI> closed);

    List<UIContextInfo> contexBaseUIList;
};

}  // namespace wm
