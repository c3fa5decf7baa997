#pragma once

#include <string>

#include "assets/ab_cache_mgr.h"
#include "core/singleton.h"
#include "core/state_mechine.h"
#include "engine/base/event.h"

namespace wm {

/// The main edition's bundles: the update at start-up, and installs on demand.
class GameABMgr : public Singleton<GameABMgr> {
public:
    /// Loads the policy table, once.
    void Init();

    /// Once a frame.
    void Run();

    /// Updates, asking first if the download is large; opens what is installed; then hands over.
    void Start();

    /// The hand-over to the game process.
    void OnAssetBundleDownloaded();

    /// That of the running edition.
    ABCacheMgr& GetABCacheMgr();
    Ref<AssetBundle> GetAssetBundle(const std::string& abName);
    bool IsHaveAB(const std::string& abName);

    /// Installs those of the bundles that need it and opens them all. The action runs after a failure too.
    void LoadABList(const List<std::string>& abNameList, const Action<>& onLoadFinishedAction, bool isBlock);

    Event<> OnNewABUpdateAction;

private:
    void OnUpdateSize(std::int64_t size);
    void LoadInstalledBundles();

    ABCacheMgr abCacheMgr;
    bool isInited = false;
};

/// The last start-up state. The update goes on by itself after the state has finished.
class GameABStartState : public IState {
protected:
    void OnEnter() override { GameABMgr::Instance().Start(); }
    bool OnExecute() override { return true; }
};

}  // namespace wm
