#include "assets/qn_local_asset_bundle_patch_file.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/io/files.h"
#include "engine/platform/folders.h"

namespace wm {
namespace {

using Entries = QNLocalAssetBundlePatchFile::Entries;

constexpr std::int64_t kMostUnsavedBytes = 1024 * 1024;
constexpr const char* kBackupSuffix = "temp";
constexpr int kFieldCount = 3;

std::string PathOf(const std::string& patchFileName) {
    return (Folders::PersistentData() / patchFileName).string();
}

void ReadLine(std::string_view line, Entries& entries) {
    const List<std::string> fields = Split(Trim(line), ':');
    if (fields.Count() != kFieldCount) {
        return;
    }
    const std::optional<int> version = TryParse<int>(fields[2]);
    if (!version || !entries.TryAdd(fields[0], {fields[0], fields[1], *version})) {
        Log::Info("Create Patch Versin Info Error!\n Message: {0} in \"{1}\"",
                  version ? "a repeated name" : "a bad version", line);
    }
}

std::optional<std::string> ReadListOrBackup(const std::string& path) {
    try {
        const std::optional<std::string> text = Files::ReadIfPresent(path);
        return text ? text : Files::ReadIfPresent(path + kBackupSuffix);
    } catch (const Error& error) {
        Log::Info("Open Patch Info Error!\n Message: {0}", error.what());
        return std::nullopt;
    }
}

}  // namespace

std::optional<Entries> QNLocalAssetBundlePatchFile::GetLocalAssetBundlePathFile(
    const std::string& patchFileName) {
    const std::optional<std::string> text = ReadListOrBackup(PathOf(patchFileName));
    if (!text) {
        return std::nullopt;
    }
    Entries entries;
    for (const std::string& line : Split(*text, '\n')) {
        ReadLine(line, entries);
    }
    return entries;
}

void QNLocalAssetBundlePatchFile::Init(const std::string& patchFileName) {
    filePath = PathOf(patchFileName);
    localAssetBundleDic = GetLocalAssetBundlePathFile(patchFileName).value_or(Entries());
}

void QNLocalAssetBundlePatchFile::AddFileContent(const std::string& assetbundleName,
                                                 const std::string& abHash, int version,
                                                 std::int64_t fileSize) {
    if (!filePath.empty()) {
        localAssetBundleDic.Set(assetbundleName, {assetbundleName, abHash, version});
        needSaveFileSize += fileSize;
    }
}

void QNLocalAssetBundlePatchFile::Update() {
    if (needSaveFileSize > kMostUnsavedBytes) {
        SavePatchFile();
    }
}

bool QNLocalAssetBundlePatchFile::SavePatchFile() {
    if (needSaveFileSize == 0 || localAssetBundleDic.empty()) {
        return false;
    }
    std::string text;
    for (const auto& [name, entry] : localAssetBundleDic) {
        text += Format("{0}:{1}:{2}\n", name, entry.ABHash, entry.Version);
    }
    if (const std::optional<std::string> previous = Files::ReadIfPresent(filePath)) {
        Files::WriteAtomically(filePath + kBackupSuffix, *previous);
    }
    Files::WriteAtomically(filePath, text);
    needSaveFileSize = 0;
    return true;
}

}  // namespace wm
