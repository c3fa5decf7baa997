#pragma once

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/handle.h"
#include "engine/base/list.h"

namespace wm {

class BaseUI;

/// Opens the windows that greet a player who has entered the world, one after another.
class EnterGameOpenUIMgr : public Singleton<EnterGameOpenUIMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;
    void Run() override;

    /// The HUD stays hidden until then.
    bool IsHandleFinished() const { return baseUIList.empty(); }

    void OnEnterMainGameAction();
    void OnDisConnecAction();

private:
    bool MayGreet() const;
    void AddWindow(Handle<BaseUI> window);
    bool AskAboutFieldPetFight();
    void OnCloseUIAction(Handle<BaseUI> closed);

    bool isStart = false;
    List<Handle<BaseUI>> baseUIList;

    /// When a window last closed after the greetings, in real time; 0 for never since the last disconnect.
    double lastTimeHandleOpenUI = 0;
};

}  // namespace wm
