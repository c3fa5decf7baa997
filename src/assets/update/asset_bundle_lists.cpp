#include "assets/update/asset_bundle_lists.h"

#include <utf8cpp/utf8.h>

#include "app/game_data_center.h"
#include "assets/asset_bundle_const.h"
#include "assets/resource_path.h"
#include "assets/update/update_progress.h"
#include "config/msg_cfg_tool.h"
#include "core/local_save.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/io/files.h"
#include "engine/io/http.h"

namespace wm {
namespace {

constexpr const char* kListName = AssetBundleConst::LZMAASSETBUNDLEINFOFILE;
constexpr float kListTimeoutSeconds = 35;
constexpr float kPackageListProgress = 0.125F;
constexpr float kRemoteListProgress = 0.15F;

std::string CachedListPath() {
    return ResourcePath::GetPersistDataFilePathByHandleLocalUrl(kListName);
}

// Tells a list from, say, the login page of a public network. A damaged one would hide bundles for as long as
// its copy is kept.
bool IsList(std::string_view text) {
    const List<std::string> lines = Split(text, '\n');
    return lines.HasIndex(1) && SplitNonEmpty(lines[1]).Contains("AssetName") &&
           utf8::is_valid(text.begin(), text.end());
}

}  // namespace

void AssetBundleStreamingAssetsData::Init() {
    const auto call = Http::ReadLocal(ResourcePath::GetStreamAssetsFilePathByHandleLocalUrl(kListName));
    if (const HttpResponse& list = call->Block(); list.Ok() && !list.body.empty()) {
        Log::Debug(list.body);
        m_streamingAssetsABDic = AssetBundleBaseInfo::AnalysisAssetBundleInfo(true, list.body);
    }
}

Task AssetBundleRemoteData::Init() {
    const int resVersion = GameDataCenter::Instance().GetRemoteResVersion();
    if (TakeCachedList(resVersion)) {
        co_return;
    }
    // Until it comes, with nothing shown: the loading screen waits meanwhile. A refusal comes back at once,
    // so each try waits a frame, or the main thread would spin.
    while (true) {
        const std::string url = ResourcePath::GetRemoteFilePath(kListName, resVersion);
        Log::Info("remote data remote -> {0}", url);
        const auto call = Http::Send({.url = url, .timeout = kListTimeoutSeconds});
        co_await call->Done();
        const HttpResponse& reply = call->Response();
        if (reply.Ok() && TakeReply(reply.body, resVersion)) {
            co_return;
        }
        Log::Error(MsgCfgTool::GetMessage("AssetBundleRemoteData_0") + url +
                   MsgCfgTool::GetMessage("AssetBundleRemoteData_1") +
                   (reply.Ok() ? "The reply is no bundle list" : reply.error));
        co_await NextFrame();
    }
}

bool AssetBundleRemoteData::TakeCachedList(int resVersion) {
    if (LocalSave::GetInt(LocalSaveDef::REMOTE_AB_FILE_INFO_RES_VERSION) != resVersion) {
        return false;
    }
    if (const auto call = Http::ReadLocal(CachedListPath()); call->Block().Ok()) {
        Log::Info("remote data local -> {0}", CachedListPath());
        m_remoteAssetBundleDic = AssetBundleBaseInfo::AnalysisAssetBundleInfo(true, call->Response().body);
    }
    return !m_remoteAssetBundleDic.empty();
}

bool AssetBundleRemoteData::TakeReply(const std::string& text, int resVersion) {
    if (!IsList(text)) {
        return false;
    }
    m_remoteAssetBundleDic = AssetBundleBaseInfo::AnalysisAssetBundleInfo(true, text);
    Guard("Keeping the bundle list", [&] {
        Files::WriteAtomically(CachedListPath(), text);
        LocalSave::SetInt(LocalSaveDef::REMOTE_AB_FILE_INFO_RES_VERSION, resVersion);
    });
    return true;
}

AssetBundleGameNewestData::Dictionary AssetBundleGameNewestData::Merge(
    const AssetBundleBaseInfo::Dictionary& package, const AssetBundleBaseInfo::Dictionary& remote) {
    Dictionary newest;
    for (const auto& [name, listed] : remote.empty() ? package : remote) {
        const Ref<AssetBundleBaseInfo> packaged = package.Get(name);
        const bool isFromPackage = packaged && packaged->Version >= listed->Version;
        newest.Set(name, {isFromPackage, isFromPackage ? packaged : listed});
    }
    return newest;
}

Task AssetBundleGameNewestData::Init() {
    co_await ShowUpdateProgress(kPackageListProgress, "AssetBundleGameNewestData_0");
    AssetBundleStreamingAssetsData package;
    package.Init();

    co_await ShowUpdateProgress(kRemoteListProgress, "AssetBundleGameNewestData_1");
    AssetBundleRemoteData remote;
    co_await remote.Init();

    m_gameRunAssetBundleDic = Merge(package.GetStreamingAssetsABDict(), remote.GetRemoteAssetsABDict());
}

}  // namespace wm
