#include "assets/ab_cache_info.h"

#include "app/game_data_center.h"
#include "assets/resource_path.h"
#include "core/local_save.h"
#include "engine/io/asset_bundle.h"
#include "engine/io/files.h"
#include "engine/io/http.h"

namespace wm {
namespace {

constexpr float kTimeoutSeconds = 10;
constexpr int kNeverFetched = -1;

Ref<AssetBundle> DecodeReply(const std::string& name, const HttpResponse& response) {
    Ref<AssetBundle> bundle;
    if (response.Ok()) {
        Guard("Bundle " + name, [&] { bundle = AssetBundle::Decode(name, response.body); });
    }
    return bundle;
}

}  // namespace

int ABCacheInfo::GetRemoteABCacheVersion(const std::string& assetName) {
    return LocalSave::GetInt(GetRemoteABSaveKey(assetName), kNeverFetched);
}

void ABCacheInfo::SaveRemoteABCacheVersion(const std::string& assetName, int version) {
    LocalSave::SetInt(GetRemoteABSaveKey(assetName), version);
}

void ABCacheInfo::LoadAsset(Handler onLoadABFinishedAction) {
    if (!IsLoaded() && Files::IsSafeRelativeName(abCfg->AssetName)) {
        if (type != eABCacheInfoType::eABCIT_StreamAssets) {
            StartTask(LoadOrDownload(std::move(onLoadABFinishedAction)), this);
            return;
        }
        LoadFromFile();
    }
    onLoadABFinishedAction(abCfg, assetBundle);
}

void ABCacheInfo::LoadFromFile() {
    const auto call =
        Http::ReadLocal(ResourcePath::GetStreamAssetsFilePathByHandleLocalUrl(abCfg->AssetName));
    assetBundle = DecodeReply(abCfg->AssetName, call->Block());
}

Task ABCacheInfo::LoadOrDownload(Handler onLoadABFinishedAction) {
    const int resVersion = GameDataCenter::Instance().GetRemoteResVersion();
    const auto call = Http::Send(
        {.url = ResourcePath::GetRemoteFilePath(abCfg->AssetName, resVersion), .timeout = kTimeoutSeconds});
    co_await call->Done();
    assetBundle = DecodeReply(abCfg->AssetName, call->Response());
    if (assetBundle) {
        SaveRemoteABCacheVersion(abCfg->AssetName, abCfg->Version);
    }
    onLoadABFinishedAction(abCfg, assetBundle);
}

}  // namespace wm
