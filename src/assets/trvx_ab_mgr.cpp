#include "assets/trvx_ab_mgr.h"

#include "app/launch/trvx_loading_ui.h"
#include "assets/resource_path.h"
#include "assets/update/asset_bundle_local_data.h"
#include "core/local_save.h"
#include "core/md5_utility.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/io/http.h"
#include "hotupdate/hot_app.h"

namespace wm {
namespace {

constexpr const char* kInstalledKey = "TRVX_EXTRACT_LZMA_FILE";

void SetLoadingRatio(float ratio) {
    TRVXLoadingUI::Instance().SetRatio(ratio);
}

}  // namespace

void TRVXABMgr::Start() {
    abFileNameMgr.Init();
    StartTask(unCompress());
}

std::string TRVXABMgr::getLocalSaveFilePath(std::string_view fileName) {
    return ResourcePath::GetPersistDataFilePathByHandleLocalUrl(ToLower(fileName));
}

Task TRVXABMgr::unCompress() {
    if (LocalSave::GetBool(kInstalledKey)) {
        loadAB();
        co_return;
    }
    const List<std::string> names = abFileNameMgr.GetABNameList();
    for (int n = 0; n < names.Count(); ++n) {
        const std::string abMiName = MD5Utility::GetABPathMD5String(names[n]);
        // One package read a frame, a failed one too.
        co_await NextFrame();
        const auto call = Http::ReadLocal(ResourcePath::GetSTREAMASSETS_FILEPATH(abMiName));
        if (!call->Block().Ok()) {
            Log::Error("error: {0}<->{1}", names[n], abMiName);
            continue;
        }
        addDownLoadABInfo(call->TakeBody(), names[n]);
        SetLoadingRatio(static_cast<float>(n + 1) / static_cast<float>(names.Count()));
    }
    // Once, whatever failed: the package does not change until the application does.
    LocalSave::SetBool(kInstalledKey, true);
    loadAB();
    SetLoadingRatio(0);
}

void TRVXABMgr::addDownLoadABInfo(std::string bytes, const std::string& abName) {
    AssetBundleLocalData::Unpack(bytes, abName);
}

void TRVXABMgr::loadAB() {
    const auto isShared = [](const std::string& name) { return name.starts_with("dependent"); };
    abCacheMgr.LoadAB(abFileNameMgr.GetABNameList().FindAll(isShared), &TRVXABMgr::onLoadAllConfigFinished);
}

void TRVXABMgr::onLoadAllConfigFinished() {
    HotApp::OnLoadAllConfigFinished();
}

}  // namespace wm
