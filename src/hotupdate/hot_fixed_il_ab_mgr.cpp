#include "hotupdate/hot_fixed_il_ab_mgr.h"

#include "app/game_data_center.h"
#include "app/version/game_version_mgr.h"
#include "assets/directory_utility.h"
#include "assets/resource_path.h"
#include "config/msg_cfg_tool.h"
#include "core/co_delegator.h"
#include "core/debug_log.h"
#include "core/edition.h"
#include "core/local_save.h"
#include "engine/base/enum_names.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "engine/platform/package.h"
#include "engine/script/library_signature.h"
#include "hotupdate/il_app.h"
#include "hotupdate/il_hotfixed_config.h"
#include "hotupdate/load_il_hot_fixed_version.h"

namespace wm {
namespace {

constexpr char kListFile[] = "ilhotfixed.txt";
constexpr float kTimeoutSeconds = 10;
constexpr float kRetrySeconds = 1;

std::filesystem::path LocalFolder() {
    return ResourcePath::Combine(ResourcePath::GetPersistDataFilePath(), LibrarySignature::kFolder);
}

std::string SavedVersion(std::string_view fallback = "0.0.0") {
    return LocalSave::GetString(LocalSaveDef::HOTFIX_IL_CLIENTVERSION, fallback);
}

const std::string& NewestVersion() {
    return GameDataCenter::Instance().GameClientInfo().newClientVersion;
}

bool IsSameVersion(std::string_view first, std::string_view second) {
    bool isSame = false;
    Guard(kListFile, [&] { isSame = GameVersionParseInfo(first).IsEqual(GameVersionParseInfo(second)); });
    return isSame;
}

/// The highest ID first: its library is the one that runs.
List<Ref<ILHotfixedConfig>> RowsOfNewestVersion() {
    List<Ref<ILHotfixedConfig>> rows;
    for (const auto& [id, row] : ILHotfixedConfigMgr::Instance().config) {
        if (IsSameVersion(row->Version, NewestVersion())) {
            rows.push_back(row);
        }
    }
    rows.Sort([](const auto& first, const auto& second) { return first->ID > second->ID; });
    return rows;
}

std::string ReadBuiltInLibrary() {
    const std::string name = Format("{0}/{1}", LibrarySignature::kFolder, LibrarySignature::kLibraryFile);
    const std::optional<std::string> library = Package::Read(name);
    if (!library) {
        throw Error(Format("the package has no {0}", name));
    }
    return *library;
}

}  // namespace

void HotFixedILABMgr::Init() {
    GameVersionMgr::Instance().OnCheckLoginVersionAction.Add(this,
                                                             &HotFixedILABMgr::OnCheckLoginVersionAction);
}

void HotFixedILABMgr::Release() {
    GameVersionMgr::Instance().OnCheckLoginVersionAction.RemoveAll(this);
}

void HotFixedILABMgr::OnCheckLoginVersionAction(LoginVersionError result,
                                                const std::string& /*downloadUrl*/) {
    if (Edition::IsVest()) {
        Finish();
        return;
    }
    startLoadTime = Time::RealtimeSinceStartup();
    DebugLog::Log(EnumName(result));
    DebugLog::LogFormat("localclientversion -> {0}",
                        SavedVersion(GameDataCenter::Instance().GetClientVersion()));
    DebugLog::LogFormat("newclientversion -> {0}", NewestVersion());
    if (result == LoginVersionError::LoginVersionError_BugVersionError) {
        CoDelegator::Coroutine(UpdateLibrary(), this);
    } else if (!NeedsNewClient(result)) {
        DebugLog::Log("InitDefaultILHotMgr -> 1");
        Finish();
    }
}

Task HotFixedILABMgr::UpdateLibrary() {
    Guard(kListFile, [this] { DropOutdatedFiles(); });
    co_await LoadILHotfixedConfigCO();
    for (const Ref<ILHotfixedConfig> row : RowsOfNewestVersion()) {
        co_await HandleVersion(row);
    }
    DebugLog::Log(
        PreMsgCfgTool::GetMsgCfgFormat("HotFixedILABMgr_0", Time::RealtimeSinceStartup() - startLoadTime));
    DebugLog::Log("InitDefaultILHotMgr -> 3");
    Finish();
    Guard(kListFile, [this] { lastBugVersion = GameVersionParseInfo(NewestVersion()).bugVersion; });
    LocalSave::SetString(LocalSaveDef::HOTFIX_IL_CLIENTVERSION, NewestVersion());
}

void HotFixedILABMgr::DropOutdatedFiles() {
    const std::string saved = SavedVersion();
    if (saved != NewestVersion() && !IsSameVersion(saved, GameDataCenter::Instance().GetClientVersion())) {
        DebugLog::Log("DirectoryUtility.DeleteAllFile(localSaveHotFixedILPath)");
        DirectoryUtility::DeleteAllFile(LocalFolder().string());
    }
}

Task HotFixedILABMgr::LoadILHotfixedConfigCO() {
    const std::filesystem::path localList = LocalFolder() / kListFile;
    std::optional<std::string> list;
    onLoadHotFixedProgress(kListFile);
    if (SavedVersion() == NewestVersion()) {
        Guard(kListFile, [&] { list = Files::ReadIfPresent(localList); });
    }
    // The start-up waits for the list however long the server is away.
    while (!list) {
        const std::string address = ResourcePath::GetRemoteHotFixedILPath(kListFile);
        DebugLog::Log(address);
        const Ref<HttpCall> call = Http::Send({.url = address, .timeout = kTimeoutSeconds});
        co_await call->Done();
        if (call->Response().Ok()) {
            list = call->Response().body;
            Guard(kListFile, [&] { Files::WriteAtomically(localList, *list); });
        } else {
            co_await Seconds(kRetrySeconds);
            onLoadHotFixedProgress(kListFile);
        }
    }
    DebugLog::Log(*list);
    ILHotfixedConfigMgr::Instance().Fill(*list, kListFile);
}

Task HotFixedILABMgr::HandleVersion(Ref<ILHotfixedConfig> row) {
    DebugLog::LogFormat("version -> {0}", row->Version);
    LoadILHotFixedVersion job(row->Name, LocalFolder(), {this, &HotFixedILABMgr::onLoadHotFixedProgress});
    co_await job.LoadHotfixedFilesConfigCO();
    if (job.Library()) {
        InitILHotMgr(*job.Library());
        DebugLog::Log(row->Name + PreMsgCfgTool::GetMessage("LoadILHotFixedVersion_0"));
    } else {
        InitDefaultILHotMgr();
        DebugLog::LogError(row->Name + PreMsgCfgTool::GetMessage("LoadILHotFixedVersion_1"));
    }
}

void HotFixedILABMgr::onLoadHotFixedProgress(const std::string& file) {
    Guard(file, [&] { onLoadILHotFixedProgressAction(file); });
}

void HotFixedILABMgr::InitILHotMgr(const std::string& library) {
    ILApp::Instance().Start(library);
}

void HotFixedILABMgr::InitDefaultILHotMgr() {
    ILApp::Instance().Start(ReadBuiltInLibrary);
}

// Without any library the start-up goes on all the same: every call into one then does nothing.
void HotFixedILABMgr::Finish() {
    InitDefaultILHotMgr();
    OnILHotfixedFinishedAction();
}

}  // namespace wm
