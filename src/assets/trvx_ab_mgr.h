#pragma once

#include <string>
#include <string_view>

#include "assets/ab_cache_mgr.h"
#include "assets/trvx_ab_file_name_mgr.h"
#include "core/singleton.h"
#include "core/state_mechine.h"

namespace wm {

/// The vest edition's bundles: a fixed list, installed from the package at the first start.
class TRVXABMgr : public Singleton<TRVXABMgr> {
public:
    /// Ends by calling "OnLoadAllConfigFinished" of the script library's application object.
    void Start();

    ABCacheMgr& GetABCacheMgr() { return abCacheMgr; }
    static std::string getLocalSaveFilePath(std::string_view fileName);

private:
    Task unCompress();

    /// Without a version: this edition keeps none. A failure is logged.
    static void addDownLoadABInfo(std::string bytes, const std::string& abName);
    void loadAB();
    static void onLoadAllConfigFinished();

    ABCacheMgr abCacheMgr;
    TRVXABFileNameMgr abFileNameMgr;
};

/// Takes the place of `GameABStartState` in the vest edition.
class TRVXABStartState : public IState {
protected:
    void OnEnter() override { TRVXABMgr::Instance().Start(); }
    bool OnExecute() override { return true; }
};

}  // namespace wm
